/*
 * Turns amounts summed per group into the summary rows, the totals lines and the grand total. The
 * group rows come first, the depreciation is derived from them and the insured's share from the
 * endorsement sums, and the lines are then filled from these rows. Calc_GrandTotal reads only the
 * stored lines and rows, which is why setAddLess can change one line and total again without the
 * input.
 */
#include "totals/AssessmentTotals.h"

#include "platform/core/NumberText.h"
#include "totals/ClassRules.h"
#include "totals/GroupSums.h"
#include "totals/SignedSums.h"

namespace vesk {

namespace {

// An exact half goes to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
double r2(double v)
{
    return roundHalfEven(v, 2);
}

} // namespace

AssessmentTotals AssessmentTotals::compute(const TotalsInput& in)
{
    AssessmentTotals t;
    t.partsCaption = in.applyTax ? QStringLiteral("Total Parts with tax") : QStringLiteral("Total Parts ");
    t.labourCaption = in.applyTax ? QStringLiteral("Total Labour with tax") : QStringLiteral("Total Labour");

    t.sum[PartsRow] = ClassRules::rounded(GroupSums::group(in.sums, 1));
    t.sum[LabourRow] = ClassRules::rounded(GroupSums::group(in.sums, 2));
    // Only labour and estimate are replaced; the other class amounts of the labour row stay. It
    // must precede the lines, which read both figures.
    if (in.paintingNet) {
        t.sum[LabourRow].labour = r2(in.paintingNet->first);
        t.sum[LabourRow].estimate = r2(in.paintingNet->second);
    }

    // The insured bears half of the endorsement items after their depreciation.
    t.sum[InsuredShareRow] = ClassRules::insuredShare(GroupSums::allGroups(in.endorsement), in.intDep);
    t.sum[DepreciationRow] = ClassRules::depreciation(t.sum[PartsRow], t.sum[LabourRow], in.intDep);
    const ClassAmounts& share = t.sum[InsuredShareRow];
    const ClassAmounts& dep = t.sum[DepreciationRow];

    // Class amounts entered on labour lines count with the parts, so that every assessed
    // amount whose depreciation is taken off is also added.
    using L = TotalLines::Line;
    t.line[L::Parts] = {r2(t.sum[PartsRow].parts() + t.sum[LabourRow].parts()), t.sum[PartsRow].estimate};
    t.line[L::Labour] = {t.sum[LabourRow].labour, t.sum[LabourRow].estimate};
    // The estimate is 0 here because the parts row's estimate is already counted whole in the
    // Parts line.
    t.line[L::LabourFromParts] = {t.sum[PartsRow].labour, 0};
    t.line[L::Depreciation] = {r2(dep.assessed()), 0};
    t.line[L::InsuredShare] = {r2(share.assessed()), 0};
    for (int l = L::LessExcess; l <= L::Count; ++l)
        t.line[std::size_t(l)] = {r2(in.addLess[std::size_t(l - L::LessExcess)]), 0};

    double running = 0;
    t.rowShown.fill(true);
    // A row shows once the sum from row 2 down to it is not zero. Labour of 100 alone shows rows 2
    // to 4; depreciation of 50 alone shows only row 4.
    for (int row = LabourRow; row <= DepreciationRow; ++row) {
        running += ClassRules::rowSum(t.sum[std::size_t(row)]);
        t.rowShown[std::size_t(row)] = running != 0;
    }
    t.Calc_GrandTotal();
    return t;
}

void AssessmentTotals::setAddLess(int totalLine, double amount)
{
    if (totalLine < TotalLines::LessExcess || totalLine > TotalLines::Count)
        return;
    line[std::size_t(totalLine)].assessed = r2(amount);
    Calc_GrandTotal();
}

void AssessmentTotals::Calc_GrandTotal()
{
    std::vector<SignedAmount> lines;
    // Each line's definition decides its sign: parts of 1000 with depreciation of 200 net to 800.
    for (int l = 1; l <= TotalLines::Count; ++l)
        lines.push_back({line[std::size_t(l)].assessed, TotalLines::definition(l).adds});
    net = r2(SignedSums::net(lines));
    estimateTotal = r2(line[TotalLines::Parts].estimate + line[TotalLines::Labour].estimate);
    // The Total row leaves out the add/less lines, so it can differ from net.
    ClassAmounts total = sum[PartsRow];
    total += sum[LabourRow];
    sum[TotalRow] = ClassRules::rounded(
        ClassRules::minus(ClassRules::minus(total, sum[DepreciationRow]), sum[InsuredShareRow]));
}

// With parts 1000, labour 300, labour on parts 50 and a share of 25 the result is 1325.
double AssessmentTotals::totalAssessed() const
{
    return r2(line[TotalLines::Parts].assessed + line[TotalLines::Labour].assessed
              + line[TotalLines::LabourFromParts].assessed - line[TotalLines::InsuredShare].assessed);
}

} // namespace vesk
