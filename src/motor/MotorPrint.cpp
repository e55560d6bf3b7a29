/*
 * Prepares a saved motor report for printing and opens the preview, and shows the painting summary
 * in a preview window of its own. Print_report() settles which sections print, asks about the
 * dates where needed and puts the report and letter ids into shared values before the preview
 * opens. Steps in runGuarded() report an error and let the method go on with the defaults set
 * before them, so those defaults decide what a failure means.
 */
#include "motor/MotorReport.h"

#include "claimreport/BillPrintSections.h"
#include "common/AppState.h"
#include "common/ConfirmDialog.h"
#include "common/GuardedStep.h"
#include "common/PrintState.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/AttachLetterPage.h"
#include "motor/MotorMode.h"
#include "motor/PrintFactsStore.h"
#include "motor/PrintPreparation.h"
#include "platform/db/DbValue.h"
#include "platform/reportengine/Report.h"
#include "platform/ui/MessageBox.h"
#include "printing/PreparedLayout.h"
#include "printpreview/LayoutChoice.h"
#include "printpreview/PrintPreview.h"
#include "printpreview/PrintPreviewMotor.h"

#include <QCoreApplication>
#include <QLabel>

namespace vesk {

void MotorReport::Print_report()
{
    // Paints go on; keys typed on wait for the preview rather than reach the report's fields.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (IsNewReport) {
        messageBox(PrintPreparation::UnsavedMessage, QCoreApplication::applicationName(), MsgIcon::Critical,
                   MsgButtons::OkOnly, this);
        return;
    }
    const ErrorSink shown = ErrorSink::shown(PrintPreparation::ErrorTitle, this);

    // A failed row test counts as no rows, so its section is suppressed.
    BillPrintSections::ExpenseRows rows;
    runGuarded(shown, [&] { rows = BillPrintSections::expenseRows(m_transactionno); });
    runGuarded(shown, [&] { BillPrintSections::set(rows.other, rows.travelling, rows.halting); });

    Recordset& policy = m_records.Rspolicymaster;
    bool hasPolicyRow = false;
    // The flag starts as false, so a failed test ends the print just as a missing policy row does.
    runGuarded(shown, [&] { hasPolicyRow = policy.isOpen() && policy.recordCount() > 0; });
    if (!hasPolicyRow)
        return;
    QDate start, end, accident;
    // The dates are read in one step: a failure at the second keeps the first and leaves the other
    // two null for dateQuestions().
    runGuarded(shown, [&] {
        start = dateFromStored(policy.value(QStringLiteral("PeriodFromdate")));
        end = dateFromStored(policy.value(QStringLiteral("Periodtodate")));
        accident = dateFromStored(policy.value(QStringLiteral("Dateandtimeofaccident")));
    });

    if (MotorMode::isFinal(m_policycode))
        runGuarded(shown, [&] { PrintPreparation::setLossHide(!lossBasis()->anyPrintTicked()); });
    else
        runGuarded(shown, [&] { PrintPreparation::setSpotSections(PrintFactsStore::hasSpotLines(m_transactionno)); });

    for (const QString& question : PrintPreparation::dateQuestions(start, end, accident)) {
        // The answer comes back in the shared ConfirmOk, so it is read before the next question is
        // asked; the first refusal ends the print.
        ShowConfirmDialog(question);
        if (!ConfirmOk)
            return;
    }

    std::optional<qint32> modlno;
    // No row, a Null and a failed read all leave modlno empty. modelMissing() then decides on a
    // message, which informs but does not stop the print.
    runGuarded(shown, [&] {
        const QVariant stored = m_records.RsSpotFinal.recordCount() > 0 ? m_records.RsSpotFinal.value(QStringLiteral("Modlno"))
                                                                        : QVariant();
        if (!stored.isNull())
            modlno = stored.toInt();
    });
    if (PrintPreparation::modelMissing(modlno))
        messageBox(PrintPreparation::ModelMessage, PrintPreparation::ModelTitle, MsgIcon::Information,
                   MsgButtons::OkOnly, this);

    PrintTransactionno = m_transactionno;
    PrintLetterId = PrintPreparation::letterId(attachLetter()->LeterId()->text());
    runGuarded(shown, [&] { PrintPreviewMotor::showModal(this); });
}

void MotorReport::printPaintingSummary()
{
    report::Report* layout =
        &preparedLayout(QStringLiteral("PaintingSummaryReport"), LayoutChoice::reportSelection(m_transactionno));
    PreviewReport = layout;
    // The preview window is one shared instance, so its fields are set anew for this report before
    // it is shown.
    PrintPreview& window = PrintPreview::instance();
    window.IsMultiReport = true;
    window.Cur_TrnNo = m_transactionno;
    window.showModal();
}

} // namespace vesk
