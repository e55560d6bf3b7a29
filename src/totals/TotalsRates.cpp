/*
 * Reads number fields from a record's current row, with 0 for a missing row, and gathers a
 * report's tax rates that way.
 */
#include "totals/TotalsRates.h"

#include "platform/db/Recordset.h"

namespace vesk {

double recordNumber(const Recordset& record, const QString& field)
{
    if (!record.isOpen() || record.recordCount() == 0 || record.eof() || record.bof())
        return 0;
    // An empty field ends as 0 too, since a Null value converts to 0.
    return record.value(field).toDouble();
}

TotalsRates TotalsRates::fromFinalSheet2(const Recordset& finalSheet2, bool applyTax)
{
    TotalsRates rates;
    rates.applyTax = applyTax;
    const auto rate = [&](const char* field) { return recordNumber(finalSheet2, QLatin1String(field)); };
    rates.labourTax = rate("AddStonlabor");
    rates.paintingTax = rate("VATonpainting");
    rates.partsVat = rate("Vat");
    rates.wct = rate("WCTTAX");
    return rates;
}

} // namespace vesk
