#include "totals/TotalsStore.h"

#include "platform/core/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/db/Recordset.h"

#include <QSqlQuery>
#include <QVariant>

namespace vesk::TotalsStore {

namespace {

std::optional<double> optionalNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

} // namespace

std::vector<AmountBucket> readBuckets(FastQuery& q)
{
    std::vector<AmountBucket> out;
    while (q.next()) {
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
    FastQuery q(DbCon(),
        QStringLiteral("SELECT a.groupcode, a.Subgroupcode, COALESCE(g.SubGroup = ? COLLATE NOCASE, 0) AS painting, "
                       "a.Endorsment, a.Tax1, a.Tax2, SUM(a.Estimated), SUM(a.NilDep), SUM(a.AssessedXdep), "
                       "SUM(a.Assessed50dep), SUM(a.Assessed30dep), SUM(a.labour) "
                       "FROM Assessment a LEFT JOIN AssesmentGroup2 g ON g.Subgroupcode = a.Subgroupcode "
                       "WHERE a.Transactionno = ? "
                       "GROUP BY a.groupcode, a.Subgroupcode, painting, a.Endorsment, a.Tax1, a.Tax2 "
                       "ORDER BY a.groupcode, a.Subgroupcode"),
        {QStringLiteral("Painting"), transactionno});
    return readBuckets(q);
}

std::map<int, double> estimateByGroup(qint32 transactionno)
{
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT groupcode, SUM(Estimated) FROM Assessment WHERE Transactionno = ? "
                                               "GROUP BY groupcode ORDER BY groupcode"),
                                {transactionno});
    std::map<int, double> out;
    while (q.next())
        out[q.value(0).toInt()] = q.value(1).toDouble();
    return out;
}

bool saveEstimateTotals(Recordset& finalSheet2, const EstimateTotals& totals)
{
    if (!finalSheet2.isOpen() || finalSheet2.recordCount() == 0)
        return false;
    const QString parts = QStringLiteral("EstimateParts"), labour = QStringLiteral("EstimateLabour");
    const auto same = [&](const QString& field, double value) {
        const QVariant stored = finalSheet2.value(field);
        return !stored.isNull() && roundHalfEven(stored.toDouble(), 2) == value;
    };
    if (same(parts, totals.parts) && same(labour, totals.labour))
        return false;
    finalSheet2.setValue(parts, totals.parts);
    finalSheet2.setValue(labour, totals.labour);
    finalSheet2.update();
    return true;
}

} // namespace vesk::TotalsStore
