/*
 * Brings the double arguments of formula functions down to whole numbers in a stated range;
 * dateParts runs the three parts of a date through wholeArgument in turn.
 */
#include "platform/reportengine/FormulaArgument.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportErrors.h"

#include <cmath>

namespace vesk::report {

int wholeArgument(const QString& function, const char* argument, double value, int lo, int hi)
{
    // The fraction goes before the range test, so a month of 12.9 passes as 12 while 0.5 becomes 0
    // and is refused.
    const double whole = std::trunc(value);
    if (!(whole >= lo && whole <= hi)) // also true for NaN
        throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("%1: the %2 %3 is outside %4 to %5")
                                                          .arg(function, QLatin1String(argument),
                                                               QString::number(value, 'g', 17))
                                                          .arg(lo)
                                                          .arg(hi));
    // The cast is defined only because the test above has already turned away NaN, infinities and
    // anything beyond lo..hi.
    return int(whole);
}

DateParts dateParts(double year, double month, double day)
{
    const QString date = QStringLiteral("Date");
    return {wholeArgument(date, "year", year, MinYear, MaxYear), wholeArgument(date, "month", month, 1, 12),
            wholeArgument(date, "day", day, 1, 31)};
}

} // namespace vesk::report
