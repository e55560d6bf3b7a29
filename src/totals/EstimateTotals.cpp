#include "totals/EstimateTotals.h"

#include "platform/core/NumberText.h"

namespace vesk {

std::optional<EstimateTotals> EstimateTotals::fromGroupSums(const std::map<int, double>& estimateByGroup)
{
    if (estimateByGroup.empty())
        return std::nullopt;
    const auto sum = [&](int group) {
        const auto it = estimateByGroup.find(group);
        return it == estimateByGroup.end() ? 0.0 : roundHalfEven(it->second, 2);
    };
    return EstimateTotals{sum(1), sum(2)};
}

} // namespace vesk
