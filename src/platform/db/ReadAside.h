#pragma once

#include "platform/db/DataStamp.h"

#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace vesk {

class Connection;

// A read of the shared database's file on a thread and a connection of its own, while the
// caller goes on with DbCon: a long list that a window shows beside another one it reads
// itself. Nothing is read aside when DbCon is on no file or holds a transaction open (the
// other connection would not see its rows); then, and when the read fails (logged), the
// caller reads for itself.
class ReadAside
{
public:
    // Starts `read` at once, when it may; `read` runs on the other thread.
    ReadAside(const QString& what, std::function<void(Connection&)> read);
    ~ReadAside(); // waits for the read
    ReadAside(const ReadAside&) = delete;
    ReadAside& operator=(const ReadAside&) = delete;

    // Waits for the read: whether it was done there, and whole.
    bool wait();
    // DbCon's data before the read began: what was read is no older.
    const DataStamp& stamp() const { return m_stamp; }

private:
    QString m_what;
    std::function<void(Connection&)> m_read;
    std::unique_ptr<QThread> m_thread;
    DataStamp m_stamp;
    bool m_done = false;
};

} // namespace vesk
