#pragma once

#include <QDate>

namespace vesk {

// The last day of a policy period that starts on the date: one year after the start, less
// one day. A period from 29 February runs to 28 February; one that takes in a leap day
// ends on 29 February (01/03/2027 to 29/02/2028). An invalid start gives an invalid date.
QDate PolicyPeriodEnd(const QDate& start);

} // namespace vesk
