#include "platform/db/Transaction.h"

#include "platform/core/Log.h"
#include "platform/core/VeskError.h"

namespace vesk {

Transaction::Transaction(Connection& connection, Sync sync) : m_connection(connection)
{
    m_connection.beginTransaction(sync == Sync::Synced);
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_connection.rollbackTransaction();
    } catch (const VeskError& e) {
        // A destructor must not throw: the failed rollback goes to the log.
        logError(lcDb(), e, QStringLiteral("Transaction::~Transaction"));
    }
}

void Transaction::commit()
{
    m_done = true;
    m_connection.commitTransaction();
}

} // namespace vesk
