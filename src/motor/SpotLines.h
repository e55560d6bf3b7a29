#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace vesk {

// The damage lines of a spot report (SpotSheet3) and the rules of their grid that need no
// window: serial numbers, the heading list, the stock sentences of a heading.
namespace SpotLines {

// One line as its grid row holds it: texts as shown, the rich description, the record id.
struct Line
{
    QString srno;
    QString heading;
    QString description;    // plain text
    QString headingNumber;  // SpotMaster1.HeadingNumber as text; empty when none
    QString descriptionRtf; // empty until the row is edited or loaded from a stored line
    qint64 trnauto = 0;     // 0 while the line has no record
};

struct Heading
{
    qint64 number = 0;
    QString text;
};

// The message of a store refused while the report has not been saved.
inline const QString NotSavedText = QStringLiteral("Please Save Spot Sheet 1 ");
inline const QString NotSavedTitle = QStringLiteral("Save Cancel");
inline const QString DeleteQuestion = QStringLiteral("Are you sure do you want to delete this record ?");

// The stored lines of a report, in SRNO order.
QList<Line> stored(qint32 transactionno);
// Every heading of the master, in HeadingNumber order.
QList<Heading> headings();
// The drop-down list of the heading column: editable, each heading keyed by its number.
QString headingList(const QList<Heading>& headings);
// The rows of a grid without stored lines: one per heading, numbered from 1.
QList<Line> headingRows(const QList<Heading>& headings);

// Stores the line under the report and answers its record id: a line without an id, or
// whose record is gone, becomes a new record. The serial number and heading number are
// the numbers their texts begin with (0 for none); a heading longer than its field is
// refused (3163) before anything is written. Runs inside the caller's transaction.
qint64 store(qint32 transactionno, const Line& line);
void remove(qint64 trnauto);

// Merges lines taken from another report into the rows of a damages grid, in their order:
// a line goes into the first row whose heading equals its own exactly (letter case counts),
// else into a new row at the end; a row taken gets the line's texts and numbers and keeps
// its own record id. Answers the indexes of the rows taken, each once, in rising order.
QList<int> merge(QList<Line>& rows, const QList<Line>& lines);

// The serial number of a row inserted below a row numbered `above`: its leading number + 1.
QString nextSrno(const QString& above);
// The non-blank stock sentences of a heading, as stored, each followed by CR LF.
QString stockSentences(qint64 headingNumber);

// The zoom editor's history of a description: earlier descriptions under the same heading.
inline const QString DescriptionZoomSql =
    QStringLiteral("SELECT SpotSheet3.Description, SpotSheet3.DescriptionRTF FROM SpotSheet3 WHERE SpotSheet3.Heading = ?");
// The history of the heading text: the heading texts of every spot report.
inline const QString HeadingZoomSql =
    QStringLiteral("SELECT SpotFinalRegister.FinalSpotHed  FROM SpotFinalRegister INNER JOIN SpotSheet2 ON "
                   "SpotFinalRegister.Transactionno = SpotSheet2.Transactionno; ");

} // namespace SpotLines
} // namespace vesk
