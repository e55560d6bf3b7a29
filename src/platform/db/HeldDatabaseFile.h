#pragma once

#include <QByteArray>

struct sqlite3;

namespace vesk {

// A database file held so that its bytes alone are the database as committed when it was held,
// and stay so on the disk until it is let go: for copying the file as a file. In write-ahead log
// mode the log is first written into the file (another writer held off meanwhile), and a read
// transaction that reads the file alone then keeps every later checkpoint from writing into it;
// the program's writes go on into the log. In rollback-journal mode the read transaction's
// shared lock keeps the file as it is. Where the log cannot be written whole into the file
// (another reader still reads from it, a writer holds on longer than the wait), the file is not
// held and the copy goes through SQLite instead.
class HeldDatabaseFile
{
public:
    explicit HeldDatabaseFile(const QByteArray& path);
    ~HeldDatabaseFile();
    HeldDatabaseFile(const HeldDatabaseFile&) = delete;
    HeldDatabaseFile& operator=(const HeldDatabaseFile&) = delete;

    bool isHeld() const { return m_held; }
    // The database's pages, while held.
    int pageSize() const { return m_pageSize; }
    qint64 pageCount() const { return m_pageCount; }

    // Reads the file's bytes at `offset` through the holding connection's own handle of the
    // file: the bytes read, 0 past the end, -1 on a failure. A descriptor of the process's own
    // on the file would, once closed, end every lock the program's connections hold on it
    // (POSIX locks are the process's), and another program could then take the log away.
    qint64 read(char* into, int bytes, qint64 offset) const;

private:
    bool hold(const QByteArray& path);

    sqlite3* m_reader = nullptr;
    bool m_held = false;
    int m_pageSize = 0;
    qint64 m_pageCount = 0;
};

} // namespace vesk
