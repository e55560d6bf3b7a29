/*
 * Turns the summed lines of a bill check and its rates into the class summary, the six add/less
 * lines and the grand total. Estimates are not in the buckets, so takeEstimates fills them into
 * the input before compute runs. In compute each step reads the rows finished before it, and
 * setAddLess closes the chain; it can be run again alone because it needs only the lines already
 * held.
 */
#include "billcheck/BillCheckTotals.h"

#include "platform/core/NumberText.h"
#include "totals/ClassRules.h"
#include "totals/GroupSums.h"
#include "totals/SignedSums.h"
#include "totals/TotalsFigures.h"
#include "totals/TotalsRates.h"

namespace vesk {

namespace {

double r2(double v)
{
    return roundHalfEven(v, 2);
}

} // namespace

// Uses applyTax as it stands at the call; after the switch changes, the estimates are out of date
// until this runs again.
void BillCheckTotalsInput::takeEstimates(qint32 transactionno)
{
    const TotalsFigures final = TotalsFigures::ofSavedReport(transactionno, applyTax);
    partsEstimate = final.totals.line[TotalLines::Parts].estimate;
    labourEstimate = final.totals.line[TotalLines::Labour].estimate;
}

BillCheckTotals BillCheckTotals::compute(const BillCheckTotalsInput& in)
{
    BillCheckTotals t;
    t.partsCaption = in.applyTax ? QStringLiteral("Total Parts with tax") : QStringLiteral("Total Parts ");
    t.labourCaption = in.applyTax ? QStringLiteral("Total Labour with tax") : QStringLiteral("Total Labour");
    t.hasLines = !in.buckets.empty();

    TotalsRates rates;
    rates.labourTax = in.serviceTaxLab;
    rates.paintingTax = in.paintingTax;
    rates.applyTax = in.applyTax;
    const std::map<int, ClassAmounts> sums = GroupSums::byGroup(in.buckets, rates);
    t.sum[PartsRow] = ClassRules::rounded(GroupSums::group(sums, 1));
    t.sum[LabourRow] = ClassRules::rounded(GroupSums::group(sums, 2));

    t.sum[PartsRow].estimate = r2(in.partsEstimate);
    t.sum[LabourRow].estimate = r2(in.labourEstimate);

    // A bill-check line has one labour amount: the painting summary splits the bill alone.
    t.painting = PaintingSummary::compute(in.buckets, in.percent, in.paintRates, in.intDep);
    for (PaintSummaryLine& line : t.painting)
        line.estimated = 0;
    // Net labour after the painting split replaces the plain labour sum. This must come before the
    // depreciation, the total and the lines, which all read this row. The lines are numbered from
    // 1 and the array from 0.
    if (in.percent.paintingSplit())
        t.sum[LabourRow].labour = r2(t.painting[PaintingSummary::NetLabourLine - 1].assessed);

    // Taken from a separate grouping of the buckets, so the labour replaced above does not change
    // it.
    t.sum[InsuredShareRow] = ClassRules::insuredShare(
        GroupSums::allGroups(GroupSums::byGroup(in.buckets, rates, true)), in.intDep);
    t.sum[DepreciationRow] = ClassRules::depreciation(t.sum[PartsRow], t.sum[LabourRow], in.intDep);
    ClassAmounts total = t.sum[PartsRow];
    total += t.sum[LabourRow];
    // Both deductions are held as positive amounts: 1000 parts and 500 labour less 100 and 50 give
    // 1350.
    t.sum[TotalRow] = ClassRules::rounded(
        ClassRules::minus(ClassRules::minus(total, t.sum[DepreciationRow]), t.sum[InsuredShareRow]));

    // Class amounts entered on labour lines count with the parts, as in the assessment.
    t.line[PartsLine] = r2(t.sum[PartsRow].parts() + t.sum[LabourRow].parts());
    t.line[LabourLine] = r2(t.sum[PartsRow].labour + t.sum[LabourRow].labour);
    t.line[DepreciationLine] = r2(t.sum[DepreciationRow].assessed());
    t.line[InsuredShareLine] = r2(t.sum[InsuredShareRow].assessed());

    // The sum carries on downwards from labour: with labour 0, depreciation 100 and share 0, row 2
    // hides while rows 3 and 4 show.
    double running = 0;
    t.rowShown.fill(true);
    for (int row = LabourRow; row <= InsuredShareRow; ++row) {
        running += ClassRules::rowSum(t.sum[std::size_t(row)]);
        t.rowShown[std::size_t(row)] = running != 0;
    }
    t.setAddLess(in.less, in.add);
    return t;
}

void BillCheckTotals::setAddLess(double less, double add)
{
    line[LessLine] = r2(less);
    line[AddLine] = r2(add);
    std::vector<SignedAmount> lines;
    // Lines of 1000, 500, 100, 50, 200 and 80 net to 1230.
    for (int l = PartsLine; l <= LineCount; ++l)
        lines.push_back({line[std::size_t(l)], lineAdds(l)});
    grandTotal = r2(SignedSums::net(lines));
}

QString BillCheckTotals::lineCaption(int l)
{
    switch (l) {
    case PartsLine:
        return QStringLiteral("Total Parts with tax");
    case LabourLine:
        return QStringLiteral("Total Labour With Tax");
    case DepreciationLine:
        return QStringLiteral("Less Dep on parts");
    case InsuredShareLine:
        return QStringLiteral("Less Insured share");
    case LessLine:
        return QStringLiteral("Less Excess and Salvage");
    default:
        return QStringLiteral("Add Towing and spot chararges");
    }
}

// Decides both the sign shown and the direction in the grand total; a new line left out here is
// subtracted.
bool BillCheckTotals::lineAdds(int l)
{
    return l == PartsLine || l == LabourLine || l == AddLine;
}

} // namespace vesk
