#pragma once

#include <QList>
#include <QString>

namespace vesk {

// The amounts of one loss line: claimed, assessed without depreciation, and assessed
// subject to depreciation.
struct LossLineAmounts
{
    double claimed = 0;
    double assessed = 0;
    double depreciable = 0;
};

// What the loss adjustment is worked out from: the lines and the inputs of the repair and
// of the total-loss basis (percentages as percent).
struct LossAdjustmentInputs
{
    QList<LossLineAmounts> lines;
    double depreciation = 0; // percent of the depreciable part
    double salvage = 0;
    double underInsurance = 0; // percent of the net loss
    double excess = 0;
    double totalLossValue = 0;
    double totalLossDepreciation = 0; // percent
    double totalLossSalvage = 0;
    double totalLossUnderInsurance = 0; // percent
    double totalLossExcess = 0;
};

// The loss adjustment: on the repair basis the assessed total less the depreciation on its
// depreciable part and the salvage is the net loss, which the under-insurance share and the
// excess reduce to the net liability; the total-loss basis the same from its own value.
struct LossAdjustmentResult
{
    double estimate = 0; // the claimed total
    double assessed = 0; // both assessed columns
    double depreciation = 0;
    double netLoss = 0;
    double underInsurance = 0;
    double netLiability = 0;
    double totalLossDepreciation = 0;
    double totalLossNet = 0;
    double totalLossUnderInsurance = 0;
    double totalLossNetLiability = 0;
};

namespace LossAdjustment {

// Everything in double precision.
LossAdjustmentResult compute(const LossAdjustmentInputs& inputs);

// The most the report's claimed and assessed totals hold: they are stored as 32-bit whole
// numbers.
inline constexpr double MostTotal = 2147483647.0;
// Whether a total, rounded as it is stored, lies within what the report holds.
bool totalFits(double total);

// The under-insurance percentage from the sum insured and the reinstatement value: the part
// of the value not insured, 0 when the value is not above the sum insured.
double underInsurancePercent(double sumInsured, double reinstatementValue);

// A result as the adjustment shows it, "#00.00" (3800.00, 05.00, -150.50).
QString resultText(double value);
// A total as the estimate and assessed labels show it: plain decimal text (12345.5).
QString totalText(double value);
// The under-insurance percentage as its box shows it: at most 7 significant digits
// (25, 33.33333).
QString percentText(double value);

} // namespace LossAdjustment

} // namespace vesk
