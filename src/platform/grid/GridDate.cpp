#include "platform/grid/GridDate.h"

#include "platform/core/DateDigits.h"

#include <algorithm>

namespace vesk {

namespace {

bool allDigits(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QDate dayMonthYear(const QString& trimmed)
{
    if (const std::optional<QDate> digits = DateDigits::dayMonthYear(trimmed); digits && digits->isValid())
        return *digits;
    // Only a text with the formats' slashes can read as one.
    if (!trimmed.contains(u'/'))
        return {};
    const QDate date = QDate::fromString(trimmed, QStringLiteral("dd/MM/yyyy"));
    return date.isValid() ? date : QDate::fromString(trimmed, QStringLiteral("d/M/yyyy"));
}

} // namespace

QDate parseGridDate(const QString& text)
{
    const QString t = text.trimmed();
    if (const std::optional<QDate> digits = DateDigits::isoDate(QStringView(t).left(10)); digits && digits->isValid())
        return *digits;
    // Only a text with the format's dashes can read as one.
    const QDate date = t.left(10).contains(u'-') ? QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd")) : QDate();
    return date.isValid() ? date : dayMonthYear(t);
}

QDate parseTypedDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 8 && allDigits(t))
        return QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    return dayMonthYear(t);
}

QDate parseTypedDate(const QString& text, const QDate& shown)
{
    const QString t = text.trimmed();
    if (shown.isValid() && !t.isEmpty() && t.size() <= 2 && allDigits(t))
        return QDate(shown.year(), shown.month(), t.toInt());
    return parseTypedDate(t);
}

QString formatGridDate(const QDate& date, const QString& format)
{
    if (!date.isValid())
        return {};
    QString qtFormat = format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : format;
    // The program's formats spell the month "mm" as dates have no minutes here.
    qtFormat.replace(QLatin1String("mm"), QLatin1String("MM"));
    qtFormat.replace(QLatin1String("DD"), QLatin1String("dd"));
    qtFormat.replace(QLatin1String("YYYY"), QLatin1String("yyyy"));
    return date.toString(qtFormat);
}

} // namespace vesk
