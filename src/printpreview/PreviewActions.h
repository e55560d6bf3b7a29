#pragma once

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
// "Save As" proposing "Untitled.pdf"; a cancelled dialog writes nothing.
void exportToPdf(report::ReportViewer& viewer, QWidget* parent);
// Flips the "Photo Attach" box, PhotoAttachOn follows it, the viewer redraws.
void togglePhotoAttach(CommandControl& box, report::ReportViewer& viewer);

} // namespace PreviewActions

} // namespace vesk
