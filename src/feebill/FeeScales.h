#pragma once

#include <QString>
#include <optional>

namespace vesk {

// The professional-fee scales: the motor final report's from the estimate amount, and the
// slab scale of the miscellaneous, engineering and fire reports from the assessed amount.
struct FeeScales
{
    // Spot reports have no scale, only this default for an empty line.
    static constexpr float SpotDefaultFee = 500;
    static constexpr float MotorTopFee = 7000;
    static constexpr float SlabMinimumFee = 1500;

    // The motor final report's fee: 750 up to 20,000, then 900, 1,100 and 1,700; above
    // 200,000 it is 2,000 plus half a percent of the excess in whole rupees, up to 7,000.
    static float motorFee(float estimate);
    // The new text of bill line 1 when the scale raises it above what it holds; none when
    // the line keeps its amount (the scale never lowers a fee).
    static std::optional<QString> raisedLine(const QString& lineText, float estimate);
    // The spot report's line 1: 500 when it reads as 0, else none.
    static std::optional<QString> spotDefault(const QString& lineText);
    // The slab scale: each slab's base plus its percentage of the amount above the slab's
    // lower bound; at least 1,500 up to 50,000; 0 below 1 and above 100,000,000.
    static float FeCalculate(qint64 assessed);
};

} // namespace vesk
