#include "app/OpenReportList.h"

#include "app/OpenReportQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"
#include "platform/grid/VeskGrid.h"

#include <vector>

namespace vesk {

namespace {

struct ListRows
{
    QStringList fields;
    std::vector<QString> cells; // row after row
};

// Long lists are read straight from SQLite's statement: the driver's per-value variants
// cost more than the query itself.
void readRows(Connection& db, const OpenReportQuery::ListQuery& query, ListRows& out)
{
    FastQuery rows(db, query.sql, query.params);
    out.fields = rows.fields();
    const int fields = rows.fieldCount();
    out.cells.reserve(4096);
    while (rows.next())
        for (int f = 0; f < fields; ++f)
            out.cells.push_back(rows.text(f));
}

} // namespace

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
    ListRows rows;
    readRows(db, query, rows);
    const int fields = int(rows.fields.size());
    const int count = fields > 0 ? int(rows.cells.size()) / fields : 0;

    const bool wasRedraw = grid.redraw();
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setCols(fields + 1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTextMatrix(0, 0, QString());
    for (int f = 0; f < fields; ++f)
        grid.setTextMatrix(0, f + 1, rows.fields.at(f));
    grid.setRows(count + 1);
    size_t i = 0;
    for (int r = 1; r <= count; ++r)
        for (int f = 1; f <= fields; ++f)
            grid.setTextMatrix(r, f, rows.cells[i++]);
    grid.setRedraw(wasRedraw);
    return count;
}

} // namespace vesk
