#include "platform/db/Connection.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/db/BackgroundCheck.h"
#include "platform/db/CleanCloseStamp.h"
#include "platform/db/Collation.h"
#include "platform/db/LogBeside.h"
#include "platform/db/LogTie.h"
#include "platform/db/SqlErrors.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/TableDefinitions.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QScopeGuard>
#include <QSqlError>
#include <QUrl>

#include <sqlite3.h>

#include <utility>

namespace vesk {

namespace {

QAtomicInt connectionCounter;
std::unique_ptr<Connection>& sharedConnection()
{
    static std::unique_ptr<Connection> connection;
    return connection;
}

// The shared connection ends with the application object, while the SQL drivers still exist.
void dropSharedConnection()
{
    sharedConnection().reset();
}

// CREATE, DROP and ALTER: the table metadata read before may no longer hold.
bool changesSchema(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const char* word : {"CREATE", "DROP", "ALTER"})
        if (text.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// A checkpoint asked for waits for one running in the background, which would have it refused.
struct HeldForCheckpoint
{
    std::unique_lock<std::mutex> held;
    std::optional<LogTie::Checkpoint> tie;
};
std::unique_ptr<HeldForCheckpoint> holdCheckpointsFor(const QString& sql, const QByteArray& file)
{
    if (!WalCheckpointer::isCheckpoint(sql))
        return {};
    auto held = std::make_unique<HeldForCheckpoint>();
    held->held = WalCheckpointer::holdCheckpoints();
    held->tie.emplace(file);
    return held;
}

QByteArray sqliteFileOf(const QSqlDatabase& db)
{
    const char* name = sqlite3_db_filename(sqliteHandleOf(db), "main");
    return name ? QByteArray(name) : QByteArray();
}

// The files the process's connections hold, by canonical path: a log beside one of them is in use.
QMutex heldFilesMutex;
QHash<QString, int>& heldFiles()
{
    static QHash<QString, int> files;
    return files;
}

// Prepared statements kept per connection; past this many they are all let go.
constexpr qsizetype KeptQueryLimit = 200;

} // namespace

Connection::Connection() : m_name(QStringLiteral("vesk-connection-%1").arg(connectionCounter.fetchAndAddRelaxed(1))) {}

Connection::~Connection()
{
    close();
}

void Connection::open(const QString& path, OpenMode mode)
{
    close();
    const QFileInfo file(path);
    if (mode == OpenMode::Existing) {
        if (!file.exists())
            throw VeskError(ErrNo::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
        if (!file.isFile() || !file.isReadable())
            throw VeskError(ErrNo::CannotOpenFile,
                            QStringLiteral("Cannot open the file '%1': it is not a readable file.").arg(path));
    } else if (file.exists()) {
        throw VeskError(ErrNo::CannotOpenFile, QStringLiteral("The file '%1' already exists.").arg(path));
    }

    m_openNotice.clear();
    const QString canonical = file.canonicalFilePath();
    if (mode == OpenMode::Existing) {
        QMutexLocker held(&heldFilesMutex);
        if (!heldFiles().contains(canonical))
            m_openNotice = LogBeside::prepare(path);
    }

    // As a URI the file can be opened without being created when it is missing.
    QString uri = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
    uri += mode == OpenMode::Existing ? QStringLiteral("?mode=rw") : QStringLiteral("?mode=rwc");
    QSqlDatabase db = connectDriver(uri, path);
    m_path = path;

    // The first read tells a database from any other file, and a locked one.
    QSqlQuery probe(db);
    const QString probeSql = QStringLiteral("SELECT count(*) FROM sqlite_master");
    if (!probe.exec(probeSql)) {
        const QSqlError err = probe.lastError();
        probe = QSqlQuery();
        db = QSqlDatabase();
        close();
        const int code = sqliteResultCode(err);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw VeskError(ErrNo::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(path));
        if (code == 26 || code == 11)
            throw VeskError(ErrNo::UnrecognizedFormat, QStringLiteral("Unrecognized database format '%1'.").arg(path));
        throw sqlError(err, probeSql);
    }
    probe.finish();
    {
        QMutexLocker held(&heldFilesMutex);
        m_heldPath = QFileInfo(path).canonicalFilePath();
        ++heldFiles()[m_heldPath];
    }
    installCollation(db);
    m_sqliteFile = sqliteFileOf(db);
    m_checkpointer = std::make_unique<WalCheckpointer>(sqliteHandleOf(db));
    // Long lists read an index in the order of their sort and look up each row's joined rows
    // on the way: in SQLite's default cache of 2 MB those pages are read from the file again
    // and again.
    run(QStringLiteral("PRAGMA cache_size = -16384"), {}, true);
}

void Connection::openInMemory()
{
    close();
    QSqlDatabase db = connectDriver(QStringLiteral(":memory:"), QStringLiteral(":memory:"));
    m_path = QStringLiteral(":memory:");
    installCollation(db);
}

QSqlDatabase Connection::connectDriver(const QString& databaseName, const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(databaseName);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=1500"));
    if (!db.open()) {
        const QSqlError err = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw VeskError(ErrNo::CannotOpenFile,
                        QStringLiteral("Cannot open the file '%1': %2").arg(path, err.databaseText()));
    }
    return db;
}

void Connection::installCollation(QSqlDatabase& db)
{
    try {
        Collation::install(db);
    } catch (...) {
        db = QSqlDatabase();
        close();
        throw;
    }
}

void Connection::close()
{
    // The background checkpoint ends first; the connection's close then checkpoints what is
    // left and removes the log, when no other connection still has the file open.
    m_checkpointer.reset();
    const bool stamp = std::exchange(m_stampOnClose, false) && checkPassed();
    const QString path = m_path;
    m_check.reset();
    m_damage.reset();
    m_tables.clear();
    forgetKeptQueries();
    m_txDepth = 0;
    m_txFailed = false;
    m_undo.clear();
    bool lastHolder = false;
    if (!m_heldPath.isEmpty()) {
        QMutexLocker held(&heldFilesMutex);
        lastHolder = heldFiles().value(m_heldPath) <= 1;
    }
    const QByteArray sqliteFile = std::exchange(m_sqliteFile, QByteArray());
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            // The last close writes the log into the file and removes it.
            std::optional<LogTie::Checkpoint> tie;
            if (lastHolder && QFileInfo(QFile::decodeName(sqliteFile + "-wal")).size() > 0)
                tie.emplace(sqliteFile);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    m_path.clear();
    if (!m_heldPath.isEmpty()) {
        QMutexLocker held(&heldFilesMutex);
        if (--heldFiles()[m_heldPath] <= 0)
            heldFiles().remove(m_heldPath);
        m_heldPath.clear();
    }
    if (lastHolder)
        LogTie::closed(sqliteFile);
    // After the close, as the last connection's close folds the WAL into the file.
    if (stamp)
        CleanCloseStamp::keep(path);
}

bool Connection::checkPassed()
{
    if (m_damage)
        return false;
    if (!m_check)
        return true;
    return m_check->isStarted() && !m_check->result();
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() const
{
    checkOpen();
    return QSqlDatabase::database(m_name, false);
}

void Connection::checkOpen() const
{
    if (!isOpen())
        throw VeskError(ErrNo::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

QSqlQuery Connection::run(const QString& sql, const QVariantList& params, bool forwardOnly)
{
    checkOpen();
    QSqlQuery q(database());
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(sql))
        throw sqlError(q.lastError(), sql);
    for (const QVariant& p : params)
        q.addBindValue(p);
    const auto held = holdCheckpointsFor(sql, m_sqliteFile);
    if (!q.exec())
        throw sqlError(q.lastError(), sql);
    return q;
}

void Connection::checkInBackground(BackgroundCheck::Start when)
{
    checkOpen();
    m_damage.reset();
    m_check = std::make_unique<BackgroundCheck>(m_path, when);
}

void Connection::waitForCheck()
{
    if (m_check) {
        m_damage = m_check->result();
        m_check.reset();
    }
    if (m_damage)
        throw *m_damage;
}

QSqlQuery& Connection::keptQuery(const QString& sql, const QVariantList& params)
{
    checkOpen();
    auto it = m_kept.find(sql);
    if (it != m_kept.end() && (*it)->boundValues().size() != params.size())
        it = m_kept.end(); // prepared anew, so that a wrong count of values is still refused
    if (it == m_kept.end()) {
        if (m_kept.size() >= KeptQueryLimit)
            m_kept.clear();
        auto q = std::make_shared<QSqlQuery>(database());
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            throw sqlError(q->lastError(), sql);
        it = m_kept.insert(sql, std::move(q));
    }
    // Each statement lives apart from the table, so keeping another one never moves it.
    QSqlQuery& q = **it;
    q.finish(); // a read left unfinished by an error
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    const auto held = holdCheckpointsFor(sql, m_sqliteFile);
    if (!q.exec()) {
        const DatabaseError error = sqlError(q.lastError(), sql);
        m_kept.remove(sql);
        throw error;
    }
    return q;
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    waitForCheck();
    if (changesSchema(sql)) {
        forgetTableInfo();
        forgetKeptQueries();
        QSqlQuery q = run(sql, params, true);
        const int rows = q.numRowsAffected();
        q.finish();
        return rows;
    }
    QSqlQuery& q = keptQuery(sql, params);
    const int rows = q.numRowsAffected();
    q.finish();
    return rows;
}

QSqlQuery Connection::query(const QString& sql, const QVariantList& params)
{
    return run(sql, params, true);
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    QSqlQuery& q = keptQuery(sql, params);
    QVariant result;
    if (q.next())
        result = q.value(0);
    q.finish();
    return result;
}

bool Connection::tableExists(const QString& name)
{
    // A table whose columns were read exists until a statement changes the schema.
    const auto known = m_tables.constFind(TableNameKey{name});
    if (known != m_tables.cend() && !known->isView())
        return true;
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE VESK_NOCASE"),
                  {name})
               .toInt() > 0;
}

const TableInfo& Connection::tableInfo(const QString& table)
{
    auto it = m_tables.find(TableNameKey{table});
    if (it == m_tables.end())
        it = m_tables.insert(TableNameKey{table}, TableInfo::read(database(), table));
    return it.value();
}

void Connection::readTableInfo(const QStringList& tables)
{
    QStringList unread;
    for (const QString& table : tables)
        if (!m_tables.contains(TableNameKey{table}))
            unread << table;
    if (unread.isEmpty())
        return;
    const QList<TableInfo> read = TableDefinitions::read(database(), unread);
    // Each name under which SQLite found its table: a letter's case in A to Z is all it ignores.
    const auto asciiFolded = [](const QString& name) {
        QString folded = name;
        for (QChar& c : folded)
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + 32);
        return folded;
    };
    QHash<QString, const TableInfo*> byName;
    for (const TableInfo& info : read)
        byName.insert(asciiFolded(info.name()), &info);
    for (const QString& table : unread)
        if (const TableInfo* info = byName.value(asciiFolded(table)))
            m_tables.insert(TableNameKey{table}, *info);
}

void Connection::beginTransaction(bool synced)
{
    if (m_txDepth == 0) {
        // SQLite's synchronous level cannot change inside a transaction: an unsynced one sets
        // NORMAL before it begins, and the level before it is put back when it ends.
        if (!synced)
            relaxSync();
        try {
            execute(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (...) {
            restoreSync();
            throw;
        }
        m_txFailed = false;
    }
    ++m_txDepth;
}

// SQLite's NORMAL synchronous level, in write-ahead log mode only (in a rollback journal it
// could leave a damaged file after a power cut): a commit returns without the log's sync.
void Connection::relaxSync()
{
    const int level = scalar(QStringLiteral("PRAGMA synchronous")).toInt();
    if (level <= 1
        || scalar(QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return;
    execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    m_restoredSync = level;
}

void Connection::restoreSync()
{
    const int level = std::exchange(m_restoredSync, 0);
    if (level == 0 || !isOpen())
        return;
    try {
        execute(QStringLiteral("PRAGMA synchronous = %1").arg(level));
    } catch (const VeskError& e) {
        logError(lcDb(), e, QStringLiteral("Connection::restoreSync"));
    }
}

void Connection::commitTransaction()
{
    if (m_txDepth <= 0)
        return;
    if (m_txDepth > 1) {
        --m_txDepth;
        return;
    }
    m_txDepth = 0;
    if (m_txFailed) {
        const auto undo = qScopeGuard([this] {
            restoreSync();
            runUndo();
        });
        execute(QStringLiteral("ROLLBACK"));
        throw VeskError(ErrNo::ProviderError,
                        QStringLiteral("The changes were undone because a step of the same save failed."));
    }
    const auto synced = qScopeGuard([this] { restoreSync(); });
    try {
        execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // The failed commit is the error to report; a failed rollback after it goes to the log.
        // SQLite may have rolled the transaction back itself already (a full disk, say).
        const auto undo = qScopeGuard([this] { runUndo(); });
        try {
            if (transactionStillOpen())
                execute(QStringLiteral("ROLLBACK"));
        } catch (const VeskError& rollbackError) {
            logError(lcDb(), rollbackError, QStringLiteral("Connection::commitTransaction"));
        }
        throw;
    }
    m_undo.clear();
}

void Connection::rollbackTransaction()
{
    if (m_txDepth <= 0)
        return;
    if (m_txDepth > 1) {
        --m_txDepth;
        m_txFailed = true;
        return;
    }
    m_txDepth = 0;
    m_txFailed = false;
    const auto undo = qScopeGuard([this] {
        restoreSync();
        runUndo();
    });
    if (isOpen() && transactionStillOpen())
        execute(QStringLiteral("ROLLBACK"));
}

bool Connection::transactionStillOpen() const
{
    return sqlite3_get_autocommit(sqliteHandleOf(database())) == 0;
}

void Connection::onRollback(std::function<void()> undo)
{
    if (m_txDepth > 0)
        m_undo.push_back(std::move(undo));
}

void Connection::runUndo()
{
    std::vector<std::function<void()>> undo;
    undo.swap(m_undo);
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
        try {
            (*it)();
        } catch (const VeskError& e) {
            logError(lcDb(), e, QStringLiteral("Connection::runUndo"));
        } catch (const std::exception& e) {
            logError(lcDb(), VeskError(ErrNo::ProviderError, QString::fromLocal8Bit(e.what())),
                     QStringLiteral("Connection::runUndo"));
        } catch (...) {
            logError(lcDb(), VeskError(ErrNo::ProviderError, QStringLiteral("An undo step failed.")),
                     QStringLiteral("Connection::runUndo"));
        }
    }
}

Connection& DbCon()
{
    auto& c = sharedConnection();
    if (!c) {
        c = std::make_unique<Connection>();
        static const bool registered = (qAddPostRoutine(dropSharedConnection), true);
        Q_UNUSED(registered);
    }
    return *c;
}

std::unique_ptr<Connection> replaceDbCon(std::unique_ptr<Connection> connection)
{
    auto& c = sharedConnection();
    std::unique_ptr<Connection> old = std::move(c);
    c = std::move(connection);
    return old;
}

} // namespace vesk
