#pragma once

#include "totals/AmountBucket.h"
#include "totals/PaintRates.h"

#include <QString>
#include <array>
#include <vector>

namespace vesk {

// The four percentages of the painting and denting split.
struct PaintPercentages
{
    double paintMaterial = 0;
    double paintLabour = 0;
    double dentMaterial = 0;
    double dentLabour = 0;

    double sum() const { return paintMaterial + paintLabour + dentMaterial + dentLabour; }
    bool splitOn() const { return sum() != 0; }
    // Painting is split: the summary's net labour charges stand for the labour group's labour.
    bool paintingSplit() const { return paintMaterial + paintLabour > 0; }
    bool operator==(const PaintPercentages&) const = default;
};

// One line of the painting and denting summary.
struct PaintSummaryLine
{
    QString caption;
    QString fieldType; // the line's key
    double assessed = 0;
    double estimated = 0;
    bool operator==(const PaintSummaryLine&) const = default;
};

// The eighteen lines of the painting and denting summary from the labour-group lines of an
// assessment: the split of painting and denting labour into material (VAT, metal
// depreciation) and labour (service tax, painting tax), and the net labour charges.
namespace PaintingSummary {

inline constexpr int LineCount = 18;
inline constexpr int NetLabourLine = 18;
using Lines = std::array<PaintSummaryLine, LineCount>; // index 0 is line 1

// Sub-group codes of the painting and denting lines.
inline constexpr int PaintingCodeMetal = 7;
inline constexpr int PaintingCodePlastic = 8;
inline constexpr int DentingCode = 13;

// The lines as designed: captions and keys, amounts 0.
const Lines& designed();

Lines compute(const std::vector<AmountBucket>& buckets, const PaintPercentages& percent, const PaintRates& rates,
              int intDep);

} // namespace PaintingSummary
} // namespace vesk
