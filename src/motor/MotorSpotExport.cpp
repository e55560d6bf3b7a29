// The motor window's hand-over of a saved report to a new final report.
#include "motor/MotorReport.h"

#include "claimreport/ReportHeadingLine.h"
#include "common/AppState.h"
#include "motor/MotorMode.h"
#include "motor/SpotExportCheck.h"
#include "motor/SpotToFinal.h"
#include "particulars/ParticularsGrid.h"
#include "platform/core/Log.h"
#include "platform/grid/DatePicker.h"
#include "platform/ui/MessageBox.h"

namespace vesk {

// Makes a new final report out of a saved spot report. The click turns back a report that is not
// saved yet, then ValidateSpotExport shows the first reason against the export, and only without
// one does ConvertSpotToFinal make the report and ask for a window to show it in.
bool MotorReport::ValidateSpotExport()
{
    const std::optional<SpotExportCheck::Refusal> refusal = SpotExportCheck::firstRefusal(
        [this](const QString& field) { return m_fg->keyOf(field); }, m_records.Rspolicymaster, m_records.RsSpotFinal);
    if (!refusal)
        return true;
    messageBox(refusal->message, refusal->title, MsgIcon::Critical, MsgButtons::OkOnly, this);
    return false;
}

void MotorReport::cmdExporttoFinal_Click()
{
    // The conversion is handed only the transaction number and two dates, so the report must
    // already be stored under that number.
    if (IsNewReport) {
        messageBox(QStringLiteral("Please Save Current Spot Report First !"), QStringLiteral("Save Report First"),
                   MsgIcon::Exclamation, MsgButtons::OkOnly, this);
        return;
    }
    if (ValidateSpotExport())
        ConvertSpotToFinal();
}

void MotorReport::ConvertSpotToFinal()
{
    // The year of the report text is the spot report's, the date today's.
    const SpotToFinal::FinalReport made =
        SpotToFinal::convert(m_transactionno, m_heading->ReportDate()->date(), QDate::currentDate());
    CurPolicyCode = MotorMode::Final;
    // The final report is made by now, so a missing window callback is only logged and nothing is
    // taken back.
    if (!OpenReportWindow) {
        qCWarning(lcUi) << "Final report" << made.transactionno << "made; no window to open it in";
        return;
    }
    OpenReportWindow(this, QStringLiteral("MOT"), made.transactionno);
}

} // namespace vesk
