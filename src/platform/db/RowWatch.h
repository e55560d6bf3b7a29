#pragma once

#include <QSet>
#include <QString>
#include <QtGlobal>
#include <utility>

struct sqlite3;

namespace vesk {

class Connection;

// The rows of one table that a connection writes while the watch lasts, as SQLite's update
// hook reports them by rowid. The watch is lost when it can no longer tell: the connection or
// its file changed, another connection committed, a transaction rolled back, a change went by
// the hook (a table emptied at once), or something else took the hook. The owner then reads
// the table again and starts anew. The hooks stay on the connection: a watch outlives every
// connection it started on.
class RowWatch
{
public:
    explicit RowWatch(QString table) : m_table(std::move(table)) {}
    RowWatch(const RowWatch&) = delete;
    RowWatch& operator=(const RowWatch&) = delete;

    // Watches the table on the connection from now on, nothing written yet.
    void start(Connection& connection);
    // Whether the watch still holds on the connection; false when it must start anew.
    bool holds(Connection& connection);
    // The rows written since start() or the last take, forgotten here.
    QSet<qint64> takeWritten() { return std::exchange(m_written, {}); }

private:
    static void rowWritten(void* watch, int op, const char* database, const char* table, qint64 rowid);
    static void rolledBack(void* watch);

    QString m_table;
    sqlite3* m_handle = nullptr;
    QString m_file;
    unsigned m_version = 0;
    qint64 m_changes = 0; // the connection's total at start
    qint64 m_seen = 0;    // the rows the hook reported since start, any table
    bool m_lost = true;
    QSet<qint64> m_written;
};

} // namespace vesk
