#include "app/OpenReportList.h"

#include "app/OpenReportQuery.h"
#include "app/OpenReportResult.h"
#include "platform/db/Connection.h"

namespace vesk {

bool listAvailable(const OpenReportQuery::ListQuery& query)
{
    Connection& db = DbCon();
    bool available = !query.sql.isEmpty();
    for (const QString& table : query.tables)
        available = available && db.tableExists(table);
    return available;
}

void readList(OpenReportResult& result, const OpenReportQuery::ListQuery& query)
{
    if (listAvailable(query))
        result.read(DbCon(), query);
    else
        result.clear();
}

} // namespace vesk
