#pragma once

#include "billcheck/BillCheckLine.h"

namespace vesk {

class VeskGrid;

// A bill-check line and the cells of a grid row (BillCheckGrid or AddNewGrid).
namespace BillCheckCells {

// The 22 columns with their headings, widths and hidden columns; the endorsement column
// is a tick box; Tab goes through the cells the user types. newItem: the headings of AddNewGrid.
void setUp(VeskGrid& grid, bool newItem);

// The line a row holds, numbers read by their leading number; the group heading's name
// (column 0) is not part of it.
BillCheckLine lineOf(const VeskGrid& grid, int row);
// The line into a row: amounts shown only when not 0, the key only when stored.
void writeLine(VeskGrid& grid, int row, const BillCheckLine& line);

// Numbers typed into the serial and amount cells are stored exactly or refused, naming
// the column (checkNumberCells).
void checkNumbers(VeskGrid& grid);

// The metal column's heading: the rate and "% Metal".
QString metalHeading(int intDep);

} // namespace BillCheckCells
} // namespace vesk
