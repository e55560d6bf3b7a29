#pragma once

#include "platform/reportengine/Report.h"

namespace vesk {

// The printed investigation report; its photographs print while the preview's
// "Photo Attach" box is ticked, a photograph whose file is gone leaving out its row.
class Investigationreport : public report::Report
{
public:
    Investigationreport();
};

} // namespace vesk
