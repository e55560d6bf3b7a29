#pragma once

#include "totals/AmountBucket.h"
#include "totals/ClassAmounts.h"
#include "totals/PaintingSummary.h"

#include <QString>
#include <array>
#include <vector>

namespace vesk {

// What the bill-check totals are computed from.
struct BillCheckTotalsInput
{
    std::vector<AmountBucket> buckets; // the stored lines (BillCheckStore::buckets)
    double serviceTaxLab = 0;          // FinalSheet2.ServiceTaxLab, in place of labour's first rate
    double paintingTax = 0;            // FinalSheet2.VATonpainting, on the plain labour of painting lines
    bool applyTax = false;             // the box AddtaxFbc
    int intDep = 0;
    PaintPercentages percent; // FgpaintcalcFbc
    PaintRates paintRates;    // Fbctax rows 1, 3 and 4
    double less = 0;          // the add/less values that take off (excesses, salvage)
    double add = 0;           // and those that add (towing, spot repair)
    // The final report's estimates of parts and labour, taxed as the bill check's switch
    // says: what the Estimate column shows beside the bill.
    double partsEstimate = 0;
    double labourEstimate = 0;

    // The estimates from the report's stored assessment, with applyTax already set.
    void takeEstimates(qint32 transactionno);
};

// The bill check's summary fgsum2, its add/less summary fgtotal2, the grand total fgFbcGt
// and the painting summary fgpaintdentsummaryFbc.
struct BillCheckTotals
{
    enum SumRow { PartsRow = 1, LabourRow, DepreciationRow, InsuredShareRow, TotalRow, SumRows = TotalRow };
    enum Line {
        PartsLine = 1,
        LabourLine,
        DepreciationLine,
        InsuredShareLine,
        LessLine,
        AddLine,
        LineCount = AddLine
    };

    bool hasLines = false;                       // the report has stored lines
    std::array<ClassAmounts, SumRows + 1> sum{}; // fgsum2 rows 1 .. 5 (index 0 unused)
    std::array<bool, SumRows + 1> rowShown{};    // rows 2 to 4 hide while they and those above are empty
    QString partsCaption;
    QString labourCaption;
    std::array<double, LineCount + 1> line{}; // fgtotal2 lines 1 .. 6 (index 0 unused)
    double grandTotal = 0;
    PaintingSummary::Lines painting{};

    // Group rows by groupcode (a missing group is zeros), the insured's half of the
    // depreciated endorsement items, the painting split, the depreciation, the lines and the
    // grand total. Every amount is rounded to two decimals.
    static BillCheckTotals compute(const BillCheckTotalsInput& input);

    // New add/less totals: lines 5 and 6 and the grand total again.
    void setAddLess(double less, double add);

    static QString lineCaption(int line);
    static bool lineAdds(int line);
};

} // namespace vesk
