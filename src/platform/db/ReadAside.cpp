/*
 * Runs the caller's read function on a second thread with its own connection to the shared
 * database's file; the constructor starts it, wait() or the destructor joins it, and m_done tells
 * whether it ended without throwing.
 */
#include "platform/db/ReadAside.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteHandle.h"

#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>

#include <exception>

namespace vesk {

ReadAside::ReadAside(const QString& what, std::function<void(Connection&)> read) : m_what(what), m_read(std::move(read))
{
    Connection& shared = DbCon();
    try {
        if (!shared.isOpen() || !QFileInfo(shared.path()).isFile() ||
            !sqlite3_get_autocommit(sqliteHandleOf(shared.database())))
            return;
    } catch (const VeskError&) {
        return; // no SQLite file under it: the caller reads
    }
    m_stamp = dataStamp(shared);
    m_thread.reset(QThread::create([this, path = shared.path()] {
        try {
            // Qt ties a database connection to the thread that creates it, so this one is made
            // here.
            Connection own;
            own.open(path);
            m_read(own);
            m_done = true;
        } catch (const VeskError& e) {
            logError(lcDb(), e, m_what);
        } catch (const std::exception& e) {
            logError(lcDb(), VeskError(ErrNo::ProviderError, QString::fromLocal8Bit(e.what())), m_what);
        }
    }));
    m_thread->start();
}

ReadAside::~ReadAside()
{
    // The thread uses this object's members, so they must outlive it.
    if (m_thread)
        m_thread->wait();
}

bool ReadAside::wait()
{
    if (!m_thread)
        return false;
    m_thread->wait();
    return m_done;
}

} // namespace vesk
