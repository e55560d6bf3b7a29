#pragma once

#include <QList>
#include <QStringList>

namespace vesk {

// The cells of an import grid (the part or the labour table of an estimate): row 0 is the
// header, every row has the same number of columns. Column 0 of a data row holds its
// "True" / "False" box, column 1 the continuation text; from column 2 on the header cells
// hold the boxes that choose a column for deletion.
struct SplitTable
{
    QList<QStringList> rows;

    int rowCount() const { return int(rows.size()); }
    int colCount() const { return rows.isEmpty() ? 0 : int(rows.first().size()); }
    QString cell(int row, int col) const;
    // Widens every row to the given number of columns.
    void widen(int cols);

    // Removes each data row whose column-0 box is ticked.
    void deleteTickedRows();
    // Removes each column from 1 on whose header box is ticked; the others keep their order.
    void deleteTickedColumns();

    // A table of the header row only: "Part" / "Labour" and "Description".
    static SplitTable headerOnly(const QString& title);
};

bool isTickedCell(const QString& text);

} // namespace vesk
