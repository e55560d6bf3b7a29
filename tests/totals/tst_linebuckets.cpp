/*
 * Applies the same changes to a plain map of lines and to a LineBuckets that lives through all
 * rounds, then compares its buckets with those of a new one built from the map.
 */
#include "totals/LineBuckets.h"

#include <QTest>

using namespace vesk;

namespace {

AmountBucket line(int subgroup, double estimate, double labour, std::optional<double> tax1 = {})
{
    AmountBucket b;
    // Subgroup 11 falls into group 2, apart from subgroups 1 to 3 in group 1.
    b.groupcode = subgroup < 10 ? 1 : 2;
    b.subgroupcode = subgroup;
    b.tax1 = tax1;
    b.amounts.estimate = estimate;
    b.amounts.labour = labour;
    return b;
}

// Compares without tolerance, the order of the buckets included; an unset tax1 differs from a set
// one.
bool same(const std::vector<AmountBucket>& a, const std::vector<AmountBucket>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const AmountBucket& x = a[i];
        const AmountBucket& y = b[i];
        if (x.groupcode != y.groupcode || x.subgroupcode != y.subgroupcode || x.tax1 != y.tax1 ||
            x.amounts.estimate != y.amounts.estimate || x.amounts.labour != y.amounts.labour)
            return false;
    }
    return true;
}

} // namespace

// The buckets after lines are set and removed one by one are those of the same lines read
// afresh, to the last bit, the sums kept between changes included.
class TestLineBuckets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changesMatchAFreshRead_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("amount changed") << "amount";
        QTest::newRow("moved to another bucket") << "move";
        QTest::newRow("bucket emptied") << "empty";
        QTest::newRow("new line") << "add";
    }

    void changesMatchAFreshRead()
    {
        QFETCH(QString, change);
        // Keys 1 to 60 spread over three subgroups, and every fifth line has a tax1 of 18. Near
        // 1e16 neighbouring doubles are 2 apart, so small amounts round away differently in
        // another order.
        std::map<qint64, AmountBucket> lines;
        // Amounts whose sum depends on the order they are added in.
        for (qint64 k = 1; k <= 60; ++k)
            lines[k] = line(int(k % 3) + 1, k % 2 ? 1e16 : 1.0 + double(k) / 7, double(k) * 0.1, k % 5 ? std::nullopt : std::optional(18.0));
        // The only line in its bucket, so removing it empties that bucket.
        lines[61] = line(11, 3.3, 4.4);
        LineBuckets held(lines);
        held.buckets(); // summed once, then kept
        for (int round = 0; round < 3; ++round) {
            // Takes keys 7, 18 and 29, which lie in subgroups 2, 1 and 3.
            const qint64 k = 7 + round * 11;
            if (change == QLatin1String("amount")) {
                lines[k].amounts.estimate = -1e16 + round;
                held.set(k, lines[k]);
            } else if (change == QLatin1String("move")) {
                lines[k] = line(11, double(round) / 3, 2.5);
                held.set(k, lines[k]);
            } else if (change == QLatin1String("empty")) {
                // From the second round on, key 61 is already gone, so removing an absent line
                // must change nothing.
                lines.erase(61);
                held.remove(61);
            } else {
                lines[100 + round] = line(2, 1e16 / 3, 0.7);
                held.set(100 + round, lines[100 + round]);
            }
            QVERIFY(same(held.buckets(), LineBuckets(lines).buckets()));
        }
    }
};

QTEST_MAIN(TestLineBuckets)
#include "tst_linebuckets.moc"
