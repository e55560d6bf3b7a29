/*
 * Reads, stores and deletes the rows of SampleLetter. Both readers start from one SELECT and turn
 * its rows into Letter values through letterOf. Saving looks the code up with letter() first to
 * decide between updating and adding.
 */
#include "registers/SampleLetterStore.h"

#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Recordset.h"

namespace vesk::SampleLetterStore {

namespace {

// The indexes follow the column order in LetterColumns, so the two must change together.
Letter letterOf(const FastQuery& query)
{
    Letter l;
    l.code = query.value(0).toLongLong();
    l.header = query.text(1);
    l.footer = query.text(2);
    l.officeCode = query.value(3).toInt();
    l.companyCode = query.value(4).toInt();
    return l;
}

// Ends after the table name because letters() appends an ORDER BY and letter() a WHERE.
const QString LetterColumns =
    QStringLiteral("SELECT Lettercode, LetterDescription, LetterDescription2, Branchautocode, Compid FROM SampleLetter");

} // namespace

QList<Letter> letters()
{
    QList<Letter> list;
    FastQuery query(DbCon(), LetterColumns + QStringLiteral(" ORDER BY Lettercode"));
    while (query.next())
        list << letterOf(query);
    return list;
}

std::optional<Letter> letter(qint64 code)
{
    FastQuery query(DbCon(), LetterColumns + QStringLiteral(" WHERE Lettercode = ?"), {code});
    if (!query.next())
        return std::nullopt;
    return letterOf(query);
}

qint64 save(const Letter& l)
{
    // The test for a positive code comes first and spares a letter not yet stored the lookup; its
    // key is 0, as it is when the lookup finds nothing.
    const qint64 key = l.code > 0 && letter(l.code) ? l.code : 0;
    return writeRow(QStringLiteral("SampleLetter"), QStringLiteral("Lettercode"), key, QString(), [&](Recordset& rs) {
        rs.setValue(QStringLiteral("LetterDescription"), l.header);
        rs.setValue(QStringLiteral("LetterDescription2"), l.footer);
        rs.setValue(QStringLiteral("Branchautocode"), l.officeCode);
        rs.setValue(QStringLiteral("Compid"), l.companyCode);
    });
}

void remove(qint64 code)
{
    DbCon().execute(QStringLiteral("DELETE FROM SampleLetter WHERE Lettercode = ?"), {code});
}

} // namespace vesk::SampleLetterStore
