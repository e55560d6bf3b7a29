#pragma once

#include <QtGlobal>

namespace vesk {

// The metal depreciation percent of a vehicle of this age on the day of the accident, in
// whole days (accident date less registration date): 0 up to 183 days (and for a negative
// age), then 5, 10, 15, 25, 35, 40 and, from 3650 days on, 50.
int MetalDepByAge(qint64 ageDays);

} // namespace vesk
