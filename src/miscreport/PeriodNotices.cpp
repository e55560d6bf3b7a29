/*
 * Compares the accident date with both ends of the policy period and returns the messages to show,
 * an empty list when there is nothing to report.
 */
#include "miscreport/PeriodNotices.h"

namespace vesk::PeriodNotices {

namespace {

QString noticeDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QStringList of(const QDate& periodFrom, const QDate& periodTo, const QDate& accident)
{
    QStringList notices;
    if (!accident.isValid())
        return notices;
    // The comparison is strict, as is the one below: for 01/04/2020 to 31/03/2021 an accident on
    // either end day gives no notice.
    if (periodFrom.isValid() && periodFrom > accident)
        notices << QStringLiteral("Please Confirm The Perid of policy From date is not grater then Date of accidenet ")
                       + QStringLiteral("\n\n") + QStringLiteral("Perid From Date Is ") + noticeDate(periodFrom)
                       + u'\n' + QStringLiteral("Date of accident Is ") + noticeDate(accident) + u'\n';
    // An invalid QDate sorts before valid ones, so without the isValid test a missing end date
    // would look passed.
    if (periodTo.isValid() && accident > periodTo)
        notices << QStringLiteral("Policy Not Valid Please Check The Period and Date and time of accident not match ")
                       + QStringLiteral("\n\n") + QStringLiteral("Perid To Date Is ") + noticeDate(periodTo) + u'\n'
                       + QStringLiteral("Date of accident Is ") + noticeDate(accident) + u'\n';
    return notices;
}

} // namespace vesk::PeriodNotices
