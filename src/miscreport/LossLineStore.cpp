/*
 * Turns the loss lines of a report, stored in MMEEBAssessment, into rows of text cells and back.
 * Both directions share one cell order, with the line's ID last, so a row from lines can be edited
 * and given to saveLine as it is. The report is known by its Transactionno.
 */
#include "miscreport/LossLineStore.h"

#include "common/RowWrite.h"
#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace vesk::LossLineStore {

namespace {

// The position in this array is the cell's index: Srno is 0, Claimed 2, ID 6. saveLine uses the
// same numbers as literals, so a change of order here has to be made there too.
const char* const lineFields[] = {"Srno", "Details", "Claimed", "Assessed", "xdep", "Details2", "ID"};

QString lineCell(const Recordset& rs, const QString& field)
{
    if (rs.isNull(field))
        return {};
    if (field == QLatin1String("Claimed") || field == QLatin1String("Assessed") || field == QLatin1String("xdep"))
        return doubleText(rs.value(field).toDouble());
    return rs.text(field);
}

} // namespace

QList<QStringList> lines(qint32 transactionno)
{
    QList<QStringList> rows;
    Recordset rs;
    // The ID settles the order of lines that share a serial number, so they come back in the same
    // order each time.
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT Srno, Details, Claimed, Assessed, xdep, Details2, ID FROM MMEEBAssessment "
                                     "WHERE Transactionno = ? ORDER BY Srno, ID"),
                      {transactionno});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (const char* field : lineFields)
            cells << lineCell(rs, QString::fromLatin1(field));
        rows.append(cells);
    }
    return rows;
}

qint64 saveLine(qint32 transactionno, int policyCode, const QStringList& cells)
{
    // The ID cell decides which row is written. value() gives an empty string for a cell the list
    // lacks, so a short list does not read past its end.
    const qint64 id = keyOfText(cells.value(6));
    return writeRow(QStringLiteral("MMEEBAssessment"), QStringLiteral("ID"), id, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("PolicyCode"), policyCode);
        rs.setValue(QStringLiteral("Srno"), wholeOfText(cells.value(0)));
        rs.setValue(QStringLiteral("Details"), cells.value(1));
        rs.setValue(QStringLiteral("Claimed"), leadingNumber(cells.value(2)));
        rs.setValue(QStringLiteral("Assessed"), leadingNumber(cells.value(3)));
        rs.setValue(QStringLiteral("xdep"), leadingNumber(cells.value(4)));
        rs.setValue(QStringLiteral("Details2"), cells.value(5));
        rs.setValue(QStringLiteral("Transactionno"), transactionno);
    });
}

void deleteLine(qint64 id)
{
    // The delete takes effect with commit, which is not reached if execute throws.
    Transaction tx;
    DbCon().execute(QStringLiteral("DELETE FROM MMEEBAssessment WHERE ID = ?"), {id});
    tx.commit();
}

} // namespace vesk::LossLineStore
