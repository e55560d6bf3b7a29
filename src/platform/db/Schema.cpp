/*
 * Creates, checks and upgrades the program's database from numbered SQL scripts. Creating a file
 * runs the steps from version 0, while opening one goes through the upgrade, which refuses
 * foreign, newer or damaged files before it runs the remaining steps in one transaction. The
 * routine that runs the steps also stores the version and the application id, so inside a
 * transaction all of them take effect together or not at all. Opening also decides whether the
 * integrity check runs at once, in the background, later or not at all.
 */
#include "platform/db/Schema.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/BackgroundCheck.h"
#include "platform/db/CleanCloseStamp.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaCatalog.h"
#include "platform/db/SqlScript.h"
#include "platform/db/SqliteHandle.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace vesk {

// The number before the first hyphen is the version: "0012-name.sql" becomes step 12. Files
// without a positive number there are passed over, and of two files with the same number the later
// by name replaces the earlier.
SchemaLadder::SchemaLadder(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        bool ok = false;
        const int version = name.section(QLatin1Char('-'), 0, 0).toInt(&ok);
        if (ok && version > 0)
            m_steps.insert(version, dir.filePath(name));
    }
}

int SchemaLadder::latestVersion() const
{
    // QMap keeps its keys sorted, so the last key is the highest version; an empty ladder counts
    // as version 0.
    return m_steps.isEmpty() ? 0 : m_steps.lastKey();
}

QStringList SchemaLadder::stepStatements(int version) const
{
    // A version that is not in the map gives an empty path, which cannot be opened, so a gap in
    // the numbering ends in the error below.
    QFile file(m_steps.value(version));
    if (!file.open(QIODevice::ReadOnly))
        throw VeskError(ErrNo::FileNotFound, QStringLiteral("The program carries no schema step %1.").arg(version));
    return splitSqlScript(QString::fromUtf8(file.readAll()));
}

SchemaCatalog SchemaLadder::catalog(int version) const
{
    return SchemaCatalog(*this, version);
}

void SchemaLadder::runSteps(Connection& connection, int from, int to) const
{
    if (to < 0)
        to = latestVersion();
    // From 3 to 5 this runs steps 4 and 5. When both ends are equal no step runs, but the version
    // and the application id are still written.
    for (int v = from + 1; v <= to; ++v) {
        try {
            for (const QString& statement : stepStatements(v))
                connection.execute(statement);
        } catch (const VeskError& e) {
            throw VeskError(e.number(),
                            QStringLiteral("Step %1 of the database schema failed: %2").arg(v).arg(e.description()));
        }
    }
    // Both are plain numbers of this code, not values from outside.
    connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(to));
    connection.execute(QStringLiteral("PRAGMA application_id = %1").arg(Schema::ApplicationId));
    // Table descriptions read before the steps may no longer fit the tables as they are now.
    connection.forgetTableInfo();
}

// The cheap tests of the header values come first; the comparison of the tables runs only for a
// file without an application id.
void SchemaLadder::checkOwnFile(Connection& connection, int stored) const
{
    const int id = Schema::applicationId(connection);
    const auto notOurs = [&](const QString& why) {
        return VeskError(ErrNo::UnrecognizedFormat,
                         QStringLiteral("The file '%1' is not a database of this program. It was left unchanged (%2).")
                             .arg(connection.path(), why));
    };
    if (id != Schema::ApplicationId && id != 0)
        throw notOurs(QStringLiteral("it belongs to another program: application id %1").arg(id));
    // Together with the next test this keeps the stored version between 1 and the latest, the
    // range for which the catalog below can run its steps.
    if (stored <= 0)
        throw notOurs(QStringLiteral("it carries no schema version"));
    if (stored > latestVersion())
        throw VeskError(ErrNo::UnrecognizedFormat,
                        QStringLiteral("The database '%1' was written by a newer version of the program (schema "
                                       "version %2; this program knows versions up to %3). It was left unchanged.")
                            .arg(connection.path())
                            .arg(stored)
                            .arg(latestVersion()));
    if (id == 0) {
        // A file of an earlier build carries no id: it must hold what its version holds.
        const QString table = catalog(stored).firstMismatch(connection);
        connection.forgetTableInfo();
        if (!table.isEmpty())
            throw notOurs(QStringLiteral("schema version %1 without the table '%2' as this program makes it")
                              .arg(stored)
                              .arg(table));
    }
}

