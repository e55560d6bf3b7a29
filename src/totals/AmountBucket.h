#pragma once

#include "totals/ClassAmounts.h"

#include <optional>

namespace vesk {

// The stored lines of a report that share group, sub-group, endorsement mark and row taxes,
// with their plain amounts summed. The compound tax is linear in the amount, so a bucket is
// taxed as one line.
struct AmountBucket
{
    int groupcode = 0;    // 1 spare parts, 2 labour
    int subgroupcode = 0;
    bool painting = false; // the sub-group's kind is "Painting"
    bool endorsement = false;
    std::optional<double> tax1;
    std::optional<double> tax2;
    ClassAmounts amounts;
};

} // namespace vesk
