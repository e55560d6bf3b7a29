/*
 * Works out both bases of a loss adjustment in one pass, without rounding, and turns results into
 * text in three formats. Each step of compute() builds on the one before, so their order matters.
 */
#include "totals/LossAdjustment.h"

#include "platform/core/NumberText.h"

namespace vesk::LossAdjustment {

LossAdjustmentResult compute(const LossAdjustmentInputs& in)
{
    LossAdjustmentResult r;
    double depreciable = 0;
    for (const LossLineAmounts& line : in.lines) {
        r.estimate += line.claimed;
        r.assessed += line.assessed + line.depreciable;
        depreciable += line.depreciable;
    }
    // With 1000 assessed, 500 depreciable at 10 percent, salvage 50, under-insurance 25 percent
    // and excess 100: 1500 - 50 - 50 = 1400, less 350 and 100 gives 950.
    r.depreciation = depreciable / 100 * in.depreciation;
    r.netLoss = r.assessed - r.depreciation - in.salvage;
    r.underInsurance = r.netLoss / 100 * in.underInsurance;
    r.netLiability = r.netLoss - (r.underInsurance + in.excess);

    r.totalLossDepreciation = in.totalLossValue / 100 * in.totalLossDepreciation;
    r.totalLossNet = in.totalLossValue - r.totalLossDepreciation - in.totalLossSalvage;
    r.totalLossUnderInsurance = r.totalLossNet / 100 * in.totalLossUnderInsurance;
    r.totalLossNetLiability = r.totalLossNet - (r.totalLossUnderInsurance + in.totalLossExcess);
    return r;
}

bool totalFits(double total)
{
    // The lower bound is one further from zero, as in a 32-bit integer; 64-bit arithmetic keeps it
    // from overflowing.
    return wholeInRange(total, -qint64(MostTotal) - 1, qint64(MostTotal)).has_value();
}

double underInsurancePercent(double sumInsured, double reinstatementValue)
{
    // The negated comparison also sends NaN to 0, and the second test keeps the division from a
    // zero value.
    if (!(reinstatementValue > sumInsured) || reinstatementValue == 0)
        return 0;
    return 100 - sumInsured / reinstatementValue * 100;
}

QString resultText(double value)
{
    return formatMask(value, QStringLiteral("#00.00"));
}

QString totalText(double value)
{
    return doubleText(value);
}

QString percentText(double value)
{
    return singleText(float(value));
}

} // namespace vesk::LossAdjustment
