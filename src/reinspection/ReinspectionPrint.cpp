// The re-inspection window's print: the report in its four layouts, or its fee bill.
#include "reinspection/ReinspectionReport.h"

#include "claimreport/BillPrintSections.h"
#include "common/GuardedStep.h"
#include "platform/reportengine/Report.h"
#include "platform/ui/MessageBox.h"
#include "printing/PreparedLayout.h"
#include "printing/ReportLocation.h"
#include "printpreview/LayoutChoice.h"
#include "printpreview/PrintPreview.h"

#include <QTabWidget>

namespace vesk {

// Works in two guarded steps: the bill's expense rows are put in place, then the layout for the
// current tab is shown. A new report is refused first, as its number is still a proposal and
// selects no stored rows.
void ReinspectionReport::Print_report()
{
    const QString title = QStringLiteral("Print Error");
    if (IsNewReport) {
        messageBox(QStringLiteral("Please Save Report First Then Print"), title, MsgIcon::Critical, MsgButtons::OkOnly,
                   this);
        return;
    }
    const ErrorSink shown = ErrorSink::shown(title, this, QStringLiteral(" "), MsgIcon::Information);
    // Runs before the tab is looked at. Its result is not tested, so a failure here is shown and
    // the print still goes on.
    runGuarded(shown, [this] {
        const BillPrintSections::ExpenseRows rows = BillPrintSections::expenseRows(m_transactionno);
        BillPrintSections::set(rows.other, rows.travelling, rows.halting);
    });
    const int tab = m_tabs->currentIndex();
    // The photo tab has no layout here, so nothing is previewed from it.
    if (tab == PhotoTabIndex)
        return;
    runGuarded(shown, [&] {
        // The bill tab gets the fee bill; the report, findings and texts tabs share the
        // re-inspection layouts. Both selections go by m_transactionno, so what is printed is the
        // stored report, not unsaved edits.
        if (tab == BillTab)
            PrintPreview::showFor(&preparedLayout(QStringLiteral("Billreport"),
                                                  LayoutChoice::reportSelection(m_transactionno),
                                                  [this](report::Report& r) { SetreporLoc2(r); }),
                                  m_transactionno, QStringLiteral("Bill"), 3);
        else
            PrintPreview::showFor(&preparedLayout(QStringLiteral("reinspection"),
                                                  LayoutChoice::reportSelection(m_transactionno),
                                                  [this](report::Report& r) { SetreporLoc2(r); }),
                                  m_transactionno, QStringLiteral("Rin"), 1);
    });
}

// Handed to preparedLayout as the callback for both layouts, so a failure in it surfaces in the
// guarded step of Print_report.
void ReinspectionReport::SetreporLoc2(report::Report& report)
{
    locateReportTables(report);
}

} // namespace vesk
