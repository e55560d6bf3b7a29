#pragma once

#include "printing/layouts/BillLayout.h"

namespace vesk {

// The motor valuation letter: each item's two values side by side, or the first across both
// halves when there is no second, and the total valuation in figures and words.
class MotorValu : public BillLayout
{
public:
    MotorValu();
};

} // namespace vesk
