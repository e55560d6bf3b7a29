// The hand-over of a saved final report to a new re-inspection report.
#include "motor/MotorReport.h"

#include "common/AppState.h"
#include "common/FinalReportImport.h"
#include "common/ReportWindow.h"
#include "platform/ui/MessageBox.h"

namespace vesk {

void MotorReport::exportToReinspection()
{
    if (IsNewReport) {
        messageBox(QStringLiteral("Please Save Final Report Then Export To Reinspection !"),
                   QStringLiteral("Export Cancel"), MsgIcon::Information, MsgButtons::OkOnly, this);
        return;
    }
    if (!ValidateSpotExport() || !OpenReportWindow)
        return;
    CurPolicyCode = 3;
    // Always a new re-inspection window: an open one may hold another report.
    auto* target = dynamic_cast<FinalReportImport*>(OpenReportWindow(this, QStringLiteral("RIN"), 0));
    if (target)
        target->Import_from_Final(m_transactionno);
}

} // namespace vesk
