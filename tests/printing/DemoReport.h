#pragma once

#include "platform/reportengine/Report.h"

namespace vesk {

// The demonstration survey report: letterhead, particulars with the insured and address
// pair, the loss assessment with its amount in words, and the photographs on request.
class DemoReport : public report::Report
{
public:
    DemoReport();

    bool IsLossHide = false;

private:
    void Section3_Format();
    void Section20_Format();
    void Section21_Format();
    void Subreport4_Section10_Format();
};

} // namespace vesk
