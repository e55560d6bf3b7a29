#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace vesk {

class Connection;
class SchemaCatalog;

// The versioned schema of the program's database: step N of the ladder brings a
// database from version N-1 to N, and a new database is every step in order. The
// steps are SQL files named "NNNN-name.sql"; the program carries its own.
//
// A database of the program carries the program's application id. A file without one
// is taken only when it holds the tables (with their columns and keys) that the steps
// up to its version make: a file of an earlier build. Nothing is written to any other.
class SchemaLadder
{
public:
    // The ladder of the steps in a folder; the program's own by default.
    explicit SchemaLadder(const QString& folder = QStringLiteral(":/schema"));

    int latestVersion() const;
    QStringList stepStatements(int version) const;
    // The tables the steps up to a version make.
    SchemaCatalog catalog(int version) const;

    // Brings an open database up to the latest version in one transaction, with the
    // program's application id. Before anything is written it refuses (3343) a file that
    // is no database of this program, one of a newer version and a damaged one; a failed
    // upgrade leaves the file as it was and names the step that failed. With Background (or
    // Later) a current file's integrity check is left to the caller, and true is returned.
    // LaterUnlessUnchanged is Later, except that openDatabase leaves the check out for a file
    // as this program last closed it cleanly (CleanCloseStamp).
    enum class Check { Now, Background, Later, LaterUnlessUnchanged };
    bool upgrade(Connection& connection, Check check = Check::Now) const;

    // Makes a new database file with every step; refuses an existing file.
    void createDatabase(const QString& path) const;

    // Opens an existing database file on the connection, upgraded to the latest version,
    // then in WAL mode. With Background a current file is checked on a thread of its own
    // while the connection is in use, and the connection's writes wait for that check. With
    // Later that check starts when the caller starts it (Connection::pendingCheck), or with
    // the first write. With LaterUnlessUnchanged, as Later unless the file is as this program
    // last closed it cleanly; either way the connection stamps the file when it closes cleanly
    // with its check passed or left out.
    void openDatabase(Connection& connection, const QString& path, Check check = Check::Now) const;

    // Runs the steps after `from` up to `to` (the latest by default) and stores the
    // version and the application id, in the caller's transaction.
    void runSteps(Connection& connection, int from, int to = -1) const;

private:
    void checkOwnFile(Connection& connection, int stored) const;

    QMap<int, QString> m_steps;
};

namespace Schema {

// PRAGMA application_id of the program's databases: "VESK" in ASCII.
inline constexpr int ApplicationId = 0x5645534B;

// The version stored in a database, and its application id.
int storedVersion(Connection& connection);
int applicationId(Connection& connection);

// Runs SQLite's quick check of the whole file; a damaged one is refused with 3343 and
// the first lines of the check's findings.
void checkIntegrity(Connection& connection);

// The program's own ladder.
const SchemaLadder& ladder();
inline int latestVersion() { return ladder().latestVersion(); }
inline void createDatabase(const QString& path) { ladder().createDatabase(path); }
inline void openDatabase(Connection& connection, const QString& path,
                         SchemaLadder::Check check = SchemaLadder::Check::Now)
{
    ladder().openDatabase(connection, path, check);
}

} // namespace Schema
} // namespace vesk
