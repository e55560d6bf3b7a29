/*
 * Prepares a named layout for a selection of records and opens it in one of two previews.
 */
#include "valuation/ValuationPrint.h"

#include "common/PrintState.h"
#include "platform/reportengine/Report.h"
#include "printing/PreparedLayout.h"
#include "printpreview/PrintPreview.h"
#include "printpreview/ShowPrintPreview.h"

namespace vesk::ValuationPrint {

void showLayout(const QString& layoutName, const QString& selection,
                const std::function<void(report::Report&)>& locate)
{
    PrintPreview::showFor(&preparedLayout(layoutName, selection, locate), 0, QString(), 0);
}

void showLayoutAlone(const QString& layoutName, const QString& selection)
{
    // ShowPrintPreview takes no argument, so the layout has to be in PreviewReport before the
    // call.
    PreviewReport = &preparedLayout(layoutName, selection);
    ShowPrintPreview();
}

} // namespace vesk::ValuationPrint
