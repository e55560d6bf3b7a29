#pragma once

#include "totals/AmountBucket.h"
#include "totals/AssessmentTotals.h"
#include "totals/PaintRates.h"
#include "totals/PaintingSummary.h"
#include "totals/TotalsRates.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vesk {

// What the totals of a report are computed from besides its lines: the Summary page's
// settings while the report is open, or what the report has stored.
struct TotalsSources
{
    int intDep = 0; // the metal depreciation percent
    TotalsRates rates;
    PaintRates paintRates;
    PaintPercentages percent;
    std::array<QString, 6> addLess; // the stored texts of the six add/less values
};

// The totals of a report's assessment: the summary, totals and grand total of the Summary
// page and the painting and denting summary, from the sums of its stored lines.
struct TotalsFigures
{
    std::vector<AmountBucket> buckets;
    AssessmentTotals totals;
    PaintingSummary::Lines painting;
    bool applyTax = false;
    PaintPercentages percent; // painting split: the net labour charges stand for the labour's labour

    static TotalsFigures compute(std::vector<AmountBucket> buckets, const TotalsSources& sources);
    // From what the report has stored (a report being printed): its lines, its FinalSheet2
    // rates, tax choice and metal depreciation, its painting shares and add/less values. A
    // tax choice given takes the place of the stored one.
    static TotalsFigures ofSavedReport(qint32 transactionno, std::optional<bool> applyTax = std::nullopt);
};

} // namespace vesk
