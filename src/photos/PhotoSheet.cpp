/*
 * Pairs the ticked photographs, puts the pairs into photoreport and prepares the PhotoPrint layout
 * that prints them. The table is filled before the layout is prepared.
 */
#include "photos/PhotoSheet.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/reportengine/Report.h"
#include "common/RowWrite.h"
#include "printing/PreparedLayout.h"

namespace vesk {

namespace PhotoSheet {

QList<PhotoSheetRow> pairRows(const QList<SheetPhoto>& ticked)
{
    QList<PhotoSheetRow> rows;
    // Five photographs give the rows 0 and 1, 2 and 3, and 4 alone.
    for (qsizetype i = 0; i < ticked.size(); i += 2) {
        // The row has one folder, taken from the first photograph; the second adds only its file
        // name.
        PhotoSheetRow row{u'\\' + ticked.at(i).folderName, ticked.at(i).fileName, QString()};
        if (i + 1 < ticked.size())
            row.filename2 = ticked.at(i + 1).fileName;
        rows.append(row);
    }
    return rows;
}

void writeBuffer(qint32 transactionno, const QList<PhotoSheetRow>& rows)
{
    Transaction tx;
    // No condition on Transactionno: the table holds one sheet at a time, whichever report it
    // belongs to.
    DbCon().execute(QStringLiteral("DELETE FROM photoreport"));
    for (const PhotoSheetRow& row : rows) {
        writeRow(QStringLiteral("photoreport"), QStringLiteral("photoID"), 0, QString(), [&](Recordset& rs) {
            rs.setValue(QStringLiteral("Transactionno"), transactionno);
            rs.setValue(QStringLiteral("Pathname"), row.pathname);
            rs.setValue(QStringLiteral("Filename1"), row.filename1);
            rs.setValue(QStringLiteral("Filename2"), row.filename2.isEmpty() ? QVariant() : QVariant(row.filename2));
        });
    }
    tx.commit();
}

report::Report& prepare(qint32 transactionno, const QList<SheetPhoto>& ticked)
{
    writeBuffer(transactionno, pairRows(ticked));
    return preparedLayout(QStringLiteral("PhotoPrint"), QString());
}

} // namespace PhotoSheet

} // namespace vesk
