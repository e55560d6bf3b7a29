#include "claimreport/DateTexts.h"

#include "platform/db/DbValue.h"
#include "platform/grid/GridDate.h"

namespace vesk::DateTexts {

std::optional<StoredDate> fromStored(const QVariant& stored)
{
    const QDateTime at = dateTimeFromStored(stored);
    if (!at.isValid())
        return std::nullopt;
    return StoredDate{at, at.time() != QTime(0, 0)};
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
    const QString t = text.trimmed();
    const QDate date = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (date.isValid())
        return QDateTime(date, QTime(0, 0));
    const QDateTime at = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (at.isValid())
        return at;
    return std::nullopt;
}

QDate dayOf(const QString& text)
{
    if (const std::optional<QDateTime> at = typed(text))
        return at->date();
    return parseGridDate(text);
}

} // namespace vesk::DateTexts
