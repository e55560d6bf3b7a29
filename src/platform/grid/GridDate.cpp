/*
 * Reads stored and typed date texts into QDate, words the refusal of those that fail, and writes
 * dates back as text. Stored text is tried as ISO first and then as day, month, year; typed text
 * as eight digits, then as day, month, year, and beside a shown date also as a day alone. Failure
 * is an invalid QDate, not an error. missingTypedDay() takes the same typed forms apart again for
 * the message, so a form added to parseTypedDate() has to be added there too.
 */
#include "platform/grid/GridDate.h"

#include "platform/core/DateDigits.h"

#include <QStringList>

#include <algorithm>

namespace vesk {

namespace {

// Takes ASCII digits only, unlike QChar::isDigit. It is true for an empty text, so callers check
// the length as well.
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
    // The first format needs two-digit days and months; the second takes "5/3/2026".
    const QDate date = QDate::fromString(trimmed, QStringLiteral("dd/MM/yyyy"));
    return date.isValid() ? date : QDate::fromString(trimmed, QStringLiteral("d/M/yyyy"));
}

} // namespace

QDate parseGridDate(const QString& text)
{
    const QString t = text.trimmed();
    // The first ten characters are the date, so "2026-03-05 14:30" loses its time here.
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
    // Beside 5 March 2026, "23" gives 23 March 2026. "31" beside a February gives an invalid date
    // and does not run on into March.
    if (shown.isValid() && !t.isEmpty() && t.size() <= 2 && allDigits(t))
        return QDate(shown.year(), shown.month(), t.toInt());
    return parseTypedDate(t);
}

QString missingTypedDay(const QString& text, const QDate& shown)
{
    const QString t = text.trimmed();
    int day = 0;
    int month = 0;
    int year = 0;
    if (t.size() == 8 && allDigits(t)) {
        day = t.left(2).toInt();
        month = t.mid(2, 2).toInt();
        year = t.right(4).toInt();
    } else if (shown.isValid() && !t.isEmpty() && t.size() <= 2 && allDigits(t)) {
        day = t.toInt();
        month = shown.month();
        year = shown.year();
    } else {
        const QStringList parts = t.split(u'/');
        // The length limits keep out empty parts, as in "1//2026", and numbers too long for
        // toInt().
        if (parts.size() != 3 || parts.at(0).isEmpty() || parts.at(0).size() > 2 || parts.at(1).isEmpty() ||
            parts.at(1).size() > 2 || parts.at(2).size() != 4 ||
            !std::all_of(parts.cbegin(), parts.cend(), [](const QString& p) { return allDigits(p); }))
            return {};
        day = parts.at(0).toInt();
        month = parts.at(1).toInt();
        year = parts.at(2).toInt();
    }
    // "31/02/2026" passes the form check and fails here, so it is returned as the missing day;
    // "28/02/2026" exists and gives an empty text.
    if (QDate(year, month, day).isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

QString typedDateRefusal(const QString& typed, const QDate& shown, const QString& field)
{
    const QString t = typed.trimmed();
    const QString missing = missingTypedDay(t, shown);
    const QString why = missing.isEmpty() ? QStringLiteral("it is not a date; type it as dd/mm/yyyy")
                                          : QStringLiteral("%1 does not exist").arg(missing);
    if (field.isEmpty())
        return missing.isEmpty() ? QStringLiteral("\"%1\" is not a date; type it as dd/mm/yyyy.").arg(t)
                                 : QStringLiteral("\"%1\" is not a date: %2.").arg(t, why);
    // Passing the texts in one arg() call replaces the places in a single pass, so a "%2" within
    // the field or the typed text stays as it is.
    return QStringLiteral("\"%1\" cannot hold \"%2\": %3.").arg(field, t, why);
}

QString formatGridDate(const QDate& date, const QString& format)
{
    if (!date.isValid())
        return {};
    QString qtFormat = format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : format;
    // The program's formats spell the month "mm" as dates have no minutes here.
    qtFormat.replace(QLatin1String("mm"), QLatin1String("MM"));
    // QDate::toString() knows day and year only in small letters: "DD-mm-YYYY" becomes
    // "dd-MM-yyyy".
    qtFormat.replace(QLatin1String("DD"), QLatin1String("dd"));
    qtFormat.replace(QLatin1String("YYYY"), QLatin1String("yyyy"));
    return date.toString(qtFormat);
}

} // namespace vesk
