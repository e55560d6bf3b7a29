#include "printing/layouts/BillCheckShapeC.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

BillCheckShapeC::BillCheckShapeC()
    : BillLayout(readLayoutDocument(QStringLiteral("BillcheckNewMaruti.vlay")))
{
    addHeadingPair(QStringLiteral("Section11"), QStringLiteral("Subreport1"), QStringLiteral("HeaderLeft"),
                   QStringLiteral("HeaderRight"), QStringLiteral("HeadingAlone"));
    addAmountInWords(QStringLiteral("Section4"), QStringLiteral("Subreport4"), QStringLiteral("GrandTotal"),
                     QStringLiteral("AmountWords"));
}

} // namespace vesk
