/*
 * Reads a report's assessment lines as buckets and its estimate sums per group, and writes the
 * estimate totals back. lines() and line() share one SELECT and one row reader, so a line read
 * singly has the same form as in the full read and can take its place there. buckets() sums the
 * full read through LineBuckets.
 */
#include "totals/TotalsStore.h"

#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Recordset.h"
#include "totals/LineBuckets.h"

#include <QSqlQuery>
#include <QVariant>

namespace vesk::TotalsStore {

namespace {

// Keeps Null apart from 0, so that a line without a rate differs from one with a rate of zero.
std::optional<double> optionalNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

// The first bound value is the sub-group name, the second the report. The left join keeps a line
// whose sub-group is gone; its name is then Null, and COALESCE turns the comparison into 0. lineOf
// reads the columns by position, so both must change together.
const QString LinesSql = QStringLiteral(
    "SELECT a.Auttran, a.groupcode, a.Subgroupcode, COALESCE(g.SubGroup = ? COLLATE NOCASE, 0), a.Endorsment, "
    "a.Tax1, a.Tax2, a.Estimated, a.NilDep, a.AssessedXdep, a.Assessed50dep, a.Assessed30dep, a.labour "
    "FROM Assessment a LEFT JOIN AssesmentGroup2 g ON g.Subgroupcode = a.Subgroupcode WHERE a.Transactionno = ?");

// Built from LinesSql, which must stay above it: constants in one file are initialised in order.
// The line id becomes the third bound value.
const QString OneLineSql = LinesSql + QStringLiteral(" AND a.Auttran = ?");

// A row of LinesSql.
AmountBucket lineOf(FastQuery& q)
{
    // Column 0 is Auttran, which lines() uses as the key, so the bucket starts at column 1.
    AmountBucket b;
    b.groupcode = q.value(1).toInt();
    b.subgroupcode = q.value(2).toInt();
    b.painting = q.value(3).toInt() != 0;
    b.endorsement = q.value(4).toInt() != 0;
    b.tax1 = optionalNumber(q.value(5));
    b.tax2 = optionalNumber(q.value(6));
    b.amounts = {q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toDouble(),
                 q.value(10).toDouble(), q.value(11).toDouble(), q.value(12).toDouble()};
    return b;
}

} // namespace

std::vector<AmountBucket> readBuckets(FastQuery& q)
{
    std::vector<AmountBucket> out;
    while (q.next()) {
        // The same fields as in lineOf but one column earlier, because these queries have no
        // Auttran in front.
        AmountBucket b;
        b.groupcode = q.value(0).toInt();
        b.subgroupcode = q.value(1).toInt();
        b.painting = q.value(2).toInt() != 0;
        b.endorsement = q.value(3).toInt() != 0;
        b.tax1 = optionalNumber(q.value(4));
        b.tax2 = optionalNumber(q.value(5));
        b.amounts = {q.value(6).toDouble(), q.value(7).toDouble(), q.value(8).toDouble(),
                     q.value(9).toDouble(), q.value(10).toDouble(), q.value(11).toDouble()};
        out.push_back(b);
    }
    return out;
}

std::vector<AmountBucket> buckets(qint32 transactionno)
{
    return LineBuckets(lines(transactionno)).buckets();
}

std::map<qint64, AmountBucket> lines(qint32 transactionno)
{
    FastQuery q(DbCon(), LinesSql, {QStringLiteral("Painting"), transactionno});
    std::map<qint64, AmountBucket> out;
    while (q.next())
        out.emplace(q.value(0).toLongLong(), lineOf(q));
    return out;
}

std::optional<AmountBucket> line(qint32 transactionno, qint64 auttran)
{
    FastQuery q(DbCon(), OneLineSql, {QStringLiteral("Painting"), transactionno, auttran});
    if (!q.next())
        return std::nullopt;
    return lineOf(q);
}

std::map<int, double> estimateByGroup(qint32 transactionno)
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT groupcode, SUM(Estimated) FROM Assessment WHERE Transactionno = ? "
                                               "GROUP BY groupcode ORDER BY groupcode"),
                                {transactionno});
    std::map<int, double> out;
    // A group whose estimates are all Null sums to Null, which is entered as 0.
    while (q.next())
        out[q.value(0).toInt()] = q.value(1).toDouble();
    return out;
}

// The rollback step holds finalSheet2 by reference, so the record must live until the running
// transaction has ended.
bool saveEstimateTotals(Recordset& finalSheet2, const EstimateTotals& totals)
{
    if (!finalSheet2.isOpen() || finalSheet2.recordCount() == 0)
        return false;
    const QString parts = QStringLiteral("EstimateParts"), labour = QStringLiteral("EstimateLabour");
    // A stored Null never matches, so even a total of 0 is written over it. Otherwise the stored
    // value is rounded first: 1147.504 matches a total of 1147.5 and causes no write.
    const auto same = [&](const QString& field, double value) {
        const QVariant stored = finalSheet2.value(field);
        return !stored.isNull() && roundHalfEven(stored.toDouble(), 2) == value;
    };
    if (same(parts, totals.parts) && same(labour, totals.labour))
        return false;
    // Rolled back, the record reads again what the database keeps.
    DbCon().onRollback([&finalSheet2] { finalSheet2.requery(); });
    finalSheet2.setValue(parts, totals.parts);
    finalSheet2.setValue(labour, totals.labour);
    finalSheet2.update();
    return true;
}

} // namespace vesk::TotalsStore
