#include "platform/db/Transaction.h"

namespace vesk {

Transaction::Transaction(Connection& connection) : m_connection(connection)
{
    m_connection.beginTransaction();
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_connection.rollbackTransaction();
    } catch (...) {
        // A destructor must not throw; the rollback of a broken connection is moot.
    }
}

void Transaction::commit()
{
    m_done = true;
    m_connection.commitTransaction();
}

} // namespace vesk
