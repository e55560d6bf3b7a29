#include "totals/ClassRules.h"

#include "platform/core/NumberText.h"

namespace vesk::ClassRules {

namespace {

double r2(double v)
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
    return {r2(a.estimate), r2(a.glass), r2(a.metal), r2(a.rubber), r2(a.fibre), r2(a.labour)};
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
    share.glass = r2(half(e.glass));
    share.metal = r2(half(e.metal - e.metal / 100 * intDep));
    share.rubber = r2(half(e.rubber - e.rubber / 2));
    share.fibre = r2(half(e.fibre - e.fibre / 100 * 30));
    share.labour = r2(half(e.labour));
    return share;
}

ClassAmounts depreciation(const ClassAmounts& parts, const ClassAmounts& labour, int intDep)
{
    ClassAmounts dep;
    dep.metal = r2((parts.metal + labour.metal) / 100 * intDep);
    dep.rubber = r2((parts.rubber + labour.rubber) / 100 * 50);
    dep.fibre = r2((parts.fibre + labour.fibre) / 100 * 30);
    return dep;
}

} // namespace vesk::ClassRules
