/*
 * Loads its one layout document and adds only the summary handlers, for sections of Subreport6.
 */
#include "printing/layouts/BillCheckShapeD.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

BillCheckShapeD::BillCheckShapeD()
    : BillLayout(readLayoutDocument(QStringLiteral("BillCheckFormat7.vlay")))
{
    // Section2 is no summary section; the others stand in the order of the summary's parts.
    addBillCheckSummary(QStringLiteral("Subreport6"),
                        {QStringLiteral("Section1"), QStringLiteral("Section3"), QStringLiteral("Section4"),
                         QStringLiteral("Section5"), QStringLiteral("Section6"), QStringLiteral("Section7"),
                         QStringLiteral("Section8"), QStringLiteral("Section9")});
}

} // namespace vesk
