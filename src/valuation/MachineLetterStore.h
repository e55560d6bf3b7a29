#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace vesk {

// A machinery valuation letter: its header (ValuationMain) and item lines (ValuationMachinTran).
namespace MachineLetterStore {

struct Letter
{
    qint32 id = 0; // ValuationID; 0 while the letter is not stored
    QString reportLeft;
    QString reportNo;
    QString fors;
    QDate reportDate;
    QString valutaerName;
    QString valutaerAdd1;
    QString instruction; // RTF
    QString remark;      // RTF
    QString froms;
    QString fromsAddress;
};

struct Line
{
    qint64 trid = 0; // 0 while the line is not stored
    QString srno;
    QString description;    // the particular's plain text
    QString descriptionRtf; // the same as RTF
    QString qty;
    QString amount;
};

// Why a save is refused, tested in this order.
enum class Refusal { None, NoToName, NoForName };
Refusal saveRefusal(const Letter& letter);
inline const QString NoToNameText = QStringLiteral(" Please Select To Name ! ");
inline const QString NoForNameText = QStringLiteral(" Please Enter For Name ! ");

// A line is stored only with a particular.
bool isStored(const Line& line);

// The proposals of a new letter: its id and report number, each the highest stored plus one.
qint32 nextValuationId();
int nextReportNo();

std::optional<Letter> load(qint32 id);
// The letter's lines in the order they were first stored.
QList<Line> lines(qint32 id);

struct Saved
{
    qint32 id = 0;
    QList<qint64> trids; // per given line: its key, 0 for a line without a particular
};
// Stores the header (a letter without an id is added under the next free id) and every line
// that has a particular, all in one transaction; nothing is stored when any of it fails.
Saved save(const Letter& letter, const QList<Line>& lines);
// Stores one line of a stored letter; returns its key (0 when the line has no particular).
qint64 saveLine(qint32 id, const Line& line);
void deleteLine(qint64 trid);

// The sum of the letter's stored amounts, and that sum as the window and print show it.
qint64 total(qint32 id);
QString totalText(qint64 total);

} // namespace MachineLetterStore
} // namespace vesk
