/*
 * Keeps a report's lines in one map and, in a second, buckets that point at them by key. A change
 * takes the line out of its old bucket and puts it in its new one, dropping the cached sums of
 * both; buckets() works out the missing sums. The pointers hold because map nodes stay in place
 * until erased.
 */
#include "totals/LineBuckets.h"

#include <array>
#include <cmath>
#include <tuple>

namespace vesk {

namespace {

// Neumaier's compensated sum: the rounding of each addition is carried along.
struct CompensatedSum
{
    double sum = 0;
    double carry = 0;

    void add(double x)
    {
        const double t = sum + x;
        // The part lost from the smaller operand is kept: adding 1 to 1e16 leaves the sum at 1e16
        // and puts 1 in the carry.
        carry += std::abs(sum) >= std::abs(x) ? (sum - t) + x : (x - t) + sum;
        sum = t;
    }
    double value() const { return sum + carry; }
};

} // namespace

LineBuckets::Key LineBuckets::keyOf(const AmountBucket& b)
{
    // The rates stay optional in the key, so an empty rate and a rate of 0 fall in separate
    // buckets.
    return {b.groupcode, b.subgroupcode, b.painting, b.endorsement, b.tax1, b.tax2};
}

LineBuckets::LineBuckets(std::map<qint64, AmountBucket> lines) : m_lines(std::move(lines))
{
    for (const auto& [auttran, line] : m_lines)
        m_buckets[keyOf(line)].lines.emplace(auttran, &line);
}

void LineBuckets::join(qint64 auttran, const AmountBucket& line)
{
    Bucket& b = m_buckets[keyOf(line)];
    b.lines[auttran] = &line;
    b.sum.reset();
}

void LineBuckets::leave(qint64 auttran, const AmountBucket& line)
{
    const auto it = m_buckets.find(keyOf(line));
    if (it == m_buckets.end())
        return;
    it->second.lines.erase(auttran);
    // An emptied bucket is erased, which lets buckets() take the first line of each without a
    // check.
    if (it->second.lines.empty())
        m_buckets.erase(it);
    else
        it->second.sum.reset();
}

void LineBuckets::set(qint64 auttran, const AmountBucket& line)
{
    const auto [it, added] = m_lines.try_emplace(auttran, line);
    if (!added) {
        // This must come before the overwrite: the old values are what leads to the old bucket.
        leave(auttran, it->second);
        it->second = line;
    }
    join(auttran, it->second);
}

void LineBuckets::remove(qint64 auttran)
{
    const auto it = m_lines.find(auttran);
    if (it == m_lines.end())
        return;
    // Leaving first keeps the bucket from pointing at an erased line.
    leave(auttran, it->second);
    m_lines.erase(it);
}

std::vector<AmountBucket> LineBuckets::buckets() const
{
    std::vector<AmountBucket> out;
    out.reserve(m_buckets.size());
    for (const auto& [key, bucket] : m_buckets) {
        if (!bucket.sum) {
            std::array<CompensatedSum, 6> c;
            for (const auto& [auttran, line] : bucket.lines) {
                const ClassAmounts& a = line->amounts;
                c[0].add(a.estimate);
                c[1].add(a.glass);
                c[2].add(a.metal);
                c[3].add(a.rubber);
                c[4].add(a.fibre);
                c[5].add(a.labour);
            }
            // The first line supplies the fields all lines of the bucket share; its amounts are
            // replaced by the sums.
            AmountBucket b = *bucket.lines.begin()->second;
            b.amounts = {c[0].value(), c[1].value(), c[2].value(), c[3].value(), c[4].value(), c[5].value()};
            bucket.sum = b;
        }
        out.push_back(*bucket.sum);
    }
    return out;
}

} // namespace vesk
