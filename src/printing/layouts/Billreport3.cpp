/*
 * Loads the fee bill's layout and wires the total in words, here in the main report, and the row
 * tests of the expense subreports.
 */
#include "printing/layouts/Billreport3.h"

#include "printing/layouts/LayoutDocument.h"

namespace vesk {

Billreport3::Billreport3()
    : BillLayout(readLayoutDocument(QStringLiteral("Billreport3.vlay")))
{
    addAmountInWords(QStringLiteral("Section35"), {}, QStringLiteral("GrandTotal"), QStringLiteral("AmountWords"));
    // The expense subreports are 1, 2 and 4 in this layout; Subreport3 gets no row test.
    for (const char* expenses : {"Subreport1", "Subreport2", "Subreport4"}) {
        addShownWithRows(QStringLiteral("Section3"), QString::fromLatin1(expenses), QStringLiteral("RowsHead"));
        addShownWithRows(QStringLiteral("Section6"), QString::fromLatin1(expenses), QStringLiteral("RowsFoot"));
    }
}

} // namespace vesk
