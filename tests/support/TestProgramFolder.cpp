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
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("template.mdb"));
        Schema::createDatabase(p);
        return p;
    }();
    return path;
}

} // namespace

TestProgramFolder::TestProgramFolder(Database database) : m_previousHome(qgetenv("VESK_HOME"))
{
    QVERIFY2(m_dir.isValid(), "no temporary directory");
    QDir(m_dir.path()).mkpath(QStringLiteral("Data"));
    if (database == Database::Fresh)
        makeDatabase(databasePath());
    qputenv("VESK_HOME", m_dir.path().toLocal8Bit());
    DbCon().close();
    resetAppState();
}

TestProgramFolder::~TestProgramFolder()
{
    DbCon().close();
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
            QFile::copy(source.filePath(name), target.filePath(QLatin1String(sub) + QLatin1Char('/') + name));
    }
}

void TestProgramFolder::makeDatabase(const QString& path)
{
    QFile::remove(path);
    if (!QFile::copy(templateDatabase(), path))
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

} // namespace vesk::test
