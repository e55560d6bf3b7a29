#pragma once

#include <QString>

#include <functional>

class QObject;

namespace vesk {

class Recordset;
class VeskGrid;

// The read-only list grids of the master windows, laid out as a bound grid: a heading row
// with readable headings of the fields, a narrow fixed column 0, and the recordset's fields
// from column 1.
namespace MasterGrid {

// The heading of a stored field name: its words apart ("CompanyName" gives "Company
// Name"), and the names that words alone do not explain spelt out ("surno" gives
// "Surveyor No."). A name the query already gave as a heading stays as it is.
QString headingOf(const QString& fieldName);

// Makes the grid a read-only list (whole rows selected).
void setUp(VeskGrid& grid);
// Shows every row of the recordset; the recordset's position is left at its last row.
void bind(VeskGrid& grid, Recordset& rs);
// The one way a master list hands a row to its window: a click on a row, or moving to a row
// with the arrow, page, Home and End keys, loads it (load gets the row; never a heading row).
// The list keeps the focus, so the keys go on moving through it.
void pickRows(VeskGrid& grid, QObject* context, std::function<void(int row)> load);
// The row of the grid whose column holds the key; -1 when none does.
int findKeyRow(const VeskGrid& grid, int col, qint64 key);
// The number in a cell (0 for none), as the lists hand their keys over.
qint64 keyAt(const VeskGrid& grid, int row, int col);

} // namespace MasterGrid
} // namespace vesk
