#pragma once

namespace vesk {

class VeskGrid;

namespace OpenReportQuery {
struct ListQuery;
}

// Shows a list query in a grid: column 0 a fixed row-header column, then the query's
// fields in order, each headed by its name; row 0 the heading row. A query that lists
// nothing (no SQL, or a table it reads is missing) leaves the heading row only.
// Returns the number of rows listed.
int showList(VeskGrid& grid, const OpenReportQuery::ListQuery& query);

// Leaves the grid with its heading row only.
void clearList(VeskGrid& grid);

} // namespace vesk
