#pragma once

#include "totals/ClassAmounts.h"
#include "totals/TotalLines.h"

#include <QString>
#include <array>
#include <map>
#include <optional>

namespace vesk {

// What the summary of an assessment is computed from.
struct TotalsInput
{
    std::map<int, ClassAmounts> sums;        // every line, per groupcode
    std::map<int, ClassAmounts> endorsement; // the endorsement lines, per groupcode
    int intDep = 0;                          // the metal depreciation percent
    bool applyTax = false;
    // The painting summary's net labour charges (assessed, estimated) when painting is split.
    std::optional<std::pair<double, double>> paintingNet;
    // The add/less amounts of lines 6 to 11, in line order.
    std::array<double, TotalLines::Count - TotalLines::InsuredShare> addLess{};
};

// One line of the totals grid.
struct TotalLine
{
    double assessed = 0;
    double estimate = 0;
    bool operator==(const TotalLine&) const = default;
};

// The summary grid fgsum, the totals grid fgtotal and the grand total FgGt of an assessment.
struct AssessmentTotals
{
    enum SumRow { PartsRow = 1, LabourRow, LabourFromPartsRow, DepreciationRow, InsuredShareRow, TotalRow, SumRows = TotalRow };

    std::array<ClassAmounts, SumRows + 1> sum{};       // fgsum rows 1 .. 6 (index 0 unused)
    std::array<bool, SumRows + 1> rowShown{};           // rows 2 to 4 hide while they and those above are empty
    QString partsCaption;                               // fgsum row 1
    QString labourCaption;                              // fgsum row 2
    std::array<TotalLine, TotalLines::Count + 1> line{}; // fgtotal lines 1 .. 11 (index 0 unused)
    double net = 0;                                     // FgGt: the assessed grand total
    double estimateTotal = 0;                           // FgGt: the estimate total

    // Everything from the sums: group rows by groupcode (a missing group is zeros), the
    // insured's half of the depreciated endorsement items, the depreciation, the lines and
    // the grand total. Every amount is rounded to two decimals.
    static AssessmentTotals compute(const TotalsInput& input);

    // A new amount of an add/less line (6 .. 11), and the grand total again.
    void setAddLess(int totalLine, double amount);

    // The grand total and the Total row from the lines and the rows as they stand.
    void Calc_GrandTotal();

    // The assessed total the loss basis takes: parts, labour and labour on parts less the
    // insured's share, before depreciation.
    double totalAssessed() const;
};

} // namespace vesk