bool SchemaLadder::upgrade(Connection& connection, Check check) const
{
    const int stored = Schema::storedVersion(connection);
    checkOwnFile(connection, stored);
    // A file at the latest version but without the application id is not current: it takes the
    // path below, where no step runs and only the version and the id are written.
    const bool current = stored == latestVersion() && Schema::applicationId(connection) == Schema::ApplicationId;
    if (current && check != Check::Now)
        return true;
    // A file that needs an upgrade is checked here whatever the caller asked for, so the steps
    // never run on a file that fails the check. With stored version 5 and latest version 7, even
    // Background checks at once.
    Schema::checkIntegrity(connection);
    if (current)
        return false;
    try {
        Transaction tx(connection);
        runSteps(connection, stored);
        tx.commit();
    } catch (const VeskError& e) {
        // The transaction object is already destroyed here; table descriptions gathered while the
        // steps ran may tell of tables that were rolled back.
        connection.forgetTableInfo();
        throw VeskError(e.number(), QStringLiteral("The database '%1' could not be upgraded from version %2 to %3 and "
                                                   "was left unchanged. %4")
                                        .arg(connection.path())
                                        .arg(stored)
                                        .arg(latestVersion())
                                        .arg(e.description()));
    }
    return false;
}

void SchemaLadder::createDatabase(const QString& path) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Connection connection;
    // This stands outside the try block: if the open refuses an existing file, the cleanup below
    // must not delete that file.
    connection.open(path, Connection::OpenMode::CreateNew);
    try {
        // SQLite cannot switch to WAL inside a transaction, so this comes before the one that runs
        // the steps.
        connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        Transaction tx(connection);
        runSteps(connection, 0);
        // A database made new was upgraded from nothing: there is nothing to tell of.
        if (connection.tableExists(QStringLiteral("UpgradeNote")))
            connection.execute(QStringLiteral("DELETE FROM UpgradeNote"));
        tx.commit();
    } catch (...) {
        // Closed before the files are removed, since Windows does not as a rule delete a file that
        // is still open.
        connection.close();
        for (const char* suffix : {"", "-wal", "-shm", "-logtie"})
            QFile::remove(path + QLatin1String(suffix));
        throw;
    }
    connection.close();
}

void SchemaLadder::openDatabase(Connection& connection, const QString& path, Check check) const
{
    const bool stamped = check == Check::LaterUnlessUnchanged;
    // Taken before the open, which puts a WAL file beside the database.
    const bool unchanged = stamped && CleanCloseStamp::take(path);
    connection.open(path);
    try {
        // A switch to WAL below waits for a check left to the background, and fails with it.
        if (upgrade(connection, check) && !unchanged)
            connection.checkInBackground(check == Check::Background ? BackgroundCheck::Start::Now
                                                                    : BackgroundCheck::Start::Later);
        // Only a checked, current database of the program is switched to WAL.
        if (connection.scalar(QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("wal"),
                                                                                          Qt::CaseInsensitive) != 0)
            connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    } catch (...) {
        // A file that was refused or could not be upgraded does not stay open on the caller's
        // connection.
        connection.close();
        throw;
    }
    // Asked for only once the open, the upgrade and the switch to WAL have succeeded.
    if (stamped)
        connection.stampOnCleanClose();
}

namespace Schema {

int storedVersion(Connection& connection)
{
    return connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

int applicationId(Connection& connection)
{
    return connection.scalar(QStringLiteral("PRAGMA application_id")).toInt();
}

void checkIntegrity(Connection& connection)
{
    // An empty list means that the check found nothing wrong; otherwise the findings are joined
    // into one error message.
    const QStringList findings = BackgroundCheck::findingsOn(sqliteHandleOf(connection.database()));
    if (!findings.isEmpty())
        throw BackgroundCheck::damaged(connection.path(), findings.join(QStringLiteral("; ")));
}

const SchemaLadder& ladder()
{
    // Built on the first call, which is when the folder of steps is listed; C++ makes this
    // initialization happen once even if several threads call together.
    static const SchemaLadder programLadder;
    return programLadder;
}

} // namespace Schema
} // namespace vesk
