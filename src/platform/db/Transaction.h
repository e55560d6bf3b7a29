#pragma once

#include "platform/db/Connection.h"

namespace vesk {

// A scoped transaction: commits when told, rolls back when it ends otherwise (also on an
// exception). A transaction opened inside another joins it; when the inner one rolls
// back, the outer commit undoes everything and reports the failure.
class Transaction
{
public:
    // How the commit of an outermost transaction reaches the disk. Synced: the commit returns
    // once the write-ahead log is synced to the disk. Unsynced: for the many small commits of
    // typing (a cell's line and its totals), the commit returns once the log is written; it
    // is synced with the next synced commit or checkpoint. Either way a killed program leaves
    // the transaction wholly done or wholly undone; a power cut can lose an unsynced commit
    // since the last sync, whole, never a part of one. A transaction that joins an outer one
    // commits as the outer one does.
    enum class Sync { Synced, Unsynced };

    explicit Transaction(Connection& connection = DbCon(), Sync sync = Sync::Synced);
    explicit Transaction(Sync sync) : Transaction(DbCon(), sync) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

} // namespace vesk
