/*
 * Fills, reads and reshapes the part and labour grids by way of a SplitTable. Row 0 is the header
 * and holds the tick boxes of the columns, while column 0 holds those of the rows. Growing a grid
 * or deleting from it reads the grid into a table, changes the table and writes it back, which
 * also renews styles and widths.
 */
#include "estimateimport/ImportGrid.h"

#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QSize>

namespace vesk::ImportGrid {

namespace {

constexpr int DescriptionWidth = 3600;
constexpr int CellWidth = 1500;
constexpr int BoxWidth = 950;
constexpr int ParticularWidth = 3000;

// Works from a cleared style, so boxes of an earlier layout do not linger. A header cell gets a
// box only if it is ticked or reads "False"; other text stays a plain heading.
void markBoxes(VeskGrid& grid, const SplitTable& table)
{
    const int rows = grid.rows();
    const int cols = grid.cols();
    grid.clearCellStyle(0, 0, rows - 1, cols - 1);
    grid.setCell(GridCellProp::FontBold, 0, 0, 0, cols - 1, true);
    grid.setCell(GridCellProp::BackColor, 0, 0, 0, cols - 1, QColor(0xE8, 0xEC, 0xF2));
    if (rows > 1)
        grid.setCell(GridCellProp::DataType, 1, 0, rows - 1, 0, int(GridDataType::Boolean));
    for (int col = 1; col < cols; ++col)
        if (isTickedCell(table.cell(0, col)) || table.cell(0, col) == QStringLiteral("False"))
            grid.setCell(GridCellProp::DataType, 0, col, int(GridDataType::Boolean));
}

// Lines and cells of a clipboard text, read as the grid's paste reads them.
QSize clipSize(QString text)
{
    // A final line break would count as an extra row: "a\tb\r\nc\r\n" gives 2 cells by 2 lines.
    // Empty text counts as 1 by 1.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    const QStringList lines = text.split(u'\n');
    qsizetype cells = 0;
    for (const QString& line : lines)
        cells = std::max(cells, line.count(u'\t') + 1);
    return QSize(int(cells), int(lines.size()));
}

} // namespace

void write(VeskGrid& grid, const SplitTable& table)
{
    grid.setRedraw(false);
    grid.clear();
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(std::max(1, table.rowCount()));
    // Two columns at least, since column 1 is given a width below even for a narrower table.
    grid.setCols(std::max(2, table.colCount()));
    for (int row = 0; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            grid.setTextMatrix(row, col, table.cell(row, col));
    grid.setColWidth(0, BoxWidth);
    grid.setColWidth(1, DescriptionWidth);
    for (int col = 2; col < grid.cols(); ++col)
        grid.setColWidth(col, col == 2 ? ParticularWidth : CellWidth);
    markBoxes(grid, table);
    grid.setRedraw(true);
}

// Header and tick cells are read as text too, so ticks survive the round trip through write().
SplitTable read(const VeskGrid& grid)
{
    SplitTable table;
    for (int row = 0; row < grid.rows(); ++row) {
        QStringList cells;
        cells.reserve(grid.cols());
        for (int col = 0; col < grid.cols(); ++col)
            cells.append(grid.textMatrix(row, col));
        table.appendRow(cells);
    }
    return table;
}

void reset(VeskGrid& grid, const QString& title)
{
    SplitTable table = SplitTable::headerOnly(title);
    table.appendRow({QStringLiteral("False"), QString()});
    table.widen(3);
    write(grid, table);
}

// Adds 99 unticked data rows and widens to 50 columns; "False" in header cells 1 to 49 makes
// markBoxes() give each a box.
void prepareForPaste(VeskGrid& grid, const QString& title)
{
    SplitTable table = SplitTable::headerOnly(title);
    for (int row = 1; row < 100; ++row)
        table.appendRow({QStringLiteral("False")});
    table.widen(50);
    for (int col = 1; col < 50; ++col)
        table.setCell(0, col, QStringLiteral("False"));
    write(grid, table);
}

void paste(VeskGrid& grid)
{
    if (grid.rows() < 2 || grid.cols() < 2)
        return;
    // Starting at 1 or later protects the header and the tick column.
    const int row = std::max(1, grid.row());
    const int col = std::max(1, grid.col());
    // Every line and cell of the clipboard: the grid grows to take them.
    const QSize clip = clipSize(QApplication::clipboard()->text());
    // With the cursor in row 98 of 100, five lines need 103 rows, so three are added.
    if (row + clip.height() > grid.rows() || col + clip.width() > grid.cols()) {
        SplitTable table = read(grid);
        while (table.rowCount() < row + clip.height())
            table.appendRow({QStringLiteral("False")});
        const int oldCols = table.colCount();
        table.widen(std::max(oldCols, col + clip.width()));
        for (int c = oldCols; c < table.colCount(); ++c)
            table.setCell(0, c, QStringLiteral("False"));
        write(grid, table);
    }
    // Set after write(), which may have rebuilt the grid.
    grid.setCurrentCell(row, col);
    grid.pasteFromClipboard();
}

void deleteTickedRows(VeskGrid& grid)
{
    SplitTable table = read(grid);
    table.deleteTickedRows();
    write(grid, table);
}

// Later columns move left, which is how the estimate can be brought to column 3, where
// EstimateTakeOver reads it.
void deleteTickedColumns(VeskGrid& grid)
{
    SplitTable table = read(grid);
    table.deleteTickedColumns();
    write(grid, table);
}

} // namespace vesk::ImportGrid
