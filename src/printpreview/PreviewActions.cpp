/*
 * Carries out the print, page set-up, export and photograph commands on a report viewer handed in
 * by the caller. Commands that change what is shown end by refreshing the viewer, while printing
 * refreshes first and then takes its pages. The export name is put together separately, so a
 * caller asks exportName for it and passes the result to exportToPdf.
 */
#include "printpreview/PreviewActions.h"

#include "common/AppState.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/ui/CommonDialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace vesk::PreviewActions {

void printReport(report::ReportViewer& viewer, QPrinter& printer, QWidget* parent)
{
    // With no report loaded the dialog is not even shown.
    if (!viewer.reportSource())
        return;
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Refreshed before pages() is read, so the pages printed are newly made and follow the
    // settings just accepted in the dialog.
    viewer.refreshReport();
    // The printer's page numbers are passed on only when a page range was chosen, for example 2
    // and 5; otherwise both limits go as 0.
    const bool range = printer.printRange() == QPrinter::PageRange;
    report::printPages(viewer.pages(), printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
}

void pageSetup(report::ReportViewer& viewer, QPrinter& printer, QWidget* parent)
{
    QPageSetupDialog dialog(&printer, parent);
    // The answer is not looked at: the viewer is refreshed after a cancelled dialog too.
    dialog.exec();
    viewer.refreshReport();
}

QString exportName(const QString& reportText, const QString& layout)
{
    QString name = reportText.trimmed();
    if (!layout.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + layout;
    static const QString notInNames = QStringLiteral("\\/:*?\"<>|");
    // Replaced one for one, so the name keeps its length: "A/B:C" becomes "A-B-C". Control
    // characters below 32 are replaced as well.
    for (QChar& c : name)
        if (notInNames.contains(c) || c.unicode() < 32)
            c = u'-';
    // Reached when there is neither a report number nor a layout name.
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

QString exportName(qint32 transactionno, const report::ReportViewer& viewer)
{
    const QString layout = viewer.reportSource() ? viewer.reportSource()->name() : QString();
    // Zero stands for no report, so the database is not asked.
    if (transactionno == 0)
        return exportName(QString(), layout);
    const QString number =
        DbCon().scalar(QStringLiteral("SELECT Reporttext FROM PolicyMaster WHERE Transactionno = ?"), {transactionno})
            .toString();
    return exportName(number, layout);
}

void exportToPdf(report::ReportViewer& viewer, const QString& name, QWidget* parent)
{
    CommonDialog dialog;
    dialog.DialogTitle = QStringLiteral("Save As");
    dialog.FileName = name + QStringLiteral(".pdf");
    dialog.FolderKind = QStringLiteral("ReportPdf");
    dialog.DefaultExt = QStringLiteral("pdf");
    dialog.Filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
    if (!dialog.ShowSave(parent))
        return;
    viewer.exportToPdf(dialog.FileName);
}

void togglePhotoAttach(CommandControl& box, report::ReportViewer& viewer)
{
    box.setChecked(!box.isChecked());
    // The flag is set before the refresh, so the redraw already works with the new state.
    PhotoAttachOn = box.isChecked();
    viewer.refreshReport();
}

} // namespace vesk::PreviewActions
