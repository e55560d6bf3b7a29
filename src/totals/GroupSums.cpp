/*
 * Adds up buckets per groupcode, taxing each bucket before it joins its group, because the rates
 * differ from bucket to bucket. The other functions then read one group or the whole from that
 * map. Nothing is rounded here.
 */
#include "totals/GroupSums.h"

#include "totals/TotalsRates.h"

namespace vesk::GroupSums {

double taxed(double x, double r1, double r2)
{
    // The second rate also falls on the first tax: 100 at 10 and then 5 percent is 110, then
    // 115.5.
    const double first = x + x / 100 * r1;
    return first + first / 100 * r2;
}

ClassAmounts taxedAmounts(const AmountBucket& bucket, const TotalsRates& rates)
{
    const double t1 = bucket.tax1.value_or(0);
    const double t2 = bucket.tax2.value_or(0);
    const ClassAmounts& a = bucket.amounts;
    const double paintingTax = bucket.painting ? rates.paintingTax : 0;
    ClassAmounts out;
    if (bucket.groupcode == 1)
        out.estimate = taxed(a.estimate, t1, t2);
    else
        out.estimate = taxed(a.estimate, rates.labourTax, t2) + a.estimate / 100 * paintingTax;
    out.glass = taxed(a.glass, t1, t2);
    out.metal = taxed(a.metal, t1, t2);
    out.rubber = taxed(a.rubber, t1, t2);
    out.fibre = taxed(a.fibre, t1, t2);
    // The painting tax is added beside the compounded taxes, not on top: labour 100 with rates 18,
    // 0 and painting 5 gives 118 + 5 = 123.
    out.labour = taxed(a.labour, rates.labourTax, t2) + a.labour / 100 * paintingTax;
    return out;
}

std::map<int, ClassAmounts> byGroup(const std::vector<AmountBucket>& buckets, const TotalsRates& rates, bool endorsementOnly)
{
    std::map<int, ClassAmounts> sums;
    for (const AmountBucket& b : buckets) {
        if (endorsementOnly && !b.endorsement)
            continue;
        sums[b.groupcode] += rates.applyTax ? taxedAmounts(b, rates) : b.amounts;
    }
    return sums;
}

ClassAmounts group(const std::map<int, ClassAmounts>& sums, int groupcode)
{
    const auto it = sums.find(groupcode);
    return it == sums.end() ? ClassAmounts{} : it->second;
}

ClassAmounts allGroups(const std::map<int, ClassAmounts>& sums)
{
    ClassAmounts all;
    for (const auto& [code, amounts] : sums)
        all += amounts;
    return all;
}

} // namespace vesk::GroupSums
