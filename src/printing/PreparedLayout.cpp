/*
 * Brings the catalog's shared instance to a printable state: tables located, old rows dropped,
 * selection set, rows read.
 */
#include "printing/PreparedLayout.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"
#include "printing/ReportLocation.h"

namespace vesk {

report::Report& preparedLayout(const QString& name, const QString& selection,
                               const std::function<void(report::Report&)>& locate)
{
    report::Report* layout = LayoutCatalog::layout(name);
    if (!layout)
        throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("The layout %1 is not built").arg(name));
    if (locate)
        locate(*layout);
    else
        SetReportLocation(*layout);
    // The instance is kept between prints, so the former rows go first, and the selection must be
    // set before readRecords() uses it.
    layout->discardSavedData();
    layout->setRecordSelectionFormula(selection);
    layout->readRecords();
    return *layout;
}

} // namespace vesk
