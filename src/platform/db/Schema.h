#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace vesk {

class Connection;

// The versioned schema of the program's database: step N of the ladder brings a
// database from version N-1 to N, and a new database is every step in order. The
// steps are SQL files named "NNNN-name.sql"; the program carries its own.
class SchemaLadder
{
public:
    // The ladder of the steps in a folder; the program's own by default.
    explicit SchemaLadder(const QString& folder = QStringLiteral(":/schema"));

    int latestVersion() const;
    QStringList stepStatements(int version) const;

    // Brings an open database up to the latest version in one transaction. Refuses a file
    // that is no database of this program or one of a newer version (3343); a failed
    // upgrade leaves the file as it was and names the step that failed.
    void upgrade(Connection& connection) const;

    // Makes a new database file with every step; refuses an existing file.
    void createDatabase(const QString& path) const;

    // Opens an existing database file on the connection, in WAL mode, at the latest version.
    void openDatabase(Connection& connection, const QString& path) const;

private:
    void checkVersion(Connection& connection, int stored) const;
    void runSteps(Connection& connection, int from) const;

    QMap<int, QString> m_steps;
};

namespace Schema {

// The version stored in a database.
int storedVersion(Connection& connection);

// The program's own ladder.
const SchemaLadder& ladder();
inline int latestVersion() { return ladder().latestVersion(); }
inline void createDatabase(const QString& path) { ladder().createDatabase(path); }
inline void openDatabase(Connection& connection, const QString& path) { ladder().openDatabase(connection, path); }

} // namespace Schema
} // namespace vesk
