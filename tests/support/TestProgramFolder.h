#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vesk::test {

// A program folder in a temporary directory with a fresh database made from the schema.
// VESK_HOME points at it while the object lives; the program's shared state starts anew.
class TestProgramFolder
{
public:
    enum class Database { Fresh, None };

    explicit TestProgramFolder(Database database = Database::Fresh);
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }
    QString databasePath() const { return file(QStringLiteral("Data/VireRava.mdb")); }

    // Connects the shared connection to this folder's database.
    void connect();

    // Copies the program's images (res) and help pages (help) into the folder.
    void installResources() { installResources(path()); }
    static void installResources(const QString& folder);

    // Makes a fresh database file at any path (copy of one made from the schema).
    static void makeDatabase(const QString& path);

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};

// Runs SQL on a database file through a connection of its own (for damaging fixtures).
void execOnFile(const QString& path, const QStringList& statements);
// Fills a database file in that journal mode ("DELETE", "WAL") with a few thousand rows and
// overwrites a page in its middle, which only SQLite's integrity check finds.
void damageMiddlePage(const QString& path, const char* journalMode);

} // namespace vesk::test
