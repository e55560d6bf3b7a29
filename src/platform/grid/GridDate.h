#pragma once

#include <QDate>
#include <QString>

namespace vesk {

// A cell's date text: stored ISO ("2026-03-05", time part ignored) or shown "05/03/2026";
// an invalid date when the text is neither.
QDate parseGridDate(const QString& text);

// A date as typed: "dd/mm/yyyy" (one-digit day and month too), or its eight digits without
// the slashes, "ddmmyyyy"; an invalid date for any other text or an impossible date.
QDate parseTypedDate(const QString& text);
// The same in a box that shows a date: a day alone ("23", "5") is that day of the shown
// date's month, as a date picker's day is typed over.
QDate parseTypedDate(const QString& text, const QDate& shown);

// A date as a date column shows it: "dd/mm/yyyy" unless the column gives another format.
QString formatGridDate(const QDate& date, const QString& format = {});

} // namespace vesk
