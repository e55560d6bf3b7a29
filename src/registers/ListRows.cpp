/*
 * Reads a query into texts and writes them into a grid under a heading row. makeList prepares the
 * grid once, and showRows can then refill it with any result, resizing it to the fields and rows
 * it is given.
 */
#include "registers/ListRows.h"

#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/grid/VeskGrid.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableView>

namespace vesk {

ListRows readListRows(const QString& sql, const QVariantList& params)
{
    FastQuery query(DbCon(), sql, params);
    ListRows result;
    // The field names are taken before the first row, so an empty result still has its headings.
    result.fields = query.fields();
    while (query.next()) {
        QStringList row;
        row.reserve(query.fieldCount());
        for (int c = 0; c < query.fieldCount(); ++c)
            row << query.text(c);
        result.rows << row;
    }
    return result;
}

void makeList(VeskGrid& grid)
{
    grid.setEditable(false);
    grid.view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setFixedCols(0);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setCaptionsWhole(true);
}

void showRows(VeskGrid& grid, const ListRows& rows, int checkCol)
{
    // The earlier redraw state is put back at the end, so a caller that had switched drawing off
    // keeps it off.
    const bool wasRedraw = grid.redraw();
    grid.setRedraw(false);
    if (QItemSelectionModel* selection = grid.view()->selectionModel(); selection->hasSelection())
        selection->clear();
    grid.setRows(1);
    grid.setCols(int(rows.fields.size()));
    grid.setFixedRows(1);
    for (int f = 0; f < rows.fields.size(); ++f)
        grid.setTextMatrix(0, f, rows.fields.at(f));
    // Row 0 holds the headings: three records make four grid rows, and record r stands in row r +
    // 1.
    grid.setRows(int(rows.rows.size()) + 1);
    for (int r = 0; r < rows.rows.size(); ++r)
        for (int f = 0; f < rows.rows.at(r).size(); ++f) {
            const QString& text = rows.rows.at(r).at(f);
            // With checkCol at -1 no column matches, and everything is written as text.
            if (f == checkCol) {
                grid.setTextMatrix(r + 1, f, QString());
                grid.setChecked(r + 1, f, text == QLatin1String("Yes") || text == QLatin1String("True"));
            } else {
                grid.setTextMatrix(r + 1, f, text);
            }
        }
    grid.setRedraw(wasRedraw);
}

} // namespace vesk
