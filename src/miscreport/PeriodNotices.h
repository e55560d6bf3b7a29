#pragma once

#include <QDate>
#include <QStringList>

namespace vesk {

// The notices a print gives when the policy period and the date of the accident do not
// agree, in the order shown: the period starting after the accident, then the accident after
// the period's end. A missing date skips the notice that needs it.
namespace PeriodNotices {

QStringList of(const QDate& periodFrom, const QDate& periodTo, const QDate& accident);

} // namespace PeriodNotices

} // namespace vesk
