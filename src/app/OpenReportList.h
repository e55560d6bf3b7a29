#pragma once

namespace vesk {

class OpenReportResult;

namespace OpenReportQuery {
struct ListQuery;
}

// Reads a list query's keys into a result. A query that lists nothing (no SQL, or a table it
// reads is missing) leaves the result empty.
void readList(OpenReportResult& result, const OpenReportQuery::ListQuery& query);

// Whether every table a list reads is there (a list of a missing table is empty).
bool listAvailable(const OpenReportQuery::ListQuery& query);

} // namespace vesk
