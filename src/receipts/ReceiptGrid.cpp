/*
 * Sets a grid up as a read-only list and fills it from a Rows value, the field names in row 0 and
 * data row r in grid row r + 1.
 */
#include "receipts/ReceiptGrid.h"

#include "platform/grid/VeskGrid.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableView>

namespace vesk::ReceiptGrid {

void makeList(VeskGrid& grid)
{
    grid.setEditable(false);
    grid.view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setFixedCols(0);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setCaptionsWhole(true);
}

void show(VeskGrid& grid, const ReceiptStore::Rows& rows)
{
    // Redraw goes back to the state it was found in, so a caller that already holds it off keeps
    // it off.
    const bool wasRedraw = grid.redraw();
    grid.setRedraw(false);
    // The old selection would otherwise stay on a row number that now shows another record.
    if (QItemSelectionModel* selection = grid.view()->selectionModel();
        selection->hasSelection() || selection->currentIndex().isValid())
        selection->clear();
    // The heading row must exist before it is fixed and written, even in a grid that had no rows.
    grid.setRows(std::max(grid.rows(), 1));
    grid.setCols(int(rows.fields.size()));
    grid.setFixedRows(1);
    for (int f = 0; f < rows.fields.size(); ++f)
        grid.setTextMatrix(0, f, rows.fields.at(f));
    grid.setRows(int(rows.rows.size()) + 1);
    for (int r = 0; r < rows.rows.size(); ++r)
        grid.setRowTexts(r + 1, rows.rows.at(r));
    grid.setRedraw(wasRedraw);
}

void setWidths(VeskGrid& grid, const QList<int>& twips)
{
    for (int c = 0; c < grid.cols() && c < twips.size(); ++c)
        grid.setColWidth(c, twips.at(c));
}

QStringList headings(const VeskGrid& grid)
{
    QStringList texts;
    for (int c = 0; c < grid.cols(); ++c)
        texts << grid.textMatrix(0, c);
    return texts;
}

int count(const VeskGrid& grid)
{
    return grid.rows() - grid.fixedRows();
}

} // namespace vesk::ReceiptGrid
