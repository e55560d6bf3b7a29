#pragma once

#include <QString>

namespace vesk::report {

// The ranges the formula functions accept.
inline constexpr int MinYear = 1;
inline constexpr int MaxYear = 9999;
inline constexpr int MaxDecimals = 15; // ToText's decimals, Round's digits either way

// An argument of a formula function as a whole number within lo..hi, its fraction dropped.
// One outside the range, not a number or infinite raises error 5:
// "Date: the month 13 is outside 1 to 12".
int wholeArgument(const QString& function, const char* argument, double value, int lo, int hi);

struct DateParts
{
    int year = 0;
    int month = 0;
    int day = 0;
};

// The parts of Date(year, month, day), each checked as wholeArgument does.
DateParts dateParts(double year, double month, double day);

} // namespace vesk::report
