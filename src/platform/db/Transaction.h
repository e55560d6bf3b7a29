#pragma once

#include "platform/db/Connection.h"

namespace vesk {

// A scoped transaction: commits when told, rolls back when it ends otherwise (also on an
// exception). A transaction opened inside another joins it; when the inner one rolls
// back, the outer commit undoes everything and reports the failure.
class Transaction
{
public:
    explicit Transaction(Connection& connection = DbCon());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

} // namespace vesk
