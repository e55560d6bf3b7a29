#pragma once

#include <QList>
#include <QString>

namespace vesk {

// One heading of a report's narrative with its text as the window holds it.
struct NarrativeLine
{
    qint64 hedId = 0;
    QString heading;
    QString srno;
    QString text; // plain
    QString rtf;  // empty when the plain text is blank
    qint64 lineno = 0; // the stored line; 0 while it has none
};

// The narrative of the miscellaneous, engineering and fire reports: the headings of a kind
// (HeadingMaster) and a report's lines under them (MachEleTran).
namespace NarrativeStore {

// The kind's headings in their order, without texts.
QList<NarrativeLine> headings(const QString& kind);
// The report's stored lines (hedId, srno, texts and lineno).
QList<NarrativeLine> storedLines(qint32 transactionno);
// Writes the line of the report (a new one when it has no lineno) and returns its lineno.
// Inside the caller's transaction.
qint64 saveLine(qint32 transactionno, int policyCode, const NarrativeLine& line);
// The texts written under the heading in every report, for the zoom editor.
QString historySql();

} // namespace NarrativeStore

} // namespace vesk
