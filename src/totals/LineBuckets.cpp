#include "totals/LineBuckets.h"

#include <array>
#include <cmath>
#include <tuple>

namespace vesk {

namespace {

using BucketKey = std::tuple<int, int, bool, bool, std::optional<double>, std::optional<double>>;

BucketKey keyOf(const AmountBucket& b)
{
    return {b.groupcode, b.subgroupcode, b.painting, b.endorsement, b.tax1, b.tax2};
}

// Neumaier's compensated sum: the rounding of each addition is carried along.
struct CompensatedSum
{
    double sum = 0;
    double carry = 0;

    void add(double x)
    {
        const double t = sum + x;
        carry += std::abs(sum) >= std::abs(x) ? (sum - t) + x : (x - t) + sum;
        sum = t;
    }
    double value() const { return sum + carry; }
};

struct BucketSums
{
    AmountBucket first;
    std::array<CompensatedSum, 6> classes;
};

} // namespace

std::vector<AmountBucket> LineBuckets::buckets() const
{
    std::map<BucketKey, BucketSums> sums;
    for (const auto& [auttran, line] : m_lines) {
        auto [it, added] = sums.try_emplace(keyOf(line));
        if (added)
            it->second.first = line;
        const ClassAmounts& a = line.amounts;
        std::array<CompensatedSum, 6>& c = it->second.classes;
        c[0].add(a.estimate);
        c[1].add(a.glass);
        c[2].add(a.metal);
        c[3].add(a.rubber);
        c[4].add(a.fibre);
        c[5].add(a.labour);
    }
    std::vector<AmountBucket> out;
    out.reserve(sums.size());
    for (const auto& [key, s] : sums) {
        AmountBucket b = s.first;
        b.amounts = {s.classes[0].value(), s.classes[1].value(), s.classes[2].value(),
                     s.classes[3].value(), s.classes[4].value(), s.classes[5].value()};
        out.push_back(b);
    }
    return out;
}

} // namespace vesk
