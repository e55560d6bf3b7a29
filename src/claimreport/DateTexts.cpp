/*
 * Converts report dates between stored values, shown text and typed text. Moments are built in UTC
 * from the bare day and clock time, so no time zone or daylight change can shift them. The lenient
 * readers, dayOf and momentOf, try the typed form first and then fall back to the stored or grid
 * form.
 */
#include "claimreport/DateTexts.h"

#include "platform/core/DateDigits.h"
#include "platform/db/DbValue.h"
#include "platform/grid/GridDate.h"

namespace vesk::DateTexts {

std::optional<StoredDate> fromStored(const QVariant& stored)
{
    // Read and shown as it stands, the same in every time zone.
    const std::optional<StoredMoment> moment = momentFromStored(stored);
    if (!moment)
        return std::nullopt;
    // Midnight stands for "no time", so a stored 00:00 is later shown as the day alone.
    return StoredDate{QDateTime(moment->date, moment->time, Qt::UTC), moment->time != QTime(0, 0)};
}

QString shown(const StoredDate& date)
{
    return date.at.toString(date.hasTime ? QStringLiteral("dd/MM/yyyy HH:mm") : QStringLiteral("dd/MM/yyyy"));
}

QString shown(const QVariant& stored)
{
    const std::optional<StoredDate> date = fromStored(stored);
    return date ? shown(*date) : QString();
}

std::optional<QDateTime> typed(const QString& text)
{
    // Read as typed, the same in every time zone.
    const QString t = text.trimmed();
    const std::optional<QDate> day = DateDigits::dayMonthYear(QStringView(t).left(10));
    // A day that was read but does not exist ends here as none and is not tried again below.
    if (day && t.size() == 10)
        return day->isValid() ? std::optional<QDateTime>(QDateTime(*day, QTime(0, 0), Qt::UTC)) : std::nullopt;
    // For "05/03/2026 14:30" the first 10 characters are the day, position 10 must be the blank,
    // and "14:30" starts at 11.
    if (day && t.size() == 16 && t.at(10) == u' ') {
        const std::optional<QTime> time = DateDigits::hoursMinutes(QStringView(t).mid(11));
        if (time)
            return day->isValid() && time->isValid()
                       ? std::optional<QDateTime>(QDateTime(*day, *time, Qt::UTC))
                       : std::nullopt;
    }
    if (!t.contains(u'/'))
        return std::nullopt; // neither format can read it
    const QDate date = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (date.isValid())
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    const QDateTime at = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm"));
    // The parsed value is in local time; its day and clock time are taken over unchanged into a
    // UTC moment.
    if (at.isValid())
        return QDateTime(at.date(), at.time(), Qt::UTC);
    return std::nullopt;
}

QDate dayOf(const QString& text)
{
    if (const std::optional<QDateTime> at = typed(text))
        return at->date();
    return parseGridDate(text);
}

std::optional<QDateTime> momentOf(const QString& text)
{
    if (std::optional<QDateTime> at = typed(text))
        return at;
    if (const std::optional<StoredDate> stored = fromStored(text))
        return stored->at;
    const QDate day = parseGridDate(text);
    return day.isValid() ? std::optional<QDateTime>(QDateTime(day, QTime(0, 0), Qt::UTC)) : std::nullopt;
}

} // namespace vesk::DateTexts
