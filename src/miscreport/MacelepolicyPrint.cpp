// The print of a miscellaneous, engineering or fire report: its fee bill from the bill tab,
// the report in its kind's layout from every other tab, each in the shared preview.
#include "miscreport/Macelepolicy.h"

#include "claimreport/BillPrintSections.h"
#include "claimreport/PeriodNotices.h"
#include "common/ConfirmDialog.h"
#include "common/GuardedStep.h"
#include "common/PrintState.h"
#include "miscreport/LossLineStore.h"
#include "miscreport/MiscKind.h"
#include "platform/db/DbValue.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportSection.h"
#include "platform/ui/MessageBox.h"
#include "printing/PreparedLayout.h"
#include "printing/ReportLocation.h"
#include "printpreview/LayoutChoice.h"
#include "printpreview/PrintPreview.h"

#include <QTabWidget>

namespace vesk {

namespace {

// The first set words the From date against the accident, the second the To date. Each is the
// message followed by the labels of the two dates.
const PeriodNotices::Texts MiscNoticeTexts{
    {QStringLiteral("Please Confirm The Perid of policy From date is not grater then Date of accidenet "),
     QStringLiteral("Perid From Date Is "), QStringLiteral("Date of accident Is ")},
    {QStringLiteral("Policy Not Valid Please Check The Period and Date and time of accident not match "),
     QStringLiteral("Perid To Date Is "), QStringLiteral("Date of accident Is ")}};

} // namespace

// The current tab picks what is printed. The period notices only inform: the result of the dialog
// is not used, so the print goes on after them.
void Macelepolicy::Print_report()
{
    if (IsNewReport) {
        messageBox(QStringLiteral("Please Save Report First And Then Click On Save Button ! "),
                   QStringLiteral("Save Report First "), MsgIcon::Exclamation, MsgButtons::OkOnly, this);
        return;
    }
    // The reads and the preparing of the layout run inside the guard, so a failure in one of them
    // ends the print there and is reported under this title.
    runGuarded(ErrorSink::shown(QStringLiteral("Print Report Error"), this, QStringLiteral(" :- ")), [&] {
        // Set before the tab is looked at, because the bill and the report both come after this
        // point.
        const BillPrintSections::ExpenseRows rows = BillPrintSections::expenseRows(m_transactionno);
        BillPrintSections::set(rows.other, rows.travelling, rows.halting);

        // Without an open policy record holding a row there are no dates to compare, so the
        // notices are skipped and the print still follows.
        const Recordset& policy = m_records.main();
        if (policy.isOpen() && policy.recordCount() > 0)
            for (const QString& notice :
                 PeriodNotices::of(dateFromStored(policy.value(QStringLiteral("PeriodFromdate"))),
                                   dateFromStored(policy.value(QStringLiteral("Periodtodate"))),
                                   dateFromStored(policy.value(QStringLiteral("Dateandtimeofaccident"))),
                                   MiscNoticeTexts))
                ShowConfirmDialog(notice);

        const QString selection = LayoutChoice::reportSelection(m_transactionno);
        // FeeBill is index 4, so tabs 0 to 3 and 5 fall through to the report's own layout.
        if (m_tabs->currentIndex() == MiscKind::FeeBill) {
            PrintPreview::showFor(&preparedLayout(QStringLiteral("Billreport"), selection,
                                                  [this](report::Report& r) { SetreporLoc(r); }),
                                  m_transactionno, QStringLiteral("Bill"), 0);
            PreviewReport = nullptr;
            return;
        }
        // Section15 is suppressed for a "FIR" report without loss lines and shown for one with at
        // least one line. For "MIS" and "ENG" the first test already fails, so the section stays
        // and the loss lines are not read.
        report::Report& layout = preparedLayout(MiscKind::layoutName(m_shiftto), selection,
                                                [this](report::Report& r) { SetreporLoc(r); });
        // Set on every print, so that nothing of an earlier report's print stays.
        layout.section(QStringLiteral("Section15"))
            .setSuppress(m_shiftto == QLatin1String("FIR") && LossLineStore::lines(m_transactionno).isEmpty());
        PrintPreview::showFor(&layout, m_transactionno, QString(), 0);
    });
}

// Handed as a callback to both preparedLayout calls; it has no guard of its own, so during a print
// a failure rises to the one in Print_report.
void Macelepolicy::SetreporLoc(report::Report& report)
{
    locateReportTables(report);
}

} // namespace vesk
