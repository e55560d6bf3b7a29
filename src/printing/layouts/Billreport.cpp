/*
 * Loads the fee bill's layout and wires the letterhead pair, the total in words and the row tests
 * of the three expense subreports.
 */
#include "printing/layouts/Billreport.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

Billreport::Billreport()
    : BillLayout(readLayoutDocument(QStringLiteral("Billreport.vlay")))
{
    addHeadingPair(QStringLiteral("Section13"), {}, QStringLiteral("HeaderLeft"), QStringLiteral("HeaderRight"),
                   QStringLiteral("HeadingAlone"));
    addAmountInWords(QStringLiteral("Section1"), QStringLiteral("Subreport4"), QStringLiteral("GrandTotal"),
                     QStringLiteral("AmountWords"));
    // Each subreport is tested by its own counts, so one without rows loses its Section3 and
    // Section6 while the others still print.
    for (const char* expenses : {"Subreport1", "Subreport2", "Subreport3"}) {
        addShownWithRows(QStringLiteral("Section3"), QString::fromLatin1(expenses), QStringLiteral("RowsHead"));
        addShownWithRows(QStringLiteral("Section6"), QString::fromLatin1(expenses), QStringLiteral("RowsFoot"));
    }
}

} // namespace vesk
