#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariant>

namespace vesk {

// Dates are stored as ISO text: "yyyy-MM-dd", with " HH:mm:ss" where a time is kept.
QString storedDate(const QDate& date);
QString storedDateTime(const QDateTime& dateTime);

// The date part of a stored value; an invalid QDate for NULL or unreadable text.
QDate dateFromStored(const QVariant& value);
QDateTime dateTimeFromStored(const QVariant& value);

// A stored Yes/No value: non-zero (or "True") is true.
bool boolFromStored(const QVariant& value);

} // namespace vesk
