/*
 * Turns finished assessment totals and the stored excesses into the net amount, the first-page
 * rows and the two bill box texts. The rows and boxes are written from the same figures, so they
 * agree with each other.
 */
#include "totals/NetTotals.h"

#include "common/AmountFormat.h"
#include "platform/core/NumberText.h"
#include "totals/TotalsCells.h"
#include "totals/AssessmentTotals.h"

namespace vesk {

NetTotals NetTotals::compute(const AssessmentTotals& t, const StoredExcess& excess)
{
    using L = TotalLines::Line;
    using R = AssessmentTotals::SumRow;
    NetTotals n;
    const double spares = t.line[L::Parts].assessed;
    const double labour = t.line[L::Labour].assessed;
    const double labourFromParts = t.line[L::LabourFromParts].assessed;
    const ClassAmounts& dep = t.sum[R::DepreciationRow];
    // Rounded before the net is taken, so the net follows from the total shown.
    n.assessedTotal = roundHalfEven(spares + labour + labourFromParts, 2);
    // With a total of 1000, depreciation of 50, 30 and 20 and excesses of 100 in all, the net is
    // 800. It is not held at 0: larger deductions make it negative.
    n.net = roundHalfEven(n.assessedTotal - (dep.rubber + dep.metal + dep.fibre + excess.lessExcess + excess.valontryExcess
                                             + excess.imposedExcess),
                          2);
    n.fields = {
        {QStringLiteral("EstimatedSpai"), amountText(t.line[L::Parts].estimate)},
        {QStringLiteral("EstimatedLab"), amountText(t.line[L::Labour].estimate)},
        {QStringLiteral("EstimateNet"), amountText(t.estimateTotal)},
        {QStringLiteral("AssessedSpai"), amountText(spares)},
        {QStringLiteral("AssessedLab"), amountText(labour)},
        {QStringLiteral("AssessedLabfromsp"), amountText(labourFromParts)},
        {QStringLiteral("astot"), amountText(n.assessedTotal)},
        {QStringLiteral("Xdeptot"), amountText(dep.metal)},
        {QStringLiteral("Dep50tot"), amountText(dep.rubber)},
        {QStringLiteral("Dep30Tot"), amountText(dep.fibre)},
        {QStringLiteral("netto"), amountText(n.net)},
    };
    // The box takes the estimate through the same plain text as the EstimateNet row and only then
    // applies the box format.
    n.estimateBox = formatAmountText(amountText(t.estimateTotal));
    n.assessedBox = formatAmountText(amountText(n.assessedTotal));
    return n;
}

} // namespace vesk
