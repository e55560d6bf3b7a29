/*
 * Asks SQLite's schema whether a query's tables are there before running it, so that a missing one
 * gives an empty result rather than a failing statement.
 */
#include "app/OpenReportList.h"

#include "app/OpenReportQuery.h"
#include "app/OpenReportResult.h"
#include "platform/db/Connection.h"
#include "platform/db/FastQuery.h"

namespace vesk {

bool listAvailable(const OpenReportQuery::ListQuery& query)
{
    if (query.sql.isEmpty())
        return false;
    if (query.tables.isEmpty())
        return true;
    // One kept statement per number of tables: each list asks at every read.
    QString marks = QStringLiteral("?");
    // Four tables give "?,?,?,?", a mark for each name bound below.
    for (qsizetype i = 1; i < query.tables.size(); ++i)
        marks += QStringLiteral(",?");
    QVariantList names;
    for (const QString& table : query.tables)
        names << table;
    FastQuery found(DbCon(),
                    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name COLLATE VESK_NOCASE IN (") %
                        marks % u')',
                    names);
    // A table listed twice is still one row of sqlite_master, so the names must differ for the
    // count to reach the list's size.
    return found.next() && found.value(0).toLongLong() >= query.tables.size();
}

void readList(OpenReportResult& result, const OpenReportQuery::ListQuery& query)
{
    if (listAvailable(query))
        result.read(DbCon(), query);
    else
        result.clear();
}

} // namespace vesk
