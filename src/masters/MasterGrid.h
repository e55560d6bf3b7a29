#pragma once

#include <QString>

namespace vesk {

class Recordset;
class VeskGrid;

// The read-only list grids of the master windows, laid out as a bound grid: a heading row
// with the field names, a narrow fixed column 0, and the recordset's fields from column 1.
namespace MasterGrid {

// Makes the grid a read-only list (whole rows selected).
void setUp(VeskGrid& grid);
// Shows every row of the recordset; the recordset's position is left at its last row.
void bind(VeskGrid& grid, Recordset& rs);
// The row of the grid whose column holds the key; -1 when none does.
int findKeyRow(const VeskGrid& grid, int col, qint64 key);
// The number in a cell (0 for none), as the lists hand their keys over.
qint64 keyAt(const VeskGrid& grid, int row, int col);

} // namespace MasterGrid
} // namespace vesk
