/*
 * Gives a test a program folder of its own in a temporary directory and points the program to it
 * through VESK_HOME. The schema is built once per process and each fresh database is a copy of
 * that file. The environment variable and the DbCon connection are shared by the whole process, so
 * two of these folders may nest but not overlap. The free functions at the end work on a database
 * file directly, through a connection of their own.
 */
#include "TestProgramFolder.h"

#include "common/AppState.h"
#include "common/Connect.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace vesk::test {

namespace {

// One database made from the schema per test process; each fixture gets a copy.
const QString& templateDatabase()
{
    // Declared before path, whose initializer uses it; the directory stays until the process ends.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("template.mdb"));
        Schema::createDatabase(p);
        return p;
    }();
    return path;
}

// A copy without QFile::copy's flush to the disk, which a fixture does not need.
bool copyFile(const QString& from, const QString& to)
{
    // A short or failed write counts as failure; both files are closed on return.
    QFile source(from);
    QFile target(to);
    return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && target.write(source.readAll()) == source.size();
}

} // namespace

TestProgramFolder::TestProgramFolder(Database database) : m_previousHome(qgetenv("VESK_HOME"))
{
    QVERIFY2(m_dir.isValid(), "no temporary directory");
    QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
    if (database == Database::Fresh)
        makeDatabase(databasePath());
    qputenv("VESK_HOME", m_dir.path().toLocal8Bit());
    // The connection may still be open on an earlier folder's database.
    DbCon().close();
    resetAppState();
}

TestProgramFolder::~TestProgramFolder()
{
    // Closed before m_dir is destroyed, since an open file can keep the directory from being
    // removed.
    DbCon().close();
    // qgetenv gives an empty value for an unset variable too, so both end up unset.
    if (m_previousHome.isEmpty())
        qunsetenv("VESK_HOME");
    else
        qputenv("VESK_HOME", m_previousHome);
}

void TestProgramFolder::connect()
{
    ConnectDatabase();
}

void TestProgramFolder::installResources(const QString& folder)
{
    const QDir target(folder);
    for (const char* sub : {"res", "help"}) {
        const QDir source(QStringLiteral(VESK_SOURCE_DIR "/data/") + QLatin1String(sub));
        target.mkpath(QLatin1String(sub));
        for (const QString& name : source.entryList(QDir::Files))
            copyFile(source.filePath(name), target.filePath(QLatin1String(sub) + QLatin1Char('/') + name));
    }
}

void TestProgramFolder::makeDatabase(const QString& path)
{
    QFile::remove(path);
    if (!copyFile(templateDatabase(), path))
        QFAIL("could not copy the template database");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void execOnFile(const QString& path, const QStringList& statements)
{
    Connection c;
    c.open(path);
    for (const QString& s : statements)
        c.execute(s);
    c.close();
}

void damageMiddlePage(const QString& path, const char* journalMode)
{
    // The journal mode comes before BEGIN, as SQLite cannot switch to or from WAL inside a
    // transaction.
    QStringList rows{QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(journalMode)),
                     QStringLiteral("BEGIN")};
    // 3000 rows of 200 letters make about 600000 bytes, some 146 pages of 4096.
    for (int i = 0; i < 3000; ++i)
        rows << QStringLiteral("INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('word%1', '%2')")
                    .arg(i)
                    .arg(QString(200, QChar('a' + i % 26)));
    execOnFile(path, rows << QStringLiteral("COMMIT"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(18);
    // SQLite keeps the page size big-endian at offset 16: bytes 0x10 and 0x00 give 4096.
    const int pageSize = (uchar(header.at(16)) << 8) | uchar(header.at(17));
    const qint64 pages = file.size() / pageSize;
    QVERIFY(pages > 100);
    QByteArray garbage(pageSize, '\0');
    for (int i = 0; i < pageSize; ++i)
        garbage[i] = char((i * 37 + 11) & 0xff);
    // With 150 pages of 4096 the garbage starts at byte 307200, on a page boundary; the first page
    // with the header stays whole.
    file.seek((pages / 2) * pageSize);
    file.write(garbage);
}

} // namespace vesk::test
