#pragma once

#include <QString>

class QMdiArea;

namespace vesk {

class ReportWindow;

// Opening report windows: a new window for every report, shown as a child window of the
// main window's area, several at once if the user likes.
namespace ReportOpening {

// Sets CurPolicyCode to the first report heading of the kind; keeps it when the kind has
// none. Whether one was found.
bool Set_PolicyCode(const QString& kind);

// Opens a window of the kind on the report idno (0 or less: a new report). Returns the
// window, or null when nothing was opened: an unknown code; a kind without a window, or
// a new report of a kind without a heading, with a message saying why. A failed load of
// the window raises its error here, and the window is gone.
ReportWindow* SurveyRepor(QMdiArea& area, const QString& Sutyp, qint32 idno);

// Opens the saved report Tranno as the kind of ReportTypeNo; null for numbers of no kind.
ReportWindow* Show_report(QMdiArea& area, qint32 Tranno);

// The message for a kind whose window this version does not have; empty when it has one.
QString missingWindowMessage(const QString& kind);

} // namespace ReportOpening

} // namespace vesk
