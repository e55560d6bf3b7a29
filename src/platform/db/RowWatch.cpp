/*
 * Records the rowids one table receives through SQLite's update hook and decides whether that
 * record is still complete. Starting a watch installs the hooks and takes a baseline of the file
 * name, the data version and the connection's change total. Asking whether it holds compares the
 * present state with that baseline; once a comparison fails, the watch stays lost until the next
 * start.
 */
#include "platform/db/RowWatch.h"

#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"

#include <cstring>
#include <sqlite3.h>

namespace vesk {

namespace {

unsigned dataVersion(sqlite3* handle, bool* read)
{
    sqlite3_stmt* statement = nullptr;
    unsigned version = 0;
    *read = sqlite3_prepare_v2(handle, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW;
    if (*read)
        version = unsigned(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    return version;
}

} // namespace

void RowWatch::start(Connection& connection)
{
    m_written.clear();
    // Stays true through the early returns below; only a start that gets to its end clears it.
    m_lost = true;
    sqlite3* handle = connection.isOpen() ? sqliteHandleOf(connection.database()) : nullptr;
    if (!handle)
        return;
    bool read = false;
    m_version = dataVersion(handle, &read);
    if (!read)
        return;
    // SQLite returns the argument given with the previous hook: null for none, this watch when it
    // is started again on the same connection.
    const void* before = sqlite3_update_hook(handle, &RowWatch::rowWritten, this);
    const void* beforeRollback = sqlite3_rollback_hook(handle, &RowWatch::rolledBack, this);
    m_handle = handle;
    if ((before && before != this) || (beforeRollback && beforeRollback != this)) {
        // Another's hooks: nothing can be watched beside them.
        sqlite3_update_hook(handle, nullptr, nullptr);
        sqlite3_rollback_hook(handle, nullptr, nullptr);
        m_handle = nullptr;
        return;
    }
    m_file = connection.database().databaseName();
    // If the total is 10 here and 15 later while the hook saw 2 rows, 5 > 2 shows that changes
    // went by unseen.
    m_changes = sqlite3_total_changes64(handle);
    m_seen = 0;
    m_lost = false;
}

bool RowWatch::holds(Connection& connection)
{
    if (m_lost || !connection.isOpen())
        return false;
    sqlite3* handle = sqliteHandleOf(connection.database());
    if (handle != m_handle || connection.database().databaseName() != m_file) {
        m_lost = true;
        return false;
    }
    // Put back to see whether they were still ours (a new connection at the same address
    // has none).
    if (sqlite3_update_hook(handle, &RowWatch::rowWritten, this) != this ||
        sqlite3_rollback_hook(handle, &RowWatch::rolledBack, this) != this) {
        m_lost = true;
        return false;
    }
    bool read = false;
    const unsigned version = dataVersion(handle, &read);
    // Every row the connection counts as changed must have come by the hook.
    if (!read || version != m_version || sqlite3_total_changes64(handle) - m_changes > m_seen) {
        m_lost = true;
        return false;
    }
    return true;
}

void RowWatch::rowWritten(void* watch, int, const char* database, const char* table, qint64 rowid)
{
    auto* w = static_cast<RowWatch*>(watch);
    // Counted before the table is looked at, because the connection's total covers every table.
    ++w->m_seen;
    if (std::strcmp(database, "main") == 0 && w->m_table.compare(QLatin1String(table), Qt::CaseInsensitive) == 0)
        w->m_written.insert(rowid);
}

void RowWatch::rolledBack(void* watch)
{
    static_cast<RowWatch*>(watch)->m_lost = true;
}

} // namespace vesk
