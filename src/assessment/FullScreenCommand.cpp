/*
 * Runs the full-screen window over the caller's sheet and brings that sheet back in step
 * afterwards. Control stays in exec() until the window closes.
 */
#include "assessment/FullScreenCommand.h"

#include "assessment/AssessmentController.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentRules.h"
#include "assessment/FrmAssesessment.h"
#include "platform/ui/MessageBox.h"

#include <QWidget>

namespace vesk {

void CmdFullScreen_Click(AssessmentHost& host, AssessmentController& sheet, bool taxApplied, QWidget* parent)
{
    if (host.isNewReport()) {
        messageBox(AssessmentRules::FullScreenRefused, QStringLiteral("VESK"), MsgIcon::Exclamation,
                   MsgButtons::OkOnly, parent);
        return;
    }
    FrmAssesessment window(parent);
    window.M_TranNo = host.transactionno();
    window.M_Modlno = host.model();
    // The meaning turns round here: Tax_Col true hides the column.
    window.Tax_Col = !taxApplied;
    // Capturing host by reference holds because the window is a local that ends before this
    // function returns.
    window.setEstimateTotalsStep([&host] { host.saveEstimateTotals(); });
    window.Form_Load();
    window.exec();
    // The rows stored, changed or deleted there are in the sheet's row set from here on.
    sheet.Open_Assessment();
    // Without changed text the grid is not reloaded and the totals are not filled again.
    if (window.Save_changesdata) {
        sheet.Load_AssessmentGrid();
        host.fillTotals();
    }
    if (parent)
        parent->update();
}

} // namespace vesk
