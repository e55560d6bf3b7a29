#pragma once

#include <QtGlobal>

namespace vesk::test {

// A saved re-inspection report (transaction 501) of a repaired car with that many parts
// examined, the second of them without its salvage, and its firm's letterhead.
inline constexpr qint32 ReinspectionTransactionno = 501;
void addReinspectionReport(int parts);

} // namespace vesk::test
