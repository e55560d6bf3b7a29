#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <optional>

namespace vesk {

// Dates are stored as ISO text: "yyyy-MM-dd", with " HH:mm:ss" where a time is kept.
QString storedDate(const QDate& date);
QString storedDateTime(const QDateTime& dateTime);

// The date part of a stored value; an invalid QDate for NULL or unreadable text.
QDate dateFromStored(const QVariant& value);
QDateTime dateTimeFromStored(const QVariant& value);

// The day and time of day of a stored value, read as dateTimeFromStored reads them but
// without a time zone: midnight for a date without a readable time; nothing for Null or
// a value that holds no date.
struct StoredMoment
{
    QDate date;
    QTime time;
};
std::optional<StoredMoment> momentFromStored(const QVariant& value);
// The stored text of a moment: "yyyy-MM-dd HH:mm:ss".
QString storedDateTime(const StoredMoment& moment);

// The value as a whole number when it is one exactly: a value of an integer type or a
// text of digits; nothing otherwise (doubles included, which are not exact past 2^53).
std::optional<qlonglong> exactWholeNumber(const QVariant& value);

// A stored value as a text: Null as an empty text, a number as its plain digits (never in
// exponent form: "600000", not "6e+05").
QString storedText(const QVariant& value);

// A stored Yes/No value: non-zero (or "True") is true.
bool boolFromStored(const QVariant& value);

} // namespace vesk
