#pragma once

#include "estimateimport/SplitTable.h"

namespace vesk {

class VeskGrid;

// An import grid (part or labour) shown on a VeskGrid: row 0 is its header row (kept as an
// ordinary row so that its column boxes can be ticked), column 0 of the data rows and the
// header cells from column 2 on are tick boxes.
namespace ImportGrid {

void write(VeskGrid& grid, const SplitTable& table);
SplitTable read(const VeskGrid& grid);

// The header row and one empty data row, three columns.
void reset(VeskGrid& grid, const QString& title);
// 100 rows and 50 columns, an unticked box over every column from 1 on: ready for cells
// pasted from a sheet.
void prepareForPaste(VeskGrid& grid, const QString& title);

// The clipboard pasted at the cursor cell, never over the header row or the row boxes: a
// cursor on either pastes from the first cell below or beside them.
void paste(VeskGrid& grid);

void deleteTickedRows(VeskGrid& grid);
void deleteTickedColumns(VeskGrid& grid);

} // namespace ImportGrid
} // namespace vesk
