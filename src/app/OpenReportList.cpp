#include "app/OpenReportList.h"

#include "app/OpenReportQuery.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace vesk {

void clearList(VeskGrid& grid)
{
    grid.setRows(grid.fixedRows());
}

int showList(VeskGrid& grid, const OpenReportQuery::ListQuery& query)
{
    Connection& db = DbCon();
    bool available = !query.sql.isEmpty();
    for (const QString& table : query.tables)
        available = available && db.tableExists(table);
    if (!available) {
        clearList(grid);
        return 0;
    }
    QSqlQuery q = db.query(query.sql, query.params);
    const QSqlRecord record = q.record();
    const int fields = record.count();
    std::vector<QString> cells;
    cells.reserve(1024);
    while (q.next())
        for (int f = 0; f < fields; ++f)
            cells.push_back(q.value(f).toString());
    const int count = fields > 0 ? int(cells.size()) / fields : 0;

    const bool wasRedraw = grid.redraw();
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setCols(fields + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTextMatrix(0, 0, QString());
    for (int f = 0; f < fields; ++f)
        grid.setTextMatrix(0, f + 1, record.fieldName(f));
    grid.setRows(count + 1);
    size_t i = 0;
    for (int r = 1; r <= count; ++r)
        for (int f = 1; f <= fields; ++f)
            grid.setTextMatrix(r, f, std::move(cells[i++]));
    grid.setRedraw(wasRedraw);
    return count;
}

} // namespace vesk
