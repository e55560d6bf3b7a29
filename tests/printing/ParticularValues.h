#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace vesk::test {

// A first-page row of a motor report as a fixture fills it: the table and field of its
// definition row, what the report stores and what a print shows of it.
struct ParticularValue
{
    QString table;
    QString field;
    QVariant stored;
    QString printed;
};

// A value for every stored first-page row of a final report (pages SF1 and FP2) and of a
// spot report (SF1 and SP2); the rows the assessment totals fill are left to the totals.
QList<ParticularValue> finalParticulars();
QList<ParticularValue> spotParticulars();
// The end remark and enclosures the report fixtures store, as they print.
QList<ParticularValue> finalEndRemarks();
QList<ParticularValue> spotEndRemarks();

// Writes the values into the report's rows, which exist already; the insurer, its office and
// the model (no stored value here) are keys the fixture has stored with its masters.
void storeParticulars(qint32 transactionno, const QList<ParticularValue>& values);

// The stored rows of the pages (SpotFinalMaster) that the values leave without one, as
// "Table.Field".
QStringList rowsWithoutValue(const QStringList& pages, const QList<ParticularValue>& values);

// What is wrong with how a print's text shows the values: each printed text should appear
// exactly once as a whole (not inside a longer word), white space aside; the fields of
// "alsoElsewhere" ("Table.Field") may appear more often. One line per fault, empty when none.
QStringList printedOnceFaults(const QString& text, const QList<ParticularValue>& values,
                              const QStringList& alsoElsewhere = {});

// The names of the layout lists ("... Format1", "Classic 5", "HUB System Report", ...) that
// a print's text holds.
QStringList layoutNamesIn(const QString& text);

// The lines of a print's text that end in a separator left without what it joins (" to"
// other than "up to", a comma after a figure, " -").
QStringList straySeparators(const QString& text);
// What a page of the whole report must not show: a value printed other than once, a layout's
// own name, a stray separator.
QStringList pageFaults(const QString& text, const QList<ParticularValue>& values, const QStringList& alsoElsewhere);

// Empties the report's policy period, registration and licence dates.
void clearPeriods(qint32 transactionno);

} // namespace vesk::test
