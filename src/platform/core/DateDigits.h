#pragma once

#include <QDate>
#include <QStringView>
#include <QTime>
#include <optional>

namespace vesk {

// Dates and times in their fixed two- and four-digit forms, read from the digits alone: the
// same day or time QDate/QTime::fromString reads from such a text with the same format, without
// the time zone those consult. Nothing for a text of any other shape, which the caller reads as
// before; an invalid date or time for the right shape with no such day or time.
namespace DateDigits {

std::optional<QDate> isoDate(QStringView text);     // "yyyy-MM-dd"
std::optional<QDate> dayMonthYear(QStringView text); // "dd/MM/yyyy"
std::optional<QTime> hoursMinutes(QStringView text); // "HH:mm"
std::optional<QTime> hoursMinutesSeconds(QStringView text); // "HH:mm:ss"

} // namespace DateDigits
} // namespace vesk
