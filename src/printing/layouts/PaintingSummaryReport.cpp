/*
 * Hands its layout document to the report engine and registers no format handlers.
 */
#include "printing/layouts/PaintingSummaryReport.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

PaintingSummaryReport::PaintingSummaryReport()
    : Report(readLayoutDocument(QStringLiteral("PaintingSummaryReport.vlay")))
{
}

} // namespace vesk
