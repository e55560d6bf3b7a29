#pragma once

#include "assessment/AssessmentLine.h"
#include "common/NumberCells.h"

namespace vesk {

class VeskGrid;

// How a line sits in a row of an assessment grid: what a row save reads from the cells
// and what a load writes into them.
namespace AssessmentCells {

// The line a row's cells hold; amounts are the leading numbers of their texts. The report's
// model and the sheet (main or addendum) are the caller's.
AssessmentLine readRow(const VeskGrid& grid, int row);

// Writes a stored line into a row: class amounts of 0 or less as empty cells, the boxes as
// "True" / "False"; columns 20, 21, 22 and 26 are left empty.
void writeRow(VeskGrid& grid, int row, const AssessmentLine& line);

// A whole number a cell holds (its leading number), range-checked: 6 naming the text when
// it lies outside 32 bits.
qint32 wholeAt(const VeskGrid& grid, int row, int col);

// Numbers typed into the serial and amount cells are stored exactly or refused, naming the
// column (checkNumberCells).
// rule: what a typed number must meet besides (checkNumberCells).
void checkNumbers(VeskGrid& grid, NumberCellRule rule);

// The amount a cell holds (its leading number).
double amountAt(const VeskGrid& grid, int row, int col);

} // namespace AssessmentCells
} // namespace vesk
