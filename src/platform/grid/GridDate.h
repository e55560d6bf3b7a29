#pragma once

#include <QDate>
#include <QString>

namespace vesk {

// A cell's date text: stored ISO ("2026-03-05", time part ignored) or shown "05/03/2026";
// an invalid date when the text is neither.
QDate parseGridDate(const QString& text);

// A date as a date column shows it: "dd/mm/yyyy" unless the column gives another format.
QString formatGridDate(const QDate& date, const QString& format = {});

} // namespace vesk
