#pragma once

#include "platform/reportengine/Report.h"

namespace vesk {

// The theft opinion, a letter to the insurer on the letterhead: the particulars of the vehicle
// and of the theft, the opinion on the market value with the amount, the remarks, the
// signature and, on request, the photographs.
class TheftOpinReport : public report::Report
{
public:
    TheftOpinReport();
};

} // namespace vesk
