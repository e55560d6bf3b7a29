#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace vesk::test {

// Types into a date box as a person does: a click into its middle (its window active), the
// keys, then Tab to leave it.
void typeDate(QWidget& box, const QString& keys);

// The typed dates every date box is tried with, as a test's data: the columns "keys", "date"
// (what the box then holds) and "messages" (how many it showed). A date with and one without
// the slashes are taken; an impossible one is refused once and leaves the date before.
void typedDateRows(const QDate& before);

} // namespace vesk::test
