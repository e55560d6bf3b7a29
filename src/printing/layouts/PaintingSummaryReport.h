#pragma once

#include "platform/reportengine/Report.h"

namespace vesk {

// The painting and denting summary of a motor final report, from its stored summary lines;
// its document holds everything it prints, it has no handlers.
class PaintingSummaryReport : public report::Report
{
public:
    PaintingSummaryReport();
};

} // namespace vesk
