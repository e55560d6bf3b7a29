#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace vesk {

namespace report {
class ReportViewer;
}
class CommandControl;

// What both preview windows do with the viewer in front.
namespace PreviewActions {

// The system print dialog on the window's printer, then the pages chosen.
void printReport(report::ReportViewer& viewer, QPrinter& printer, QWidget* parent);
// The page set-up of the window's printer; the viewer redraws afterwards.
void pageSetup(report::ReportViewer& viewer, QPrinter& printer, QWidget* parent);
// The name an export proposes: the report's number text and the layout's name ("MF-4-2026
// Irdafinal"), a character no file name may hold made "-"; the layout alone for a printout
// of no report.
QString exportName(const QString& reportText, const QString& layout);
// The same for the report of a transaction number (0: none) and the layout the viewer shows.
QString exportName(qint32 transactionno, const report::ReportViewer& viewer);
// "Save As" proposing the name, in the folder PDF files were last exported to; a cancelled
// dialog writes nothing.
void exportToPdf(report::ReportViewer& viewer, const QString& name, QWidget* parent);
// Flips the "Photo Attach" box, PhotoAttachOn follows it, the viewer redraws.
void togglePhotoAttach(CommandControl& box, report::ReportViewer& viewer);

} // namespace PreviewActions

} // namespace vesk
