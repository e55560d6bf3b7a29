#include "platform/db/Schema.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlScript.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>

namespace vesk {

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
    return m_steps.isEmpty() ? 0 : m_steps.lastKey();
}

QStringList SchemaLadder::stepStatements(int version) const
{
    QFile file(m_steps.value(version));
    if (!file.open(QIODevice::ReadOnly))
        throw VeskError(ErrNo::FileNotFound, QStringLiteral("The program carries no schema step %1.").arg(version));
    return splitSqlScript(QString::fromUtf8(file.readAll()));
}

void SchemaLadder::runSteps(Connection& connection, int from) const
{
    const int to = latestVersion();
    for (int v = from + 1; v <= to; ++v) {
        try {
            for (const QString& statement : stepStatements(v))
                connection.execute(statement);
        } catch (const VeskError& e) {
            throw VeskError(e.number(),
                            QStringLiteral("Step %1 of the database schema failed: %2").arg(v).arg(e.description()));
        }
    }
    connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(to));
    connection.forgetTableInfo();
}

void SchemaLadder::checkVersion(Connection& connection, int stored) const
{
    if (stored <= 0)
        throw VeskError(ErrNo::UnrecognizedFormat,
                        QStringLiteral("The file '%1' is not a database of this program.").arg(connection.path()));
    if (stored > latestVersion())
        throw VeskError(ErrNo::UnrecognizedFormat,
                        QStringLiteral("The database '%1' was written by a newer version of the program (schema "
                                       "version %2; this program knows versions up to %3). It was left unchanged.")
                            .arg(connection.path())
                            .arg(stored)
                            .arg(latestVersion()));
}

void SchemaLadder::upgrade(Connection& connection) const
{
    const int stored = Schema::storedVersion(connection);
    if (stored == latestVersion())
        return;
    checkVersion(connection, stored);
    try {
        Transaction tx(connection);
        runSteps(connection, stored);
        tx.commit();
    } catch (const VeskError& e) {
        connection.forgetTableInfo();
        throw VeskError(e.number(), QStringLiteral("The database '%1' could not be upgraded from version %2 to %3 and "
                                                   "was left unchanged. %4")
                                        .arg(connection.path())
                                        .arg(stored)
                                        .arg(latestVersion())
                                        .arg(e.description()));
    }
}

void SchemaLadder::createDatabase(const QString& path) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Connection connection;
    connection.open(path, Connection::OpenMode::CreateNew);
    try {
        connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        Transaction tx(connection);
        runSteps(connection, 0);
        tx.commit();
    } catch (...) {
        connection.close();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        throw;
    }
    connection.close();
}

void SchemaLadder::openDatabase(Connection& connection, const QString& path) const
{
    connection.open(path);
    try {
        // Refuse before anything is written to the file.
        const int stored = Schema::storedVersion(connection);
        if (stored != latestVersion())
            checkVersion(connection, stored);
        if (connection.scalar(QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("wal"),
                                                                                          Qt::CaseInsensitive) != 0)
            connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        upgrade(connection);
    } catch (...) {
        connection.close();
        throw;
    }
}

namespace Schema {

int storedVersion(Connection& connection)
{
    return connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
}

const SchemaLadder& ladder()
{
    static const SchemaLadder programLadder;
    return programLadder;
}

} // namespace Schema
} // namespace vesk
