#include "valuation/ValuationPrint.h"

#include "common/PrintState.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"
#include "printpreview/PrintPreview.h"

namespace vesk::ValuationPrint {

void showLayout(const QString& layoutName, const QString& selection)
{
    report::Report* layout = LayoutCatalog::layout(layoutName);
    if (!layout)
        throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("The layout %1 is not built").arg(layoutName));
    SetReportLocation(*layout);
    layout->discardSavedData();
    layout->setRecordSelectionFormula(selection);
    layout->readRecords();
    PreviewReport = layout;
    PrintPreview& window = PrintPreview::instance();
    window.IsMultiReport = false;
    window.Cur_TrnNo = 0;
    window.showModal();
}

} // namespace vesk::ValuationPrint
