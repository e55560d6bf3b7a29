#include "platform/db/DataStamp.h"

#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"

#include <sqlite3.h>

namespace vesk {

DataStamp dataStamp(Connection& connection)
{
    sqlite3* handle = sqliteHandleOf(connection.database());
    DataStamp stamp;
    if (!handle)
        return stamp;
    // The pragma reads the file's header, so it sees other connections' commits.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        stamp.version = unsigned(sqlite3_column_int64(statement, 0));
        stamp.changes = sqlite3_total_changes64(handle);
    }
    sqlite3_finalize(statement);
    return stamp;
}

} // namespace vesk
