#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/BackgroundCheck.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/SqlScript.h"
#include "platform/db/TableInfo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vesk;

Q_DECLARE_METATYPE(vesk::SchemaLadder::Check)

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The program's steps up to a version, copied into a folder for a ladder of its own.
void copySteps(const QTemporaryDir& dir, int upTo)
{
    const QStringList steps = QDir(":/schema").entryList();
    for (int i = 1; i <= upTo; ++i)
        QFile::copy(":/schema/" + steps.at(i - 1), dir.filePath(steps.at(i - 1)));
}

bool leftoverFiles(const QString& path)
{
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (QFile::exists(path + suffix))
            return true;
    return false;
}

// Refused before anything is written: the same bytes, no journal or WAL beside it.
void verifyRefusedUntouched(const SchemaLadder& ladder, const QString& path, int error, const QString& words = {},
                            SchemaLadder::Check check = SchemaLadder::Check::Now)
{
    const QByteArray before = fileHash(path);
    Connection c;
    try {
        ladder.openDatabase(c, path, check);
        QFAIL("the file was taken");
    } catch (const VeskError& e) {
        QCOMPARE(e.number(), error);
        QVERIFY2(e.description().contains(words), qPrintable(e.description()));
    }
    QVERIFY(!c.isOpen());
    QCOMPARE(fileHash(path), before);
    QVERIFY(!leftoverFiles(path));
}

// Fills the program's database with rows in the given journal mode, then overwrites a page
// in the middle of the file.
void makeForeignFile(const QString& path, const QStringList& statements)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    Connection c;
    c.open(path, Connection::OpenMode::CreateNew);
    for (const QString& s : statements)
        c.execute(s);
    c.close();
}

// Opens the file as the program's start does, lets its check (if any) pass and closes it cleanly.
void closeCleanlyAfterCheck(const QString& path)
{
    Connection c;
    Schema::openDatabase(c, path, SchemaLadder::Check::LaterUnlessUnchanged);
    if (c.pendingCheck())
        c.pendingCheck()->start();
    c.waitForCheck();
    c.close();
}

bool startLeavesOutTheCheck(const QString& path)
{
    Connection c;
    Schema::openDatabase(c, path, SchemaLadder::Check::LaterUnlessUnchanged);
    return !c.pendingCheck();
}

