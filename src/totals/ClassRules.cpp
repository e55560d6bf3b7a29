/*
 * Applies the class-wise rules to amounts: rounding, differences, row sums, and the two percentage
 * cuts, the insured's half and the depreciation. Both cuts round each class by itself as the last
 * step, so a sum of their classes adds up rounded figures. A class that a cut does not set stays 0
 * from the struct's defaults.
 */
#include "totals/ClassRules.h"

#include "platform/core/NumberText.h"

namespace vesk::ClassRules {

namespace {

double toCents(double v)
{
    return roundHalfEven(v, 2);
}

double half(double v)
{
    return v > 0 ? v / 2 : 0;
}

} // namespace

ClassAmounts rounded(const ClassAmounts& a)
{
    return {toCents(a.estimate), toCents(a.glass), toCents(a.metal), toCents(a.rubber), toCents(a.fibre), toCents(a.labour)};
}

ClassAmounts minus(const ClassAmounts& a, const ClassAmounts& b)
{
    return {a.estimate - b.estimate, a.glass - b.glass, a.metal - b.metal,
            a.rubber - b.rubber,     a.fibre - b.fibre, a.labour - b.labour};
}

double rowSum(const ClassAmounts& a)
{
    return a.estimate + a.assessed();
}

ClassAmounts insuredShare(const ClassAmounts& e, int intDep)
{
    ClassAmounts share;
    share.glass = toCents(half(e.glass));
    // Depreciation comes off before halving: metal 1000 at 10 percent leaves 900, so the share is
    // 450.
    share.metal = toCents(half(e.metal - e.metal / 100 * intDep));
    share.rubber = toCents(half(e.rubber - e.rubber / 2));
    share.fibre = toCents(half(e.fibre - e.fibre / 100 * 30));
    share.labour = toCents(half(e.labour));
    return share;
}

ClassAmounts depreciation(const ClassAmounts& parts, const ClassAmounts& labour, int intDep)
{
    ClassAmounts dep;
    // The two rows are added before rounding: 800 and 200 at 10 percent give 100.
    dep.metal = toCents((parts.metal + labour.metal) / 100 * intDep);
    dep.rubber = toCents((parts.rubber + labour.rubber) / 100 * 50);
    dep.fibre = toCents((parts.fibre + labour.fibre) / 100 * 30);
    return dep;
}

} // namespace vesk::ClassRules
