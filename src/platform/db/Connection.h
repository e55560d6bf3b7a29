#pragma once

#include "platform/core/VeskError.h"
#include "platform/db/BackgroundCheck.h"
#include "platform/db/KeptStatements.h"
#include "platform/db/TableInfo.h"
#include "platform/db/TableNameKey.h"
#include "platform/db/WalCheckpointer.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// platform/db, the database on SQLite: Connection (statements kept prepared, a 16 MB page cache)
// and the shared DbCon(); Recordset (a static snapshot; only a query that plainly reads one table
// writes, SingleTableQuery), Transaction (scoped; an inner scope joins the outer one), TableInfo
// and StoredValue (a value checked before it is written: 3163 too long, 13 wrong kind, 6 out of
// range), TypedNumber, FastQuery with KeptStatements and ColumnTexts (a long list's repeated
// texts made once), ReadAside (a list read on a thread and connection of its own), Collation
// (VESK_NOCASE, vesk_fold), DataStamp, SqlErrors and DatabaseError, DbValue (stored dates and Yes/No values). SchemaLadder
// and SchemaCatalog: the steps of data/schema built in as resources, the version in PRAGMA
// user_version, application_id "VESK", an older file upgraded in one transaction, a current one's
// quick check on a thread of its own (BackgroundCheck) that every execute waits for.
// WalCheckpointer: a file connection's write-ahead log checkpointed on a thread of its own.
// OnlineBackup with HeldDatabaseFile and SequentialVfs: the backup of a live database.
// Uses: core.

namespace vesk {

// One connection on an SQLite database file. The program shares one of them (DbCon);
// a few windows open connections of their own.
class Connection
{
public:
    enum class OpenMode { Existing, CreateNew };

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file. An Existing file that is missing, unreadable, locked or no database
    // is refused with Jet's numbers (3024, 3051, 3045, 3343). CreateNew refuses a file
    // that exists. Nothing is written to the file here. A file no connection of the process
    // has open has its log judged first (LogBeside); what the user is to be told of it is kept
    // in openNotice().
    void open(const QString& path, OpenMode mode = OpenMode::Existing);
    const QString& openNotice() const { return m_openNotice; }
    // Opens a new empty database in memory (for a reference copy of the schema).
    void openInMemory();
    void close();
    bool isOpen() const;
    const QString& path() const { return m_path; }
    QSqlDatabase database() const;

    // Runs a statement with bound values; returns the rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs a query with bound values, forward only, for the caller to read.
    QSqlQuery query(const QString& sql, const QVariantList& params = {});
    // The first column of the first row, or a null value.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // A query run through the statement the connection keeps prepared for its text. It stays
    // the connection's: read it at once and finish it, before the next statement runs.
    QSqlQuery& keptQuery(const QString& sql, const QVariantList& params = {});

    // The checkpoints of a file's write-ahead log, on a thread of their own; null in memory.
    const WalCheckpointer* checkpointer() const { return m_checkpointer.get(); }

    // SQLite's statements kept prepared for the fast queries (FastQuery).
    KeptStatements& keptStatements() { return m_statements; }

    bool tableExists(const QString& name);
    const TableInfo& tableInfo(const QString& table);
    // Reads the columns of those of the tables not read yet in one statement, so that each
    // tableInfo() of them after it finds them read.
    void readTableInfo(const QStringList& tables);
    void forgetTableInfo() { m_tables.clear(); }

    // Checks the file on a thread of its own (BackgroundCheck) while the connection is in
    // use. Every statement run through execute, and so every transaction, waits for the
    // check and is refused with its error when the file is damaged. Made to start later, the
    // check starts when pendingCheck()->start() is called, or with the first write.
    void checkInBackground(BackgroundCheck::Start when = BackgroundCheck::Start::Now);
    // Waits for that check; refuses (3343) a damaged file, now and at every later write.
    void waitForCheck();
    // The check still running or not yet asked for its result; null when there is none.
    BackgroundCheck* pendingCheck() const { return m_check.get(); }
    // Has close() stamp the file (CleanCloseStamp) when its check passed or was left out; a
    // check never started or a damaged file stamps nothing.
    void stampOnCleanClose() { m_stampOnClose = true; }

    // Transaction bookkeeping for Transaction: nested scopes join the outer one. An outermost
    // transaction begun unsynced commits in a write-ahead log without waiting for its sync
    // (Transaction::Sync); in another journal mode it commits synced.
    void beginTransaction(bool synced = true);
    void commitTransaction();
    void rollbackTransaction();
    int transactionDepth() const { return m_txDepth; }
    // What the running transaction changed outside the database, put back when it rolls
    // back (after the rollback, last change first) and forgotten when it commits. Outside a
    // transaction a write is already committed, so nothing is kept. An undo that fails is
    // logged and the others still run.
    void onRollback(std::function<void()> undo);

private:
    void checkOpen() const;
    bool checkPassed();
    QSqlDatabase connectDriver(const QString& databaseName, const QString& path);
    void installCollation(QSqlDatabase& db);
    QSqlQuery run(const QString& sql, const QVariantList& params, bool forwardOnly);
    void forgetKeptQueries()
    {
        m_kept.clear();
        m_statements.forget();
    }

    QString m_name;
    QString m_path;
    QString m_openNotice;
    QString m_heldPath; // canonical, while this connection counts among the file's holders
    QByteArray m_sqliteFile; // the file's name as SQLite opened it
    QHash<TableNameKey, TableInfo> m_tables;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_kept; // prepared statements by their text
    KeptStatements m_statements;
    void runUndo();
    // Whether SQLite still holds the transaction open (it ends one itself on some failures).
    bool transactionStillOpen() const;

    void relaxSync();
    void restoreSync();

    int m_txDepth = 0;
    bool m_txFailed = false;
    int m_restoredSync = 0; // the synchronous level an unsynced transaction puts back, 0 for none
    std::vector<std::function<void()>> m_undo;
    std::unique_ptr<BackgroundCheck> m_check;
    std::unique_ptr<WalCheckpointer> m_checkpointer;
    std::optional<VeskError> m_damage;
    bool m_stampOnClose = false;
};

// The shared connection of the process. Always returns an object; it may be closed.
Connection& DbCon();
// Puts another connection in the shared place and hands back the earlier one.
std::unique_ptr<Connection> replaceDbCon(std::unique_ptr<Connection> connection);

} // namespace vesk