struct timespec modifiedAt(const QString& path)
{
    struct stat st = {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}

void setModifiedAt(const QString& path, struct timespec when)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, when};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A session that opens the file as the start does and ends without closing it; the empty WAL
// it leaves is removed, so that the file and its folder look as before.
void startAndDie(const QString& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        auto* c = new Connection;
        Schema::openDatabase(*c, path, SchemaLadder::Check::LaterUnlessUnchanged);
        ::_exit(c->pendingCheck() ? 3 : 0);
    }
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // the child itself found the stamp and left the check out
    QCOMPARE(QFileInfo(path + "-wal").size(), 0);
    QVERIFY(QFile::remove(path + "-wal"));
    QFile::remove(path + "-shm");
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void splitKeepsSemicolonsInsideQuotes()
    {
        const QStringList s = splitSqlScript("-- a comment; with a semicolon\n"
                                             "CREATE TABLE a (x TEXT);\n"
                                             "INSERT INTO a VALUES ('{\\rtf1 a;b}');\n"
                                             "/* block; comment */ INSERT INTO a VALUES ('it''s; here');;\n"
                                             "INSERT INTO \"a\" VALUES ('last')");
        QCOMPARE(s.size(), 4);
        QCOMPARE(s.at(1), QString("INSERT INTO a VALUES ('{\\rtf1 a;b}')"));
        QCOMPARE(s.at(2), QString("INSERT INTO a VALUES ('it''s; here')"));
    }

    void freshDatabaseHoldsTablesAndRows()
    {
        test::TestProgramFolder folder;
        folder.connect();
        Connection& c = DbCon();
        QCOMPARE(Schema::storedVersion(c), Schema::latestVersion());
        for (const char* table : {"PolicyMaster", "SpotFinalRegister", "FinalSheet2", "SpotSheet2", "PolicyHeading",
                                  "TitelMaster", "Settings", "Fontsettings", "SpotFinalMaster", "DefaultText",
                                  "Spellcheck", "PaintCalc", "PaintCalcFbc", "PaintCalcSummary", "PaintCalcSummaryFbc"})
            QVERIFY2(c.tableExists(table), table);
        const TableInfo& policy = c.tableInfo("PolicyMaster");
        QCOMPARE(policy.columnCount(), 97);
        // Read by an older report layout only: a whole number and a single-precision one.
        for (const auto& [field, kind] : {std::pair{"AmountAssessed", ColumnKind::Integer},
                                          std::pair{"ETAX", ColumnKind::Single}}) {
            QVERIFY2(policy.indexOf(field) >= 0, field);
            QCOMPARE(policy.column(policy.indexOf(field)).kind, kind);
        }
        QCOMPARE(c.tableInfo("SpotFinalRegister").columnCount(), 69);
        QCOMPARE(c.tableInfo("FinalSheet2").columnCount(), 70);
        QCOMPARE(c.tableInfo("SpotSheet2").columnCount(), 22);
        QCOMPARE(c.scalar("SELECT group_concat(Shiftto, ' ') FROM (SELECT Shiftto FROM PolicyHeading ORDER BY "
                          "PolicyCode)")
                     .toString(),
                 QString("MOT SPO RIN OPI INV MIS ENG FIR"));
        QCOMPARE(c.scalar("SELECT count(*) FROM Fontsettings f JOIN PolicyHeading h ON h.PolicyCode = f.PolicyCode")
                     .toInt(),
                 8);
        QCOMPARE(c.scalar("SELECT CompId FROM TitelMaster").toInt(), 1);
        QCOMPARE(c.scalar("SELECT count(*) FROM Settings").toInt(), 1);
        QCOMPARE(c.scalar("PRAGMA journal_mode").toString(), QString("wal"));
        QCOMPARE(Schema::applicationId(c), 0x5645534B);
    }

    void createRefusesExistingFile()
    {
        test::TestProgramFolder folder;
        const QByteArray before = fileHash(folder.databasePath());
        QVERIFY_VESK_ERROR(Schema::createDatabase(folder.databasePath()), ErrNo::CannotOpenFile);
        QCOMPARE(fileHash(folder.databasePath()), before);
    }

    // A ladder of the program's steps plus two more: one that rebuilds a table with a new
    // column, and optionally one that fails.
    void olderDatabaseIsUpgradedWithoutLosingRows()
    {
        QTemporaryDir dir;
        const SchemaLadder current;
        const int v = current.latestVersion();
        for (int i = 1; i <= v; ++i)
            QFile::copy(QString(":/schema/%1").arg(QDir(":/schema").entryList().at(i - 1)),
                        dir.filePath(QDir(":/schema").entryList().at(i - 1)));
        writeFile(dir.filePath(QString("%1-rebuild.sql").arg(v + 1, 4, 10, QChar('0'))),
                  "CREATE TABLE Spellcheck_new (Spellid INTEGER PRIMARY KEY AUTOINCREMENT, Spelltext VARCHAR(255), "
                  "Spelldisc VARCHAR(255), Uses INTEGER DEFAULT 0);\n"
                  "INSERT INTO Spellcheck_new (Spellid, Spelltext, Spelldisc) SELECT Spellid, Spelltext, Spelldisc "
                  "FROM Spellcheck;\n"
                  "DROP TABLE Spellcheck;\n"
                  "ALTER TABLE Spellcheck_new RENAME TO Spellcheck;\n");
        const SchemaLadder next(dir.path());

        test::TestProgramFolder folder;
        test::execOnFile(folder.databasePath(), {"INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('teh', 'the')",
                                                 "INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('adn', 'and')"});
        Connection c;
        next.openDatabase(c, folder.databasePath());
        QCOMPARE(Schema::storedVersion(c), v + 1);
        QCOMPARE(c.scalar("SELECT group_concat(Spelldisc, ',') FROM Spellcheck").toString(), QString("the,and"));
        QVERIFY(c.tableInfo("Spellcheck").indexOf("uses") >= 0);
        c.close();

        // A step that fails leaves the file at its version, with its rows.
        writeFile(dir.filePath(QString("%1-broken.sql").arg(v + 2, 4, 10, QChar('0'))),
                  "CREATE TABLE Extra (a INTEGER);\nINSERT INTO NoSuchTable VALUES (1);\n");
        const SchemaLadder broken(dir.path());
        try {
            broken.openDatabase(c, folder.databasePath());
            QFAIL("upgrade did not fail");
        } catch (const VeskError& e) {
            QVERIFY(e.description().contains("left unchanged"));
            QVERIFY(e.description().contains(QString("Step %1").arg(v + 2)));
        }
        c.open(folder.databasePath());
        QCOMPARE(Schema::storedVersion(c), v + 1);
        QVERIFY(!c.tableExists("Extra"));
        QCOMPARE(c.scalar("SELECT count(*) FROM Spellcheck").toInt(), 2);
    }

    // A failed step leaves the file byte for byte as it was, in either journal mode: the
    // switch to WAL comes only after a successful upgrade.
    void failedUpgradeLeavesFileUnchanged_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("rollback journal") << "DELETE";
        QTest::newRow("write-ahead log") << "WAL";
    }

    void failedUpgradeLeavesFileUnchanged()
    {
        QFETCH(QString, journal);
        QTemporaryDir dir;
        copySteps(dir, Schema::latestVersion());
        writeFile(dir.filePath(QString("%1-broken.sql").arg(Schema::latestVersion() + 1, 4, 10, QChar('0'))),
                  "CREATE TABLE Extra (a INTEGER);\nINSERT INTO Extra VALUES (1);\nINSERT INTO NoSuchTable VALUES (1);\n");
        const SchemaLadder broken(dir.path());
        test::TestProgramFolder folder;
        test::execOnFile(folder.databasePath(), {"PRAGMA journal_mode = " + journal});
        verifyRefusedUntouched(broken, folder.databasePath(), ErrNo::TableNotFound, "left unchanged");
    }

    // A file without the program's id is one of its own only when it holds what the steps
    // up to its version make; anything else is refused and left untouched.
    void foreignFilesAreRefusedUntouched_data()
    {
        QTest::addColumn<QStringList>("foreign"); // made from nothing when set
        QTest::addColumn<QStringList>("changes"); // to a database of the program otherwise
        const QString noId = "PRAGMA application_id = 0";
        QTest::newRow("another program's file at version 2")
            << QStringList{"CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)", "PRAGMA user_version = 2"}
            << QStringList{};
        QTest::newRow("another program's file with a PolicyMaster")
            << QStringList{"CREATE TABLE PolicyMaster (Transactionno INTEGER PRIMARY KEY)", "PRAGMA user_version = 1"}
            << QStringList{};
        QTest::newRow("another program's id")
            << QStringList{} << QStringList{"PRAGMA application_id = 305419896"};
        QTest::newRow("no id, a table of step 1 missing")
            << QStringList{} << QStringList{noId, "PRAGMA user_version = 1", "DROP TABLE Settings"};
        QTest::newRow("no id, a key column missing")
            << QStringList{}
            << QStringList{noId, "PRAGMA user_version = 1", "DROP TABLE TitelMaster",
                           "CREATE TABLE TitelMaster (CompId INTEGER, Companyname VARCHAR(80))"};
        QTest::newRow("no id, a table of a later step missing")
            << QStringList{} << QStringList{noId, "DROP TABLE ComboList"};
    }

    void foreignFilesAreRefusedUntouched()
    {
        QFETCH(QStringList, foreign);
        QFETCH(QStringList, changes);
        test::TestProgramFolder folder(foreign.isEmpty() ? test::TestProgramFolder::Database::Fresh
                                                         : test::TestProgramFolder::Database::None);
        const QString path = folder.databasePath();
        if (!foreign.isEmpty())
            makeForeignFile(path, foreign);
        else
            test::execOnFile(path, changes + QStringList{"PRAGMA journal_mode = DELETE"});
        verifyRefusedUntouched(Schema::ladder(), path, ErrNo::UnrecognizedFormat, "not a database of this program");
    }

    // A file of an earlier build carries no id: recognised by its tables, it is upgraded
    // with its rows and gets the id.
    void earlierBuildsFileIsTakenAndMarked_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("first version") << 1;
        QTest::newRow("latest version") << Schema::latestVersion();
    }

    void earlierBuildsFileIsTakenAndMarked()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        copySteps(dir, version);
        test::TestProgramFolder folder(test::TestProgramFolder::Database::None);
        const QString path = folder.databasePath();
        SchemaLadder(dir.path()).createDatabase(path);
        test::execOnFile(path, {"PRAGMA application_id = 0", "PRAGMA journal_mode = DELETE",
                                "INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('teh', 'the')"});
        Connection c;
        Schema::openDatabase(c, path);
        QCOMPARE(Schema::applicationId(c), Schema::ApplicationId);
        QCOMPARE(Schema::storedVersion(c), Schema::latestVersion());
        QCOMPARE(c.scalar("PRAGMA journal_mode").toString(), QString("wal"));
        QCOMPARE(c.scalar("SELECT Spelldisc FROM Spellcheck").toString(), QString("the"));
        QVERIFY(c.tableExists("ComboList"));
    }

    // A page overwritten in the middle of the file is found at the start and refused; a check
    // left to the background still refuses it before the switch to WAL writes anything.
    void damagedFileIsRefused_data()
    {
        QTest::addColumn<SchemaLadder::Check>("check");
        QTest::newRow("checked at once") << SchemaLadder::Check::Now;
        QTest::newRow("checked in the background") << SchemaLadder::Check::Background;
        QTest::newRow("checked later") << SchemaLadder::Check::Later;
    }

    void damagedFileIsRefused()
    {
        QFETCH(SchemaLadder::Check, check);
        test::TestProgramFolder folder;
        const QString path = folder.databasePath();
        test::damageMiddlePage(path, "DELETE");
        verifyRefusedUntouched(Schema::ladder(), path, ErrNo::UnrecognizedFormat, "is damaged", check);
    }

    // A current file checked in the background is in use at once; the check's finding refuses
    // the first write and every later one, and the file stays as it was. A check left for
    // later waits for its owner or the first write.
    void damageFoundInTheBackgroundRefusesWrites_data()
    {
        QTest::addColumn<SchemaLadder::Check>("check");
        QTest::addColumn<bool>("startedByOwner");
        QTest::newRow("started at once") << SchemaLadder::Check::Background << false;
        QTest::newRow("started later by its owner") << SchemaLadder::Check::Later << true;
        QTest::newRow("started by the first write") << SchemaLadder::Check::Later << false;
    }

    void damageFoundInTheBackgroundRefusesWrites()
    {
        QFETCH(SchemaLadder::Check, check);
        QFETCH(bool, startedByOwner);
        test::TestProgramFolder folder;
        const QString path = folder.databasePath();
        test::damageMiddlePage(path, "WAL");
        const QByteArray before = fileHash(path);
        Connection c;
        Schema::openDatabase(c, path, check);
        QVERIFY(c.pendingCheck());
        QSignalSpy finished(c.pendingCheck(), &BackgroundCheck::finished);
        if (check == SchemaLadder::Check::Later) {
            QVERIFY(!finished.wait(100));
            QVERIFY(!c.pendingCheck()->isFinished());
        }
        if (startedByOwner)
            c.pendingCheck()->start();
        if (check == SchemaLadder::Check::Background || startedByOwner)
            QVERIFY(finished.wait(10000));
        for (int attempt = 0; attempt < 2; ++attempt)
            QVERIFY_VESK_ERROR(c.execute("INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('x', 'y')"),
                              ErrNo::UnrecognizedFormat);
        QVERIFY_VESK_ERROR(c.waitForCheck(), ErrNo::UnrecognizedFormat);
        c.close();
        QCOMPARE(fileHash(path), before);
    }

    void soundFileCheckedInTheBackgroundTakesWrites()
    {
        test::TestProgramFolder folder;
        Connection c;
        Schema::openDatabase(c, folder.databasePath(), SchemaLadder::Check::Background);
        QVERIFY(c.pendingCheck());
        QCOMPARE(c.execute("INSERT INTO Spellcheck (Spelltext, Spelldisc) VALUES ('x', 'y')"), 1);
        QVERIFY(!c.pendingCheck());
        c.waitForCheck();
    }

    // A file the program closed cleanly after a sound check, unchanged since, is not checked
    // at the next start; anything that may have changed it since brings the check back.
    void cleanCloseLeavesOutTheNextCheck_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<bool>("checked");
        QTest::newRow("unchanged") << "" << false;
        QTest::newRow("touched") << "touch" << true;
        QTest::newRow("a header byte changed, time kept") << "byte" << true;
        QTest::newRow("a WAL file left beside it") << "wal" << true;
        QTest::newRow("a journal left beside it") << "journal" << true;
        QTest::newRow("a session ended without a clean close") << "died" << true;
    }

    void cleanCloseLeavesOutTheNextCheck()
    {
        QFETCH(QString, since);
        QFETCH(bool, checked);
        test::TestProgramFolder folder;
        const QString path = folder.databasePath();
        closeCleanlyAfterCheck(path);
        const struct timespec closedAt = modifiedAt(path);
        if (since == "touch") {
            setModifiedAt(path, {closedAt.tv_sec, (closedAt.tv_nsec + 1) % 1000000000});
        } else if (since == "byte") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(72)); // reserved for expansion
            QVERIFY(f.putChar(1));
            f.close();
            setModifiedAt(path, closedAt);
        } else if (since == "wal" || since == "journal") {
            writeFile(path + "-" + since, {});
        } else if (since == "died") {
            startAndDie(path);
            QCOMPARE(modifiedAt(path).tv_nsec, closedAt.tv_nsec);
        }
        QCOMPARE(!startLeavesOutTheCheck(path), checked);
    }

    // A check never started stamps nothing (one that found damage: below).
    void onlyAPassedCheckStamps()
    {
        test::TestProgramFolder folder;
        const QString path = folder.databasePath();
        {
            Connection c;
            Schema::openDatabase(c, path, SchemaLadder::Check::LaterUnlessUnchanged);
            QVERIFY(c.pendingCheck());
        }
        QVERIFY(!startLeavesOutTheCheck(path));
        closeCleanlyAfterCheck(path);
        QVERIFY(startLeavesOutTheCheck(path));
        QVERIFY(startLeavesOutTheCheck(path)); // a check left out stamps as a passed one does
    }

    // The settings keep no stamp of a file that is gone.
    void stampsOfFilesGoneAreDropped()
    {
        const auto stamps = [] { return QDir(settingsPath("DatabaseStamps")).entryList(QDir::Files).size(); };
        test::TestProgramFolder kept;
        closeCleanlyAfterCheck(kept.databasePath());
        const int before = stamps();
        {
            test::TestProgramFolder gone;
            closeCleanlyAfterCheck(gone.databasePath());
            QCOMPARE(stamps(), before + 1);
        }
        closeCleanlyAfterCheck(kept.databasePath());
        QCOMPARE(stamps(), before);
        QVERIFY(startLeavesOutTheCheck(kept.databasePath()));
    }

    // Damage done to a file after a clean close changes it, so the start checks and refuses it.
    void fileDamagedAfterACleanCloseIsRefused()
    {
        test::TestProgramFolder folder;
        const QString path = folder.databasePath();
        closeCleanlyAfterCheck(path);
        test::damageMiddlePage(path, "WAL");
        Connection c;
        Schema::openDatabase(c, path, SchemaLadder::Check::LaterUnlessUnchanged);
        QVERIFY(c.pendingCheck());
        QVERIFY_VESK_ERROR(c.waitForCheck(), ErrNo::UnrecognizedFormat);
        c.close();
        QVERIFY(startLeavesOutTheCheck(path) == false);
    }

    void unknownVersionsAreRefusedUntouched_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("no version: not this program's") << 0;
        QTest::newRow("newer than this program") << Schema::latestVersion() + 1;
    }

    void unknownVersionsAreRefusedUntouched()
    {
        QFETCH(int, version);
        test::TestProgramFolder folder;
        test::execOnFile(folder.databasePath(), {QString("PRAGMA user_version = %1").arg(version)});
        const QByteArray before = fileHash(folder.databasePath());
        Connection c;
        QVERIFY_VESK_ERROR(Schema::openDatabase(c, folder.databasePath()), ErrNo::UnrecognizedFormat);
        QVERIFY(!c.isOpen());
        QCOMPARE(fileHash(folder.databasePath()), before);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
