#include "app/OpenReportList.h"

#include "app/OpenReportQuery.h"
#include "app/OpenReportResult.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace vesk {

void readList(OpenReportResult& result, const OpenReportQuery::ListQuery& query)
{
    Connection& db = DbCon();
    bool available = !query.sql.isEmpty();
    for (const QString& table : query.tables)
        available = available && db.tableExists(table);
    if (available)
        result.read(db, query);
    else
        result.clear();
}

void clearList(VeskGrid& grid)
{
    grid.setRows(grid.fixedRows());
}

int showList(VeskGrid& grid, const OpenReportResult& result)
{
    const int fields = result.fieldCount();
    if (fields == 0) {
        clearList(grid);
        return 0;
    }
    const int count = result.count();
    const bool wasRedraw = grid.redraw();
    grid.setRedraw(false);
    // The rows already there are written over: only the difference is added or taken away.
    // Nothing stays picked, as when the list is made anew.
    if (QItemSelectionModel* selection = grid.view()->selectionModel(); selection->hasSelection() || selection->currentIndex().isValid())
        selection->clear();
    grid.setRows(std::max(grid.rows(), 1));
    grid.setCols(fields + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTextMatrix(0, 0, QString());
    for (int f = 0; f < fields; ++f)
        grid.setTextMatrix(0, f + 1, result.fields().at(f));
    grid.setRows(count + 1);
    for (int r = 0; r < count; ++r)
        for (int f = 0; f < fields; ++f)
            grid.setTextMatrix(r + 1, f + 1, result.text(r, f));
    grid.setRedraw(wasRedraw);
    return count;
}

} // namespace vesk
