/*
 * Reads and writes the part findings of a re-inspection, one database row each, and supplies the
 * texts for the grid's drop-downs. rentrnid ties a Finding to its row: stored fills it, store
 * takes it to choose between update and insert and returns the key in force, and remove deletes by
 * it. Findings made from a final report's assessment carry no key, so storing them adds new rows.
 */
#include "reinspection/PartFindingsStore.h"

#include "common/RowWrite.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridList.h"

#include <QSqlQuery>

namespace vesk::PartFindingsStore {

namespace {

// The query must give the wanted text as its first column; field only names that column for
// GridList::build. An empty table gives an empty string, without the leading bar.
QString editableList(const QString& sql, const QString& field)
{
    QSqlQuery q = DbCon().query(sql);
    QList<QVariantList> rows;
    while (q.next())
        rows << QVariantList{q.value(0)};
    if (rows.isEmpty())
        return {};
    return QStringLiteral("|") + GridList::build({field}, rows, field, QString());
}

} // namespace

// Lists the rows by key, which puts them in the order they were first stored. A report without
// findings gives an empty list.
QList<Finding> stored(qint32 transactionno)
{
    Recordset rs;
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT rentrnid, partname, partreplaced, salvage_available, remark "
                                     "FROM Reinspectionpartdetails WHERE transactionno = ? ORDER BY rentrnid"),
                      {transactionno});
    QList<Finding> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Finding f;
        // The number is counted here, since store does not write one: keys 12, 15 and 19 come out
        // as 1, 2 and 3.
        f.srno = QString::number(rows.size() + 1);
        f.partname = rs.text(QStringLiteral("partname"));
        f.replaced = rs.value(QStringLiteral("partreplaced")).toBool();
        f.salvageAvailable = rs.value(QStringLiteral("salvage_available")).toBool();
        f.remark = rs.text(QStringLiteral("remark"));
        f.rentrnid = rs.value(QStringLiteral("rentrnid")).toLongLong();
        rows << f;
    }
    return rows;
}

// Takes the assessment lines of group 1 whose DELITM is 0, with null counting as 0. Unlike in
// stored, the serial number is the assessment's own, so the numbers may have gaps where lines were
// left out.
QList<Finding> fromFinalAssessment(qint32 finalTransactionno)
{
    Recordset rs;
    RssetopenReadOnly(rs,
                      QStringLiteral("SELECT srno, PartLabour, remark FROM Assessment WHERE Transactionno = ? "
                                     "AND groupcode = ? AND COALESCE(DELITM, 0) = ? "
                                     "ORDER BY groupcode, Subgroupcode, srno"),
                      {finalTransactionno, 1, 0});
    QList<Finding> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Finding f;
        f.srno = rs.text(QStringLiteral("srno"));
        f.partname = rs.text(QStringLiteral("PartLabour"));
        // The assessment query reads neither tick, so each part starts as replaced and without
        // salvage, for the user to correct in the grid.
        f.replaced = true;
        f.salvageAvailable = false;
        f.remark = rs.text(QStringLiteral("remark"));
        rows << f;
    }
    return rows;
}

// Writes one finding under the given report and returns its key, which the caller must keep for
// the next save.
qint64 store(qint32 transactionno, const Finding& finding)
{
    qint64 key = finding.rentrnid;
    // A key whose row no longer exists is dropped to 0: if row 7 was deleted meanwhile, the count
    // is 0 and the finding is added as a new row instead of being lost.
    if (key > 0 &&
        DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM Reinspectionpartdetails WHERE rentrnid = ?"), {key}).toInt() == 0)
        key = 0;
    return writeRow(QStringLiteral("Reinspectionpartdetails"), QStringLiteral("rentrnid"), key, {}, [&](Recordset& rs) {
        rs.setValue(QStringLiteral("transactionno"), transactionno);
        // Cut here as well as in the grid, so the limit holds for a caller that passes a longer
        // name.
        rs.setValue(QStringLiteral("partname"), finding.partname.left(PartNameSize));
        rs.setValue(QStringLiteral("partreplaced"), finding.replaced);
        rs.setValue(QStringLiteral("salvage_available"), finding.salvageAvailable);
        rs.setValue(QStringLiteral("remark"), finding.remark);
    });
}

// A key that matches no row deletes nothing and is no error in SQL.
void remove(qint64 rentrnid)
{
    DbCon().execute(QStringLiteral("DELETE FROM Reinspectionpartdetails WHERE rentrnid = ?"), {rentrnid});
}

QString partNameList()
{
    // Null names are left out, and NOCASE sorts "bumper" beside "Bumper" instead of after all the
    // capitals.
    return editableList(QStringLiteral("SELECT DISTINCT PartLabour FROM AssSpairpartLabour WHERE PartLabour IS NOT NULL "
                                       "ORDER BY PartLabour COLLATE NOCASE"),
                        QStringLiteral("PartLabour"));
}

QString remarkList()
{
    return editableList(QStringLiteral("SELECT DISTINCT AsmtRemark FROM AssessmentRemark WHERE AsmtRemark IS NOT NULL "
                                       "ORDER BY AsmtRemark COLLATE NOCASE"),
                        QStringLiteral("AsmtRemark"));
}

} // namespace vesk::PartFindingsStore
