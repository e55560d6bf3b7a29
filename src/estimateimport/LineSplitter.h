#pragma once

#include "estimateimport/SplitTable.h"

#include <QStringList>
#include <QStringView>

namespace vesk {

// Turns the lines of an estimate into the cells of an import grid. Cells are separated by
// a pair of spaces or, in a line without one, by tabs; only spaces are trimmed off a cell.
// A line that gives one cell or none after the first data row is continuation text of the
// row above it.
namespace LineSplitter {

enum class Pass { Part, Labour };

// The lines of a text: each ends at CR, CR LF or LF; a last line without its end counts,
// an empty line is a line too.
QStringList linesOf(const QString& text);

// The cells of one line. In the labour pass a line whose characters 2 to 4 read as a
// number gives its first character as a cell of its own ("123  PAINTING" gives 1, 23, ...).
QStringList cellsOf(QStringView line, Pass pass);

// The grid of a whole text: the header ("Part" or "Labour", "Description", then an
// unticked box over each cell column), one row per line that is no continuation, and no
// spare row or column. A text of blanks only gives the header row with columns 0 and 1.
SplitTable split(const QString& text, Pass pass);

} // namespace LineSplitter
} // namespace vesk
