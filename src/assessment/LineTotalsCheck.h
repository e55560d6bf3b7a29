#pragma once

#include "assessment/AssessmentLine.h"

namespace vesk {

// The report totals an assessment line adds to (the estimate and the assessed amount, kept
// in 32-bit whole-number fields), checked before the line is stored.
namespace LineTotalsCheck {

// The most a report total holds.
inline constexpr double MostTotal = 2147483647.0;

// Refuses (6) the line when, with the report's other stored lines (main sheet and addendum),
// its estimate or its assessed amounts with their taxes would take a total past MostTotal,
// the message naming the line and the limit.
void check(qint32 transactionno, const AssessmentLine& line);

} // namespace LineTotalsCheck
} // namespace vesk
