/*
 * Prints the machinery valuation letter and suppresses Section7 on a page where Section13 has been
 * formatted. The flag depends on the order of formatting: Section2 clears it, Section13 sets it,
 * and Section7 reads it last.
 */
#include "printing/layouts/ValuationMachnERY.h"

#include "platform/reportengine/ReportSection.h"
#include "printing/layouts/LayoutDocument.h"

namespace vesk {

ValuationMachnERY::ValuationMachnERY()
    : BillLayout(readLayoutDocument(QStringLiteral("ValuationMachnERY.vlay")))
{
    // The page header opens every page: it stands for the start of a page.
    addFormat(QStringLiteral("Section2"), [this] { m_section13Done = 0; });
    addFormat(QStringLiteral("Section13"), [this] { m_section13Done = 1; });
    report::ReportSection& continued = section(QStringLiteral("Section7"));
    addFormat(QStringLiteral("Section7"), [this, &continued] { continued.setSuppress(m_section13Done >= 1); });
    addAmountInWords(QStringLiteral("Section9"), {}, QStringLiteral("TotalAmount"), QStringLiteral("AmountWords"));
}

void ValuationMachnERY::Report_Initialize()
{
    // Clears what an earlier run may have left.
    m_section13Done = 0;
}

} // namespace vesk
