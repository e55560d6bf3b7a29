#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace vesk {

// The metal depreciation percent of a vehicle of this age on the day of the accident, in
// whole days (accident date less registration date): 0 up to 183 days (and for a negative
// age), then 5, 10, 15, 25, 35, 40 and, from 3650 days on, 50.
int MetalDepByAge(qint64 ageDays);

// A vehicle's age in days on the day of the accident: the difference of the two dates with
// the time of day as the fraction, rounded to the nearest day and a half day to the even
// one (183.5 days count as 184, 184.5 as 184). Read as the dates stand, in no time zone.
qint64 vehicleAgeDays(const QDateTime& accident, const QDateTime& registration);

} // namespace vesk
