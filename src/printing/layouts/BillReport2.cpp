/*
 * Loads the fee bill's layout, pairs the blocks of its letterhead and footer in the main report,
 * and wires the words once for each copy.
 */
#include "printing/layouts/BillReport2.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

BillReport2::BillReport2()
    : BillLayout(readLayoutDocument(QStringLiteral("BillReport2.vlay")))
{
    addHeadingPair(QStringLiteral("Section4"), {}, QStringLiteral("HeaderLeft"), QStringLiteral("HeaderRight"),
                   QStringLiteral("HeadingAlone"));
    // The footer has its own flag field, so its decision does not overwrite the letterhead's.
    addHeadingPair(QStringLiteral("Section13"), {}, QStringLiteral("FooterBill"), QStringLiteral("FooterBillRight"),
                   QStringLiteral("FooterAlone"));
    // Both copies use the same section and object names; only the subreport differs.
    for (const char* copy : {"Subreport1", "Subreport2"})
        addAmountInWords(QStringLiteral("Section9"), QString::fromLatin1(copy), QStringLiteral("GrandTotal"),
                         QStringLiteral("AmountWords"));
}

} // namespace vesk
