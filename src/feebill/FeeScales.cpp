/*
 * Works out survey fees from an estimate or assessed amount and, for a bill's first line, the text
 * that should replace it. The scales are plain calculations without stored state, and a line
 * helper returns no value when the line should stay as it is.
 */
#include "feebill/FeeScales.h"

#include "platform/core/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vesk {

namespace {

struct Slab
{
    qint64 from;
    qint64 to;
    double base;
    double percent;
};

// The bounds adjoin, so a whole amount from 50,001 to 100,000,000 matches exactly one slab.
constexpr std::array<Slab, 7> Slabs{{
    {50001, 100000, 5000, 2},
    {100001, 1000000, 6000, 1.5},
    {1000001, 2500000, 19500, 1.25},
    {2500001, 5000000, 38250, 1},
    {5000001, 10000000, 63750, 0.75},
    {10000001, 50000000, 101250, 0.2},
    {50000001, 100000000, 181250, 0.1},
}};

} // namespace

float FeeScales::motorFee(float estimate)
{
    if (estimate <= 20000)
        return 750;
    if (estimate <= 50000)
        return 900;
    if (estimate <= 100000)
        return 1100;
    if (estimate <= 200000)
        return 1700;
    // Counted from 200,001: an estimate of 300,001 has an excess of 100,000, adding 500 for a fee
    // of 2,500. The cap is reached at 1,200,001.
    const double excess = roundHalfEven(double(estimate) - 200001);
    if (excess <= 0)
        return 2000;
    const double fee = 2000 + roundHalfEven(excess / 100 * 0.5);
    return float(std::min(fee, double(MotorTopFee)));
}

std::optional<QString> FeeScales::raisedLine(const QString& lineText, float estimate)
{
    const float fee = motorFee(estimate);
    // Strictly greater, so an equal amount keeps its text.
    if (fee > float(leadingNumber(lineText)))
        return singleText(fee);
    return std::nullopt;
}

std::optional<QString> FeeScales::spotDefault(const QString& lineText)
{
    if (leadingNumber(lineText) == 0)
        return singleText(SpotDefaultFee);
    return std::nullopt;
}

float FeeScales::FeCalculate(qint64 assessed)
{
    if (assessed < 1 || assessed > 100000000)
        return 0;
    // The minimum governs up to 15,000: 10,000 gives 1,500, not 1,000.
    if (assessed <= 50000)
        return float(std::max(double(assessed) * 0.1, double(SlabMinimumFee)));
    // For 150,001 the second slab gives 6,000 + 50,000 * 1.5 / 100 = 6,750.
    for (const Slab& slab : Slabs)
        if (assessed >= slab.from && assessed <= slab.to)
            return float(slab.base + double(assessed - slab.from) * slab.percent / 100);
    return 0;
}

} // namespace vesk
