#pragma once

#include <QString>

namespace vesk {

class Recordset;

// A number field of a record's current row; 0 when it is empty or the record has no row.
double recordNumber(const Recordset& record, const QString& field);

// The report's rates the group sums take, and whether they take taxes at all.
struct TotalsRates
{
    double labourTax = 0;   // FinalSheet2.AddStonlabor, in place of a labour amount's first rate
    double paintingTax = 0; // FinalSheet2.VATonpainting, on the plain amounts of painting lines
    double partsVat = 0;    // FinalSheet2.Vat
    double wct = 0;         // FinalSheet2.WCTTAX
    bool applyTax = false;  // the "Apply tax" box

    // From the report's open FinalSheet2 record (zeros when it has no row); an empty rate is 0.
    static TotalsRates fromFinalSheet2(const Recordset& finalSheet2, bool applyTax);
};

} // namespace vesk
