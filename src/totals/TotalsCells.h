#pragma once

#include <QString>

namespace vesk {

class VeskGrid;

// An amount as the totals store it in a cell or a field: rounded to two decimals, plain
// decimal text without grouping or trailing zeros ("1147.5", "0").
QString amountText(double amount);

// The display format of the totals' amount columns: grouped, two decimals.
inline const QString AmountDisplayFormat = QStringLiteral("#,##0.00");

// A grid of the totals as designed: its name, size and fixed rows and columns, and, when
// it only shows figures, no editing.
void setupTotalsGrid(VeskGrid& grid, const QString& name, int cols, int rows, int fixedRows, int fixedCols, bool editable = false);

// A number column of a totals grid: its width, the display format, right-aligned.
void setAmountColumn(VeskGrid& grid, int col, int twips, const QString& format = AmountDisplayFormat);

} // namespace vesk
