#pragma once

#include <QList>

namespace vesk {

struct TaxRow;
class VeskGrid;
struct TotalsRates;

// The three rates of the painting and denting summary.
struct PaintRates
{
    double vat = 0;         // on material (T1)
    double serviceTax = 0;  // on labour (T3)
    double paintingTax = 0; // (T4)

    // From a grid laid out like the report's tax grid: rows 1, 3 and 4 of column 2 ("Tax %");
    // a row the grid lacks gives 0.
    static PaintRates fromTaxGrid(const VeskGrid& taxGrid);
    // The same from the tax rows such a grid shows from its row 1, rates as its cells show them.
    static PaintRates fromTaxRows(const QList<TaxRow>& rows);
    // Without a tax grid: the report's stored rates.
    static PaintRates fromRates(const TotalsRates& rates);
};

} // namespace vesk
