#include "totals/AssessmentTotals.h"

#include "platform/core/NumberText.h"
#include "totals/GroupSums.h"
#include "totals/SignedSums.h"

namespace vesk {

namespace {

double r2(double v)
{
    return roundHalfEven(v, 2);
}

ClassAmounts rounded(const ClassAmounts& a)
{
    return {r2(a.estimate), r2(a.glass), r2(a.metal), r2(a.rubber), r2(a.fibre), r2(a.labour)};
}

ClassAmounts minus(const ClassAmounts& a, const ClassAmounts& b)
{
    return {a.estimate - b.estimate, a.glass - b.glass, a.metal - b.metal,
            a.rubber - b.rubber, a.fibre - b.fibre, a.labour - b.labour};
}

// Half of an amount above 0, else 0.
double half(double v)
{
    return v > 0 ? v / 2 : 0;
}

double rowSum(const ClassAmounts& a)
{
    return a.estimate + a.assessed();
}

} // namespace

AssessmentTotals AssessmentTotals::compute(const TotalsInput& in)
{
    AssessmentTotals t;
    t.partsCaption = in.applyTax ? QStringLiteral("Total Parts with tax") : QStringLiteral("Total Parts ");
    t.labourCaption = in.applyTax ? QStringLiteral("Total Labour with tax") : QStringLiteral("Total Labour");

    t.sum[PartsRow] = rounded(GroupSums::group(in.sums, 1));
    t.sum[LabourRow] = rounded(GroupSums::group(in.sums, 2));
    if (in.paintingNet) {
        t.sum[LabourRow].labour = r2(in.paintingNet->first);
        t.sum[LabourRow].estimate = r2(in.paintingNet->second);
    }

    // The insured bears half of the endorsement items after their depreciation.
    const ClassAmounts e = GroupSums::allGroups(in.endorsement);
    ClassAmounts& share = t.sum[InsuredShareRow];
    share.glass = r2(half(e.glass));
    share.metal = r2(half(e.metal - e.metal / 100 * in.intDep));
    share.rubber = r2(half(e.rubber - e.rubber / 2));
    share.fibre = r2(half(e.fibre - e.fibre / 100 * 30));
    share.labour = r2(half(e.labour));

    ClassAmounts& dep = t.sum[DepreciationRow];
    dep.metal = r2((t.sum[PartsRow].metal + t.sum[LabourRow].metal) / 100 * in.intDep);
    dep.rubber = r2((t.sum[PartsRow].rubber + t.sum[LabourRow].rubber) / 100 * 50);
    dep.fibre = r2((t.sum[PartsRow].fibre + t.sum[LabourRow].fibre) / 100 * 30);

    // Class amounts entered on labour lines count with the parts, so that every assessed
    // amount whose depreciation is taken off is also added.
    using L = TotalLines::Line;
    t.line[L::Parts] = {r2(t.sum[PartsRow].parts() + t.sum[LabourRow].parts()), t.sum[PartsRow].estimate};
    t.line[L::Labour] = {t.sum[LabourRow].labour, t.sum[LabourRow].estimate};
    t.line[L::LabourFromParts] = {t.sum[PartsRow].labour, 0};
    t.line[L::Depreciation] = {r2(dep.assessed()), 0};
    t.line[L::InsuredShare] = {r2(share.assessed()), 0};
    for (int l = L::LessExcess; l <= L::Count; ++l)
        t.line[std::size_t(l)] = {r2(in.addLess[std::size_t(l - L::LessExcess)]), 0};

    double running = 0;
    t.rowShown.fill(true);
    for (int row = LabourRow; row <= DepreciationRow; ++row) {
        running += rowSum(t.sum[std::size_t(row)]);
        t.rowShown[std::size_t(row)] = running != 0;
    }
    t.computeGrandTotal();
    return t;
}

void AssessmentTotals::setAddLess(int totalLine, double amount)
{
    if (totalLine < TotalLines::LessExcess || totalLine > TotalLines::Count)
        return;
    line[std::size_t(totalLine)].assessed = r2(amount);
    computeGrandTotal();
}

void AssessmentTotals::computeGrandTotal()
{
    std::vector<SignedAmount> lines;
    for (int l = 1; l <= TotalLines::Count; ++l)
        lines.push_back({line[std::size_t(l)].assessed, TotalLines::definition(l).adds});
    net = r2(SignedSums::net(lines));
    estimateTotal = r2(line[TotalLines::Parts].estimate + line[TotalLines::Labour].estimate);
    ClassAmounts total = sum[PartsRow];
    total += sum[LabourRow];
    sum[TotalRow] = rounded(minus(minus(total, sum[DepreciationRow]), sum[InsuredShareRow]));
}

double AssessmentTotals::totalAssessed() const
{
    return r2(line[TotalLines::Parts].assessed + line[TotalLines::Labour].assessed
              + line[TotalLines::LabourFromParts].assessed - line[TotalLines::InsuredShare].assessed);
}

} // namespace vesk
