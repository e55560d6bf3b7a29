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

// The day a text typed in a date's form names when there is no such day, as "dd/mm/yyyy":
// "31022026", "31/02/2026", or "31" in a box showing a February; empty for a text of another
// form and for a day that exists.
QString missingTypedDay(const QString& text, const QDate& shown = {});

// The one refusal of a text typed as a date: a day that does not exist is named as such,
// any other text is told the form. The field, when given, is named first.
QString typedDateRefusal(const QString& typed, const QDate& shown, const QString& field = {});

// A date as a date column shows it: "dd/mm/yyyy" unless the column gives another format.
QString formatGridDate(const QDate& date, const QString& format = {});

} // namespace vesk
