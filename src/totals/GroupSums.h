#pragma once

#include "totals/AmountBucket.h"
#include "totals/ClassAmounts.h"

#include <map>
#include <vector>

namespace vesk {

struct TotalsRates;

// The sums of a report's assessment per group, plain or with every line's taxes.
namespace GroupSums {

// x raised by r1 percent, then the result by r2 percent.
double taxed(double x, double r1, double r2);

// One bucket's amounts with its taxes: the classes take the line's two rates; labour, and
// the estimate of any group but spare parts, take the report's labour rate in place of the
// first; a painting line adds the painting tax on its plain labour and on the plain
// estimate of a group other than spare parts. An empty rate counts 0.
ClassAmounts taxedAmounts(const AmountBucket& bucket, const TotalsRates& rates);

// The sums per groupcode, taxed when the rates say so; only endorsement lines when asked.
// A group without lines has no entry.
std::map<int, ClassAmounts> byGroup(const std::vector<AmountBucket>& buckets, const TotalsRates& rates,
                                    bool endorsementOnly = false);

// The amounts of a group, zeros when it has no lines.
ClassAmounts group(const std::map<int, ClassAmounts>& sums, int groupcode);

// Every group together.
ClassAmounts allGroups(const std::map<int, ClassAmounts>& sums);

} // namespace GroupSums
} // namespace vesk
