#include "claimreport/PolicyPeriod.h"

namespace vesk {

QDate PolicyPeriodEnd(const QDate& start)
{
    if (!start.isValid())
        return {};
    QDate anniversary(start.year() + 1, start.month(), start.day());
    if (!anniversary.isValid()) // 29 February: the year is over when 1 March begins
        anniversary = QDate(start.year() + 1, 3, 1);
    return anniversary.addDays(-1);
}

} // namespace vesk
