#pragma once

namespace vesk {

class VeskGrid;

// The marks of an assessment row: the group picture, the note picture of a described row,
// the red bold text of a not-allowed row and the red background of a row awaiting a
// delete confirmation.
namespace AssessmentMarks {

void Set_GroupMark(VeskGrid& grid, int groupcode, int row);
// The note picture in the cell when the row's description is not empty; else none.
void ImageNote(VeskGrid& grid, int row, int col);
void Mark_NotAllowedRow(VeskGrid& grid, int row, bool notAllowed);
void Mark_DeletedRow(VeskGrid& grid, int row, bool marked);

} // namespace AssessmentMarks
} // namespace vesk
