#pragma once

#include "assessment/TaxRow.h"

#include <QList>
#include <QString>

namespace vesk {

class VeskGrid;

// The tax cells of the rows of a sheet grid (assessment or bill check): the row's type, its
// two rates and its tax description, and the per-row list of the report's tax kinds.
namespace RowTax {

struct Columns
{
    int type;
    int tax1;
    int tax2;
    int description;
};
// The assessment grid's columns 24, 15, 16, 25 and the bill-check grids' 13, 18, 19, 20.
Columns assessmentColumns();
Columns billcheckColumns();

// The rates and description of a kind into a row (its type cell is left as it is).
void writeRates(VeskGrid& grid, int row, const Columns& cols, const TaxRow& tax);

// The kind's rates and description into every row whose type cell holds exactly the text.
void copyToRows(VeskGrid& grid, const Columns& cols, const QString& typeText, const TaxRow& tax);

// The per-row list of the kinds: the drop-down shows description and both rates, the cell
// shows the description and holds the type.
QString listOf(const QList<TaxRow>& kinds);

// The commit of an assessment row's type cell: a row without a type takes 1 in group 1 and
// 2 in any other group; the row then takes the rates of the report's kind of its type.
// Nothing happens while the report has no stored set.
void Set_AssRowTax(VeskGrid& grid, int row, qint32 transactionno);

} // namespace RowTax
} // namespace vesk
