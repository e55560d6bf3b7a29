/*
 * Loads the receipt's layout and has BillLayout put RecivedAmount in words into AmountWords for
 * Section3.
 */
#include "printing/layouts/ReceiptReport.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

ReceiptReport::ReceiptReport()
    : BillLayout(readLayoutDocument(QStringLiteral("ReceiptReport.vlay")))
{
    addAmountInWords(QStringLiteral("Section3"), {}, QStringLiteral("RecivedAmount"), QStringLiteral("AmountWords"));
}

} // namespace vesk
