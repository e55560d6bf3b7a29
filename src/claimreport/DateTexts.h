#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace vesk {

// Dates of a report as they are typed and shown: "dd/mm/yyyy", with " HH:mm" where a
// time of day is kept. Read explicitly, never through the locale.
namespace DateTexts {

// A stored date (ISO text) as shown: "05/03/2026", "05/03/2026 14:30" when it holds a time
// other than midnight; empty for Null or a text that is no stored date.
QString shown(const QVariant& stored);

// A typed date, "dd/mm/yyyy" or "dd/mm/yyyy HH:mm"; none for any other text.
std::optional<QDateTime> typed(const QString& text);

// The calendar day of a date cell's text, typed ("dd/mm/yyyy", with or without " HH:mm") or
// stored (ISO); its time of day is dropped. An invalid date for any other text.
QDate dayOf(const QString& text);

// The day and time of day of a date cell's text, typed or stored, midnight where it holds
// no time; none for any other text.
std::optional<QDateTime> momentOf(const QString& text);

// A stored date with its time of day, and whether it has one; none for Null or no date.
struct StoredDate
{
    QDateTime at;
    bool hasTime = false;
};
std::optional<StoredDate> fromStored(const QVariant& stored);
QString shown(const StoredDate& date);

} // namespace DateTexts

} // namespace vesk
