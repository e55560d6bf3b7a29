/*
 * Reads dates and times by matching the whole text against a shape and then taking the numbers out
 * by position. shaped must come first, since number checks neither bounds nor digits. Ranges are
 * left to QDate and QTime, so "2023-02-30" gives an invalid date while "2023-2-3" gives nullopt.
 */
#include "platform/core/DateDigits.h"

namespace vesk::DateDigits {

namespace {

// The text's shape: 'd' a digit, any other character itself.
bool shaped(QStringView text, QStringView shape)
{
    if (text.size() != shape.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Only ASCII digits pass, because number subtracts '0' from the code unit.
        if (shape[i] == u'd' ? (c < u'0' || c > u'9') : c != shape[i].unicode())
            return false;
    }
    return true;
}

int number(QStringView text, qsizetype at, qsizetype digits)
{
    int n = 0;
    for (qsizetype i = at; i < at + digits; ++i)
        n = n * 10 + (text[i].unicode() - u'0');
    return n;
}

} // namespace

std::optional<QDate> isoDate(QStringView text)
{
    if (!shaped(text, u"dddd-dd-dd"))
        return std::nullopt;
    return QDate(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2));
}

std::optional<QDate> dayMonthYear(QStringView text)
{
    if (!shaped(text, u"dd/dd/dddd"))
        return std::nullopt;
    // For "15/03/2024" the year is read at 6, the month at 3 and the day at 0.
    return QDate(number(text, 6, 4), number(text, 3, 2), number(text, 0, 2));
}

std::optional<QTime> hoursMinutes(QStringView text)
{
    if (!shaped(text, u"dd:dd"))
        return std::nullopt;
    return QTime(number(text, 0, 2), number(text, 3, 2));
}

std::optional<QTime> hoursMinutesSeconds(QStringView text)
{
    if (!shaped(text, u"dd:dd:dd"))
        return std::nullopt;
    return QTime(number(text, 0, 2), number(text, 3, 2), number(text, 6, 2));
}

} // namespace vesk::DateDigits
