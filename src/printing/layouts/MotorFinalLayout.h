#pragma once

#include "platform/reportengine/Report.h"

namespace vesk {

// What every final motor layout shares with the print preparation: whether the loss-basis
// section prints.
class MotorFinalLayout : public report::Report
{
public:
    using Report::Report;

    bool IsLossHide = false;
};

} // namespace vesk
