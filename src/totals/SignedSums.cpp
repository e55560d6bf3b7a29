/*
 * Adds up signed amounts into two running totals, added and taken off, and nets them; an empty
 * list gives 0.
 */
#include "totals/SignedSums.h"

namespace vesk::SignedSums {

AddLess split(const std::vector<SignedAmount>& amounts)
{
    AddLess sums;
    for (const SignedAmount& a : amounts)
        (a.adds ? sums.add : sums.less) += a.amount;
    return sums;
}

double net(const std::vector<SignedAmount>& amounts)
{
    const AddLess sums = split(amounts);
    return sums.add - sums.less;
}

} // namespace vesk::SignedSums
