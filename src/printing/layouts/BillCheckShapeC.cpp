/*
 * Loads its one layout document and wires two subreports: Subreport1 holds both the letterhead
 * pair and the summary, Subreport4 the total with its words.
 */
#include "printing/layouts/BillCheckShapeC.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

BillCheckShapeC::BillCheckShapeC()
    : BillLayout(readLayoutDocument(QStringLiteral("BillcheckNewMaruti.vlay")))
{
    // The letterhead is not in the main report here, so the pair's objects and section are looked
    // up within Subreport1.
    addHeadingPair(QStringLiteral("Section11"), QStringLiteral("Subreport1"), QStringLiteral("HeaderLeft"),
                   QStringLiteral("HeaderRight"), QStringLiteral("HeadingAlone"));
    addAmountInWords(QStringLiteral("Section4"), QStringLiteral("Subreport4"), QStringLiteral("GrandTotal"),
                     QStringLiteral("AmountWords"));
    addBillCheckSummary(QStringLiteral("Subreport1"),
                        {QStringLiteral("Section14"), QStringLiteral("Section15"), QStringLiteral("Section16"),
                         QStringLiteral("Section17"), QStringLiteral("Section18"), QStringLiteral("Section19"),
                         QStringLiteral("Section20"), QStringLiteral("Section21")});
}

} // namespace vesk
