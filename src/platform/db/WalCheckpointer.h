#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace vesk {

// Checkpoints a connection's write-ahead log on a thread and a connection of its own, so that
// no commit waits for a checkpoint and its syncs. Made on a connection, it takes the place of
// SQLite's own checkpoint at the end of a commit: once a commit leaves the log at LogPages
// pages or more, the thread writes what it can of the log into the database file without
// holding up the connection's reads and writes (SQLite's passive checkpoint); the next commit
// after a whole one starts the log over. Where commits outrun the thread (a long run of large
// writes) and the log reaches MostLogPages, the commit checkpoints it itself, as SQLite would,
// so that the log stays within bounds. The thread starts with the first checkpoint and ends,
// its checkpoint done, before the checkpointer does: end it before the connection closes. Each
// commit and checkpoint is told to LogTie.
class WalCheckpointer
{
public:
    // SQLite's own threshold for a checkpoint, about 4 MB of log.
    static constexpr int LogPages = 1000;
    // The log's most before a commit waits for its checkpoint, about 16 MB.
    static constexpr int MostLogPages = 4 * LogPages;

    explicit WalCheckpointer(sqlite3* connection);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Held while a checkpoint of this process runs. A checkpoint asked for elsewhere holds it
    // too, so that it is not refused as busy while a background one runs. Not to be held over a
    // commit on the same thread: a commit past MostLogPages takes it.
    static std::unique_lock<std::mutex> holdCheckpoints();
    // Whether a statement asks for a checkpoint of its own.
    static bool isCheckpoint(const QString& sql);

    // Checkpoints run in the background so far (for tests).
    int checkpointsRun() const;

private:
    static int beforeCommit(void* self);
    static int onCommit(void* self, sqlite3* connection, const char* schema, int pages);
    void request();
    void run();

    sqlite3* m_connection;
    QByteArray m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_stop = false;
    int m_done = 0;
    std::thread m_thread;
};

} // namespace vesk
