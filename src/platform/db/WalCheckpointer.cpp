/*
 * Moves the checkpoints of a write-ahead log from the commit to a background thread. Two SQLite
 * hooks drive it: one tells LogTie before a commit, the other tells it afterwards and picks by the
 * log's length whether to do nothing, wake the thread or checkpoint on the spot. The flags and the
 * count shared with the thread are guarded by m_mutex, while one mutex for the whole process lets
 * these checkpoints run one at a time.
 */
#include "platform/db/WalCheckpointer.h"

#include "platform/core/Log.h"
#include "platform/db/LogTie.h"

#include <sqlite3.h>

#include <cstring>

namespace vesk {

namespace {

std::mutex& checkpointMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

WalCheckpointer::WalCheckpointer(sqlite3* connection) : m_connection(connection), m_path(sqlite3_db_filename(connection, "main"))
{
    // Takes the place of SQLite's checkpoint at a commit (sqlite3_wal_autocheckpoint).
    sqlite3_wal_hook(m_connection, &WalCheckpointer::onCommit, this);
    sqlite3_commit_hook(m_connection, &WalCheckpointer::beforeCommit, this);
}

WalCheckpointer::~WalCheckpointer()
{
    // The hooks go first, so that no later commit calls into an object that is ending.
    sqlite3_commit_hook(m_connection, nullptr, nullptr);
    sqlite3_wal_hook(m_connection, nullptr, nullptr);
    {
        // Set under the lock, or the thread could test the flag just before and then sleep through
        // the wake-up, and the join would never end.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

std::unique_lock<std::mutex> WalCheckpointer::holdCheckpoints()
{
    return std::unique_lock(checkpointMutex());
}

bool WalCheckpointer::isCheckpoint(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    return text.startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive)
        && text.contains(QLatin1String("wal_checkpoint"), Qt::CaseInsensitive);
}

int WalCheckpointer::checkpointsRun() const
{
    const std::lock_guard lock(m_mutex);
    return m_done;
}

int WalCheckpointer::beforeCommit(void* self)
{
    LogTie::beforeCommit(static_cast<WalCheckpointer*>(self)->m_path);
    // Anything but 0 would make SQLite turn the commit into a rollback.
    return 0;
}

int WalCheckpointer::onCommit(void* self, sqlite3* connection, const char* schema, int pages)
{
    const bool main = std::strcmp(schema, "main") == 0;
    if (main)
        LogTie::afterCommit(static_cast<WalCheckpointer*>(self)->m_path);
    // With the limits of 1000 and 4000 pages, a log of 999 pages is left alone, 1000 to 3999 wake
    // the thread, and 4000 or more are checkpointed here.
    if (pages < LogPages)
        return SQLITE_OK;
    if (!main) {
        sqlite3_wal_checkpoint(connection, schema); // an attached file, as SQLite would
    } else if (pages >= MostLogPages) {
        const auto held = holdCheckpoints();
        // Declared after the lock, so the tie ends before another checkpoint can begin.
        const LogTie::Checkpoint tie(static_cast<WalCheckpointer*>(self)->m_path);
        sqlite3_wal_checkpoint(connection, schema);
    } else {
        static_cast<WalCheckpointer*>(self)->request();
    }
    // The transaction is already committed, so a checkpoint's failure is not passed on as an error
    // of the statement.
    return SQLITE_OK;
}

void WalCheckpointer::request()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stop)
            return;
        // Requests made before the thread gets to them merge into one checkpoint.
        m_wanted = true;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void WalCheckpointer::run()
{
    sqlite3* own = nullptr;
    if (sqlite3_open_v2(m_path.constData(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        qCWarning(lcDb) << "The write-ahead log of" << m_path << "cannot be checkpointed in the background:"
                        << sqlite3_errmsg(own);
        // SQLite hands out a connection even when opening fails, and it must be closed. The ended
        // thread stays joinable, so request does not start another; the log is then checkpointed
        // by the commits that reach MostLogPages.
        sqlite3_close_v2(own);
        return;
    }
    // A first read opens the log on this connection.
    sqlite3_exec(own, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_wanted || m_stop; });
        if (m_stop)
            break;
        // Cleared before the checkpoint, so that a commit during it can ask for another round.
        m_wanted = false;
        // Released while the checkpoint runs, so that a commit calling request does not wait for
        // it.
        lock.unlock();
        int rc = SQLITE_OK;
        {
            const auto held = holdCheckpoints();
            const LogTie::Checkpoint tie(m_path);
            rc = sqlite3_wal_checkpoint_v2(own, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        // Busy is no failure for a passive checkpoint: what remains in the log waits for a later
        // one.
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            qCWarning(lcDb) << "The background checkpoint of" << m_path << "failed:" << sqlite3_errmsg(own);
        lock.lock();
        ++m_done;
    }
    lock.unlock();
    sqlite3_close_v2(own);
}

} // namespace vesk
