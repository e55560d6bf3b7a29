#pragma once

#include <QString>

namespace vesk {

class Recordset;
class VeskGrid;

// Whether the first data row holding the item in the search column (whole cell, letter
// case ignored) has a positive leading number in the value column.
bool GridRowHasValue(const VeskGrid& grid, const QString& item, int searchCol, int valueCol);

// The grid's list notation for every row of the recordset: the fields of fieldList shown
// (comma-separated, "*" marks the shown one of several), keyField as each entry's key.
QString BuildComboList(Recordset& rs, const QString& fieldList, const QString& keyField);

// Gives the column an editable drop-down ("|" and the list) built from the recordset; a
// list of five characters or fewer leaves the column's list as it was. A failure is shown
// under "Error list buld".
void BuldCList(VeskGrid& grid, Recordset& rs, const QString& fieldList, const QString& keyField, int col);

// Moves the current column one to the right, unless it is the last.
void GridNextCol(VeskGrid& grid);

// The height of a row GridAddRow appends, in twips.
inline constexpr int AddedRowHeight = 500;

// On the last row: appends a row AddedRowHeight high; the current row stays.
void GridAddRow(VeskGrid& grid);

// Gives every row of the grid the height; a failure on a row is shown under
// "Record Height Error" and the next row follows.
void SetGridRowHeight(VeskGrid& grid, int twips);

} // namespace vesk
