#pragma once

namespace vesk {

class OpenReportResult;
class VeskGrid;

namespace OpenReportQuery {
struct ListQuery;
}

// Reads a list query into a result. A query that lists nothing (no SQL, or a table it reads
// is missing) leaves the result empty, without fields.
void readList(OpenReportResult& result, const OpenReportQuery::ListQuery& query);

// Shows the matched rows of a result in a grid: column 0 a fixed row-header column, then the
// result's fields in order, each headed by its name; row 0 the heading row. A result without
// fields leaves the heading row only. Returns the number of rows listed.
int showList(VeskGrid& grid, const OpenReportResult& result);

// Leaves the grid with its heading row only.
void clearList(VeskGrid& grid);

} // namespace vesk
