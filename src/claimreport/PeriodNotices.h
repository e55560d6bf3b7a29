#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace vesk {

// The notices a print gives when the policy period and the date of the accident do not
// agree, in the order shown: the period starting after the accident, then the accident after
// the period's end. A missing date skips the notice that needs it. Each report kind words the
// notices its own way.
namespace PeriodNotices {

// One notice's words: its heading, then the caption before the period's date and the one
// before the date of the accident.
struct Notice
{
    QString heading;
    QString dateCaption;
    QString accidentCaption;
};

struct Texts
{
    Notice startsLater;  // the period starting after the accident
    Notice endedEarlier; // the accident after the period's end
};

QStringList of(const QDate& periodFrom, const QDate& periodTo, const QDate& accident, const Texts& texts);

} // namespace PeriodNotices

} // namespace vesk
