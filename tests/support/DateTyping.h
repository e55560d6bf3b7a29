#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace vesk::test {

// Types into a date box as a person does: a click into its middle (its window active), the
// keys, then Tab to leave it; a refusal is said before it returns.
void typeDate(QWidget& box, const QString& keys);
// A refused text is back in its box, selected: the date typed over it ("dd/mm/yyyy", nothing
// for an invalid one), then Tab.
void typeDateAgain(QWidget& box, const QDate& date);

// The typed dates every date box is tried with, as a test's data: the columns "keys", "date"
// (what the box then holds) and "messages" (how many it showed). A date with and one without
// the slashes are taken; an impossible one is refused once and leaves the date before, to be
// typed again (typeDateAgain).
void typedDateRows(const QDate& before);

} // namespace vesk::test
