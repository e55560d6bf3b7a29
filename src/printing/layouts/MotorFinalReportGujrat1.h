#pragma once

#include "printing/layouts/MotorFinalLayout.h"

namespace vesk {

// The Gujarat final report: its own numbering, the particulars as numbered lines of the main
// report, the insured's name and address as the report header's pair, the loss section
// Section9 and the photographs in Section41, loaded with the file test only.
class MotorFinalReportGujrat1 : public MotorFinalLayout
{
public:
    MotorFinalReportGujrat1();
};

} // namespace vesk
