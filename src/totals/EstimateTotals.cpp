/*
 * Reduces estimate sums to one parts and labour pair; the bucket form adds up per groupcode first
 * and leaves rounding to the group form.
 */
#include "totals/EstimateTotals.h"

#include "totals/AmountBucket.h"

#include "platform/core/NumberText.h"

namespace vesk {

std::optional<EstimateTotals> EstimateTotals::fromGroupSums(const std::map<int, double>& estimateByGroup)
{
    // Only a wholly empty map gives none; lines in other groups alone still give a pair of zeros.
    if (estimateByGroup.empty())
        return std::nullopt;
    const auto sum = [&](int group) {
        const auto it = estimateByGroup.find(group);
        return it == estimateByGroup.end() ? 0.0 : roundHalfEven(it->second, 2);
    };
    return EstimateTotals{sum(1), sum(2)};
}

std::optional<EstimateTotals> EstimateTotals::fromBuckets(const std::vector<AmountBucket>& buckets)
{
    std::map<int, double> byGroup;
    for (const AmountBucket& bucket : buckets)
        byGroup[bucket.groupcode] += bucket.amounts.estimate;
    return fromGroupSums(byGroup);
}

} // namespace vesk
