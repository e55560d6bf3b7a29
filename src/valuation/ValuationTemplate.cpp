/*
 * Reads and writes the template rows of the motor letter and its default paragraphs through
 * recordsets. Saving looks a row up by its key first and then adds or overwrites, so one call
 * serves new and stored rows alike. Template rows and the pair of paragraphs are saved inside a
 * transaction.
 */
#include "valuation/ValuationTemplate.h"

#include "common/RowWrite.h"
#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "valuation/ValuationNumbers.h"

namespace vesk::ValuationTemplate {

namespace {

void storeDefault(const QString& defaId, const QString& text)
{
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT DefaID, DefaultText FROM DefaultText WHERE DefaID = ?"), {defaId});
    // An id that is not stored yet gets a new row; a stored one is overwritten, so repeated saves
    // do not pile up rows.
    if (rs.recordCount() == 0)
        rs.addNew();
    updateRow(rs, [&] {
        rs.setValue(QStringLiteral("DefaID"), defaId);
        rs.setValue(QStringLiteral("DefaultText"), text);
    });
}

} // namespace

QList<FormatRow> formatRows()
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT * FROM ValuationFormat ORDER BY GrouPiD, Srno, IdHed"));
    QList<FormatRow> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.value(QStringLiteral("IdHed")).toLongLong(), rs.text(QStringLiteral("GrouPiD")),
                    rs.text(QStringLiteral("Srno")), rs.text(QStringLiteral("Leftheading")),
                    rs.text(QStringLiteral("DefaultValue")), rs.text(QStringLiteral("DefaultValue2"))});
    return out;
}

int nextSrno(qint64 groupId)
{
    // Gaps are not filled: serials 1, 2 and 5 give 6. IFNULL turns the Null maximum of a group
    // without rows into 0.
    return DbCon()
               .scalar(QStringLiteral("SELECT IFNULL(MAX(Srno), 0) FROM ValuationFormat WHERE GrouPiD = ?"), {groupId})
               .toInt() +
           1;
}

qint64 saveFormatRow(const FormatRow& row)
{
    Transaction tx;
    Recordset rs;
    Rssetopen(rs, QStringLiteral("SELECT * FROM ValuationFormat WHERE IdHed = ?"), {row.idHed});
    // A positive key whose row has been deleted meanwhile also adds a row, so the caller must go
    // on with the returned key, not its own.
    if (row.idHed <= 0 || rs.recordCount() == 0)
        rs.addNew();
    updateRow(rs, [&] {
        rs.setValue(QStringLiteral("GrouPiD"), ValuationNumbers::storedWhole(row.groupId));
        rs.setValue(QStringLiteral("Srno"), ValuationNumbers::storedWhole(row.srno));
        rs.setValue(QStringLiteral("Leftheading"), row.leftHeading);
        rs.setValue(QStringLiteral("DefaultValue"), row.value1);
        rs.setValue(QStringLiteral("DefaultValue2"), row.value2);
    });
    tx.commit();
    // IdHed is not among the values set above; it is read back from the recordset, which also
    // covers a row just added.
    return rs.value(QStringLiteral("IdHed")).toLongLong();
}

void deleteFormatRow(qint64 idHed)
{
    DbCon().execute(QStringLiteral("DELETE FROM ValuationFormat WHERE IdHed = ?"), {idHed});
}

QString groupList()
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT GroupID, Groupnm FROM GroupMaster ORDER BY GroupID"));
    QStringList entries;
    // A group 3 called Vehicle becomes "#3;Vehicle"; the entries are then joined with "|".
    for (; !rs.eof(); rs.moveNext())
        entries << u'#' + rs.text(0) + u';' + rs.text(1);
    return entries.join(u'|');
}

std::optional<QString> defaultText(const QString& defaId)
{
    Recordset rs;
    RssetopenReadOnly(rs, QStringLiteral("SELECT DefaultText FROM DefaultText WHERE DefaID = ?"), {defaId});
    // No row gives nullopt, while a stored paragraph without text still gives a value, so callers
    // can tell the two apart.
    if (rs.recordCount() == 0)
        return std::nullopt;
    return rs.text(0);
}

void storeDefaultTexts(const QString& header, const QString& footer)
{
    Transaction tx;
    storeDefault(HeaderDefault, header);
    storeDefault(FooterDefault, footer);
    tx.commit();
}

} // namespace vesk::ValuationTemplate
