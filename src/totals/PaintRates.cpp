/*
 * Gathers the three painting rates from a grid, from tax rows or from stored rates, always in the
 * order VAT, service tax, painting tax.
 */
#include "totals/PaintRates.h"

#include "assessment/TaxGrid.h"

#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"
#include "totals/TotalsRates.h"

namespace vesk {

PaintRates PaintRates::fromTaxGrid(const VeskGrid& taxGrid)
{
    constexpr int TaxPercentCol = 2;
    const auto rate = [&](int row) {
        // Both bounds are tested before the cell is read.
        return row < taxGrid.rows() && TaxPercentCol < taxGrid.cols() ? leadingNumber(taxGrid.textMatrix(row, TaxPercentCol)) : 0.0;
    };
    return {rate(1), rate(3), rate(4)};
}

PaintRates PaintRates::fromTaxRows(const QList<TaxRow>& rows)
{
    const auto rate = [&](int row) {
        // Grid rows count from 1 and the list from 0, so row 3 reads rows.at(2).
        return row <= rows.size() ? leadingNumber(TaxGrid::rateText(rows.at(row - 1).tax1)) : 0.0;
    };
    return {rate(1), rate(3), rate(4)};
}

PaintRates PaintRates::fromRates(const TotalsRates& rates)
{
    return {rates.partsVat, rates.labourTax, rates.paintingTax};
}

} // namespace vesk
