#pragma once

#include "totals/LossAdjustment.h"

namespace vesk {

// The loss adjustment of a saved miscellaneous, engineering or fire report as its Assessment
// tab shows it when opened: the stored loss lines and boxes (a box stored without a value
// counts 0, as its empty text does) and whether the total-loss basis is ticked.
struct StoredLossAdjustment
{
    LossAdjustmentInputs inputs;
    bool totalLoss = false;

    static StoredLossAdjustment read(qint32 transactionno);
};

} // namespace vesk
