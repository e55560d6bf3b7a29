#include "masters/MasterGrid.h"

#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

namespace vesk::MasterGrid {

namespace {
constexpr int FixedColTwips = 240;
constexpr int DataColTwips = 1800;
} // namespace

void setUp(VeskGrid& grid)
{
    grid.setEditable(false);
    grid.view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.view()->setSelectionMode(QAbstractItemView::SingleSelection);
    grid.view()->horizontalHeader()->setStretchLastSection(true);
    grid.setRows(1);
    grid.setCols(2);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
}

void bind(VeskGrid& grid, Recordset& rs)
{
    grid.setRedraw(false);
    const int fields = rs.fieldCount();
    grid.clear();
    grid.setCols(fields + 1);
    grid.setFixedCols(1);
    grid.setRows(1 + rs.recordCount());
    grid.setFixedRows(1);
    grid.setColWidth(0, FixedColTwips);
    for (int f = 0; f < fields; ++f) {
        grid.setTextMatrix(0, f + 1, rs.fieldName(f));
        grid.setColHidden(f + 1, false);
        grid.setColWidth(f + 1, DataColTwips);
    }
    if (rs.recordCount() > 0) {
        int row = 1;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++row) {
            for (int f = 0; f < fields; ++f)
                grid.setTextMatrix(row, f + 1, rs.value(f).toString());
        }
        rs.moveLast();
    }
    grid.setRedraw(true);
}

int findKeyRow(const VeskGrid& grid, int col, qint64 key)
{
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (keyAt(grid, row, col) == key)
            return row;
    }
    return -1;
}

qint64 keyAt(const VeskGrid& grid, int row, int col)
{
    if (row < grid.fixedRows() || row >= grid.rows())
        return 0;
    return grid.textMatrix(row, col).trimmed().toLongLong();
}

} // namespace vesk::MasterGrid
