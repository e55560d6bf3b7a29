/*
 * Carries a tax kind's rates and description into the rows of a sheet, with a Columns value
 * telling which columns the grid at hand uses. The same writing code therefore serves both the
 * assessment and the bill-check grids.
 */
#include "assessment/RowTax.h"

#include "assessment/AssessmentColumns.h"
#include "assessment/TaxStore.h"
#include "platform/core/NumberText.h"
#include "platform/grid/GridList.h"
#include "platform/grid/VeskGrid.h"

namespace vesk::RowTax {

Columns assessmentColumns()
{
    using namespace AssessmentCol;
    return {TaxType, Tax1, Tax2, TaxDescription};
}

Columns billcheckColumns()
{
    return {13, 18, 19, 20};
}

void writeRates(VeskGrid& grid, int row, const Columns& cols, const TaxRow& tax)
{
    // Rates pass through float, so the cells hold single-precision text. The type cell is left
    // alone.
    grid.setTextMatrix(row, cols.tax1, singleText(float(tax.tax1)));
    grid.setTextMatrix(row, cols.tax2, singleText(float(tax.tax2)));
    grid.setTextMatrix(row, cols.description, tax.description);
}

void copyToRows(VeskGrid& grid, const Columns& cols, const QString& typeText, const TaxRow& tax)
{
    // Types are compared as text, so a cell reading "01" does not match "1".
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        if (grid.textMatrix(row, cols.type) == typeText)
            writeRates(grid, row, cols, tax);
}

QString listOf(const QList<TaxRow>& kinds)
{
    QList<QVariantList> rows;
    // The values must stand in the order of the field names passed to build below.
    for (const TaxRow& k : kinds)
        rows.append({k.taxType, k.description, singleText(float(k.tax1)), singleText(float(k.tax2))});
    return GridList::build({QStringLiteral("TaxType"), QStringLiteral("TaxDescription"), QStringLiteral("Tax1"),
                            QStringLiteral("Tax2")},
                           rows, QStringLiteral("*TaxDescription,Tax1,Tax2"), QStringLiteral("TaxType"));
}

void Set_AssRowTax(VeskGrid& grid, int row, qint32 transactionno)
{
    using namespace AssessmentCol;
    // Without a stored set the row stays untouched, its type included.
    if (TaxStore::assessmentSet(transactionno).isEmpty())
        return;
    // A type reading as 0 is filled from the group: group code 1 gives type 1, any other code,
    // such as 3, gives type 2. A type already chosen is kept.
    if (wholeOfText(grid.textMatrix(row, TaxType)) == 0)
        grid.setTextMatrix(row, TaxType, leadingNumber(grid.textMatrix(row, Groupcode)) == 1 ? QStringLiteral("1")
                                                                                              : QStringLiteral("2"));
    const qint32 type = wholeOfText(grid.textMatrix(row, TaxType));
    if (const auto tax = TaxStore::assessmentTax(transactionno, type))
        writeRates(grid, row, assessmentColumns(), *tax);
}

} // namespace vesk::RowTax
