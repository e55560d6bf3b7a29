#pragma once

#include <map>
#include <optional>
#include <vector>

namespace vesk {

struct AmountBucket;

// The repairer's estimate of parts and of labour that a report stores (FinalSheet2
// EstimateParts and EstimateLabour).
struct EstimateTotals
{
    double parts = 0;
    double labour = 0;
    bool operator==(const EstimateTotals&) const = default;

    // From the estimate sums per groupcode: group 1 is the parts, group 2 the labour, a
    // group without lines 0. None when the report has no line at all: nothing is stored then.
    static std::optional<EstimateTotals> fromGroupSums(const std::map<int, double>& estimateByGroup);
    // The same from the report's line sums as the totals read them.
    static std::optional<EstimateTotals> fromBuckets(const std::vector<AmountBucket>& buckets);
};

} // namespace vesk
