/*
 * Stores and reads the painting percentages and summary lines of a report, with the sheet choosing
 * the tables. Saving deletes the report's rows and inserts the new ones inside one transaction.
 * Loading relies on the row ids for order, and on column positions that must match the SELECT
 * lists.
 */
#include "totals/PaintStore.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QSqlQuery>
#include <QVariant>

namespace vesk::PaintStore {

namespace {

QString summaryTable(PaintSheet sheet)
{
    return sheet == PaintSheet::Assessment ? QStringLiteral("PaintCalcSummary") : QStringLiteral("PaintCalcSummaryFbc");
}

} // namespace

QString percentTable(PaintSheet sheet)
{
    // Table names cannot be bound as parameters, so they are put into the SQL text; they come from
    // fixed literals only.
    return sheet == PaintSheet::Assessment ? QStringLiteral("PaintCalc") : QStringLiteral("PaintCalcFbc");
}

const QStringList& percentFields()
{
    // The order is shared: savePercentages() binds its values in it, and the painting page picks
    // the field of a grid row by it.
    static const QStringList fields{QStringLiteral("PaintMaterialRate"), QStringLiteral("PaintLabourRate"),
                                    QStringLiteral("DentMaterialRate"), QStringLiteral("DentLabourRate")};
    return fields;
}

void savePercentages(PaintSheet sheet, qint32 transactionno, const PaintPercentages& p)
{
    const QString table = percentTable(sheet);
    // The transaction spans the delete and the insert, and the commit comes after both, so the old
    // row is not given up without the new one.
    Transaction tx;
    DbCon().execute(QStringLiteral("DELETE FROM %1 WHERE Transactionno = ?").arg(table), {transactionno});
    // The five placeholders are the report number and the four fields of percentFields(); another
    // field needs one more here and one more value.
    DbCon().execute(QStringLiteral("INSERT INTO %1 (Transactionno, %2) VALUES (?, ?, ?, ?, ?)")
                        .arg(table, percentFields().join(QStringLiteral(", "))),
                    {transactionno, p.paintMaterial, p.paintLabour, p.dentMaterial, p.dentLabour});
    tx.commit();
}

std::optional<PaintPercentages> loadPercentages(PaintSheet sheet, qint32 transactionno)
{
    // Should a report have several rows, the one with the highest PDid counts.
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT PaintMaterialRate, PaintLabourRate, DentMaterialRate, DentLabourRate "
                                               "FROM %1 WHERE Transactionno = ? ORDER BY PDid DESC LIMIT 1")
                                    .arg(percentTable(sheet)),
                                {transactionno});
    if (!q.next())
        return std::nullopt;
    return PaintPercentages{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
}

void saveSummary(PaintSheet sheet, qint32 transactionno, const PaintingSummary::Lines& lines)
{
    const QString table = summaryTable(sheet);
    Transaction tx;
    DbCon().execute(QStringLiteral("DELETE FROM %1 WHERE Transactionno = ?").arg(table), {transactionno});
    const QString insert = QStringLiteral("INSERT INTO %1 (SummaryTitle, SummaryValue, SummaryValueEst, FieldType, "
                                          "Transactionno) VALUES (?, ?, ?, ?, ?)")
                               .arg(table);
    // Rows are inserted one by one in line order, which loadSummary() gets back by sorting on
    // Paintsumid.
    for (const PaintSummaryLine& line : lines)
        DbCon().execute(insert, {line.caption, line.assessed, line.estimated, line.fieldType, transactionno});
    tx.commit();
}

std::vector<PaintSummaryLine> loadSummary(PaintSheet sheet, qint32 transactionno)
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT SummaryTitle, SummaryValue, SummaryValueEst, FieldType FROM %1 "
                                               "WHERE Transactionno = ? ORDER BY Paintsumid LIMIT ?")
                                    .arg(summaryTable(sheet)),
                                {transactionno, PaintingSummary::LineCount});
    std::vector<PaintSummaryLine> out;
    // The columns are read out of sequence because the struct takes the field type second, before
    // the assessed and estimated amounts.
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(3).toString(), q.value(1).toDouble(), q.value(2).toDouble()});
    return out;
}

} // namespace vesk::PaintStore
