// The investigation report's print: the report from its first two tabs, the fee bill from
// the bill tab, each in the shared preview.
#include "investigation/Investigation.h"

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

void Investigation::Print_report()
{
    if (IsNewReport) {
        messageBox(QStringLiteral("Please Save Report First And Then Click On Save Button ! "),
                   QStringLiteral("Save Report First "), MsgIcon::Exclamation, MsgButtons::OkOnly, this);
        return;
    }
    const int tab = m_tabs->currentIndex();
    runGuarded(ErrorSink::shown(QStringLiteral("Print Report Error"), this, QStringLiteral(" :- ")), [&] {
        const BillPrintSections::ExpenseRows rows = BillPrintSections::expenseRows(m_transactionno);
        BillPrintSections::set(rows.other, rows.travelling, rows.halting);
        if (tab == ReportTextTab || tab == DetailsTab)
            showLayout(QStringLiteral("Investigationreport"), false);
        else if (tab == FeeBillTab)
            showLayout(QStringLiteral("Billreport"), true);
    });
}

void Investigation::showLayout(const QString& name, bool releaseAfter)
{
    // The bill's preview too names this report, not the one shown before it.
    PrintPreview::showFor(&preparedLayout(name, LayoutChoice::reportSelection(m_transactionno),
                                          [this](report::Report& r) { SetreporLoc2(r); }),
                          m_transactionno, QString(), 0);
    if (releaseAfter)
        PreviewReport = nullptr;
}

void Investigation::SetreporLoc2(report::Report& report)
{
    locateReportTables(report);
}

} // namespace vesk
