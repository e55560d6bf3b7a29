// The theft-opinion window's print: the report or its fee bill in the shared preview.
#include "theftopinion/Theft_Opinion.h"

#include "claimreport/BillPrintSections.h"
#include "common/GuardedStep.h"
#include "common/PrintState.h"
#include "platform/reportengine/Report.h"
#include "platform/ui/MessageBox.h"
#include "printing/PreparedLayout.h"
#include "printing/ReportLocation.h"
#include "printpreview/LayoutChoice.h"
#include "printpreview/PrintPreview.h"

#include <QTabWidget>

namespace vesk {

// The tab in front when printing starts selects the layout: the fee bill has its own, and the
// first two pages share the report's.
void Theft_Opinion::Print_report()
{
    // An unsaved report has only a proposed transaction number, under which the layouts would find
    // no stored report. This test comes before the one for the photo page, so the message appears
    // there too.
    if (m_isNewReport) {
        messageBox(QStringLiteral("Please Save Report First And Then Click On Save Button ! "),
                   QStringLiteral("Save Report First "), MsgIcon::Exclamation, MsgButtons::OkOnly, this);
        return;
    }
    const int page = m_tabs->currentIndex();
    if (page == PhotoPage)
        return;
    runGuarded(QStringLiteral("Print Report Error"), this, QStringLiteral(" :- "), [&] {
        // The expense rows are handed over separately from the layout's own arguments, so they are
        // set before either layout is prepared, for the bill and the report alike.
        const BillPrintSections::ExpenseRows rows = BillPrintSections::expenseRows(m_transactionno);
        BillPrintSections::set(rows.other, rows.travelling, rows.halting);
        if (page == FeeBillTab) {
            PrintPreview::showFor(&preparedLayout(QStringLiteral("Billreport"),
                                                  LayoutChoice::reportSelection(m_transactionno),
                                                  [this](report::Report& r) { SetreporLoc(r); }),
                                  m_transactionno, QStringLiteral("Bill"), 0);
            PreviewReport = nullptr;
            return;
        }
        PrintPreview::showFor(&preparedLayout(QStringLiteral("TheftOpinReport"),
                                              LayoutChoice::reportSelection(m_transactionno),
                                              [this](report::Report& r) { SetreporLoc(r); }),
                              m_transactionno, QString(), 0);
    });
}

// Passed as the callback to preparedLayout for both the report and the bill, so a change here
// affects both prints.
void Theft_Opinion::SetreporLoc(report::Report& report)
{
    locateReportTables(report);
}

} // namespace vesk
