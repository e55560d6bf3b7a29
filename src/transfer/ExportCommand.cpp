/*
 * Takes a saved report through its export: proposes a file name, asks for the path, writes the
 * file under a progress display and names any pictures left out. Errors from proposing the name or
 * writing the file reach the same sink, which shows them in a message box.
 */
#include "transfer/ExportCommand.h"

#include "common/GuardedStep.h"
#include "platform/db/Connection.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WorkProgress.h"
#include "transfer/PhotoTransfer.h"
#include "transfer/ReportExport.h"

namespace vesk::ExportCommand {

namespace {

void showFailure(const VeskError& error, QWidget* window)
{
    messageBox(error.description(), ErrorTitle, MsgIcon::None, MsgButtons::OkOnly, window);
}

} // namespace

CommonDialog& dialog()
{
    // Created at the first call and kept until the program ends, so run() sets the title, filter
    // and name anew each time.
    static CommonDialog shared;
    return shared;
}

void run(QWidget* window, const TransferKind& kind, qint32 transactionno, bool savedReport)
{
    if (!savedReport) {
        messageBox(UnsavedMessage, UnsavedTitle, MsgIcon::Information, MsgButtons::OkOnly, window);
        return;
    }
    const ErrorSink shown([window](const VeskError& e) { showFailure(e, window); });
    QString name;
    if (!runGuarded(shown, [&] { name = ReportExport::proposedFileName(DbCon(), kind, transactionno); }))
        return;
    CommonDialog& d = dialog();
    d.DialogTitle = QStringLiteral("Export As");
    d.DefaultExt = QStringLiteral("mdb");
    d.Filter = QStringLiteral("mdb Files (*.mdb)|*.mdb|All Files (*.*)|*.*");
    d.FolderKind = QStringLiteral("ReportExport");
    d.FileName = name;
    if (!d.ShowSave(window)) {
        // Cancelling is shown in the same box as a failure; the export has not started by then.
        showFailure(VeskError(32755, QStringLiteral("Cancel was selected.")), window);
        return;
    }
    const QString path = d.FileName;
    ReportExport::ExportResult result;
    const bool done = runGuarded(shown, [&] {
        // The number of tables is only the first total; the export reports its own with each step.
        // The progress object ends with this block, before any message about the result.
        WorkProgress progress(window, QStringLiteral("Exporting the report"), int(kind.tables.size()));
        result = ReportExport::write(DbCon(), kind, transactionno, path, [&](int step, int total) {
            progress.setTotal(total);
            progress.step(step);
        });
    });
    if (done && !result.photosLeftOut.isEmpty())
        messageBox(QStringLiteral("The report was exported without the pictures of %1: their files are missing or cannot "
                                  "be read in this installation.")
                       .arg(PhotoTransfer::leftOutText(result.photosLeftOut)),
                   QString(), MsgIcon::Information, MsgButtons::OkOnly, window);
}

} // namespace vesk::ExportCommand
