/*
 * Compares the accident date with both ends of a policy period and returns the matching texts,
 * built from the caller's wording; showing them is left to the caller.
 */
#include "claimreport/PeriodNotices.h"

namespace vesk::PeriodNotices {

namespace {

QString text(const Notice& notice, const QDate& date, const QDate& accident)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    return notice.heading + QStringLiteral("\n\n") + notice.dateCaption + date.toString(format) + u'\n'
           + notice.accidentCaption + accident.toString(format) + u'\n';
}

} // namespace

QStringList of(const QDate& periodFrom, const QDate& periodTo, const QDate& accident, const Texts& texts)
{
    QStringList notices;
    if (!accident.isValid())
        return notices;
    // Both comparisons are strict: an accident on the first or the last day of the period gives no
    // notice.
    if (periodFrom.isValid() && periodFrom > accident)
        notices << text(texts.startsLater, periodFrom, accident);
    if (periodTo.isValid() && accident > periodTo)
        notices << text(texts.endedEarlier, periodTo, accident);
    return notices;
}

} // namespace vesk::PeriodNotices
