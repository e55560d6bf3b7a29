#include "HoldingChild.h"
#include "TestProgramFolder.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "platform/core/DiskSpace.h"
#include "platform/db/Connection.h"
#include "platform/db/HeldDatabaseFile.h"
#include "platform/db/LogBeside.h"
#include "platform/db/LogTie.h"
#include "platform/db/Schema.h"
#include "platform/db/WalHeaders.h"
#include "platform/db/WalCheckpointer.h"
#include "platform/ui/MessageBoxScript.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <stdexcept>

using namespace vesk;

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The names in the database's folder that start with its name, but for the file itself.
QStringList besideTheDatabase(const QString& db)
{
    const QFileInfo file(db);
    QStringList names = QDir(file.absolutePath()).entryList({file.fileName() + "?*"}, QDir::Files);
    names.sort();
    return names;
}

// A connection of SQLite's own, as another program (or a copy of SQLite) would open the file.
class PlainConnection
{
public:
    explicit PlainConnection(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    ~PlainConnection() { sqlite3_close(m_db); }
    PlainConnection(const PlainConnection&) = delete;
    PlainConnection& operator=(const PlainConnection&) = delete;

    void exec(const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error ? error : "failed";
            sqlite3_free(error);
            throw std::runtime_error(text);
        }
    }

private:
    sqlite3* m_db = nullptr;
};

// Adds rows of 2,000 bytes each to Marks, numbered on from `from`: each such commit grows the
// file and so writes its first page.
QString addMarks(int from, int count)
{
    return QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < %2) "
                          "INSERT INTO Marks SELECT n + %1, randomblob(2000) FROM c")
        .arg(from)
        .arg(count);
}

// Commits in place, in a page of the table's own: neither writes the file's first page, so the
// files' headers cannot tell the states apart.
const QString MarkInPlace = QStringLiteral("UPDATE Marks SET n = -n WHERE n = 1");
const QString LaterMark = QStringLiteral("UPDATE Marks SET n = 7777 WHERE n IN (1, -1)");

// The log (-wal, -shm) as it stands beside the file while a plain connection has it open.
struct KeptLog
{
    QByteArray wal;
    QByteArray shm;
    QByteArray tie;

    static KeptLog of(const QString& db)
    {
        return {bytesOf(db + "-wal"), bytesOf(db + "-shm"), bytesOf(db + "-logtie")};
    }
    void putBeside(const QString& db) const
    {
        writeFile(db + "-wal", wal);
        writeFile(db + "-shm", shm);
        if (!tie.isEmpty())
            writeFile(db + "-logtie", tie);
    }
};

// The program's own connection in a child process that the test kills, as a user's kill or a
// crash ends the program: its files stay as they are at that moment.
template <typename Steps>
void killedAfter(const QString& db, Steps steps)
{
    test::HoldingChild child([&db, &steps] {
        auto* c = new Connection; // let go of by the kill alone
        c->open(db);
        steps(*c);
    });
    QVERIFY(child.pid() > 0);
    QVERIFY(child.kill());
    QVERIFY(QFileInfo(db + "-wal").size() > 0);
}

// The program's own connection killed in the middle of a checkpoint: its mark of the checkpoint
// written, the file written by it but never recorded after. Where the checkpoint grew the file,
// the kill came while it wrote the new pages: the first page, written first, counts pages the
// file does not hold yet; else the commit rewrote pages in place and the file kept its size.
void killedInACheckpoint(const QString& db, bool grows)
{
    // Last written an hour before, so that the checkpoint's write gives it another time
    // however quickly it follows.
    const struct timespec earlier = {time(nullptr) - 3600, 0};
    const struct timespec times[2] = {earlier, earlier};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(db).constData(), times, 0), 0);
    const qint64 before = QFileInfo(db).size();
    killedAfter(db, [&db, grows](Connection& c) {
        c.execute(grows ? addMarks(100, 900) : QStringLiteral("UPDATE Marks SET pad = randomblob(2000)"));
        new LogTie::Checkpoint(QFile::encodeName(QFileInfo(db).canonicalFilePath())); // ended by the kill
        c.execute("PRAGMA wal_checkpoint(PASSIVE)");
    });
    const qint64 grown = QFileInfo(db).size();
    if (!grows) {
        QCOMPARE(grown, before);
        return;
    }
    QVERIFY(grown > before + 8192);
    QVERIFY(QFile::resize(db, (before + grown) / 2 / 4096 * 4096));
}

// Copies a file's bytes over `to` (written in place where it exists, as cp does) and gives it the
// source's modification time to the nanosecond, as cp -a does.
void copyKeepingTimes(const QString& from, const QString& to)
{
    writeFile(to, bytesOf(from));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(from).constData(), &st), 0);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(to).constData(), times, 0), 0);
}

// Every file of the folder, copied into another with its times kept.
void copyFolderKeepingTimes(const QString& from, const QString& to)
{
    QVERIFY(QDir().mkpath(to));
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        copyKeepingTimes(QDir(from).filePath(name), QDir(to).filePath(name));
}

} // namespace

class TestLogAtStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup()
    {
        delete MainMenu::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every way a log can stand beside the file at a start. The program's own log after a kill
    // is applied quietly; a log of another file, or of an earlier or other state of this file,
    // is set aside and said; a file that is no database or is cut short is refused with all
    // three untouched. The newer state's rows are never lost.
    void theLogBesideTheFileAtTheStart_data()
    {
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("marks");
        QTest::addColumn<QString>("found"); // what the message names of a log set aside

        QTest::newRow("no log") << "none" << "quiet" << 100 << "";
        QTest::newRow("own log after a kill, grown by a checkpoint, a commit after it") << "own, checkpointed" << "quiet" << 2601 << "";
        QTest::newRow("own log after a kill during a backup") << "own, backup" << "quiet" << 130 << "";
        QTest::newRow("own log after a kill during a backup, a commit after its hold") << "own, backup, commit" << "quiet" << 131 << "";
        QTest::newRow("own log after a kill, its record cut short") << "own, record cut short" << "copies" << 130 << "";
        QTest::newRow("own log after a kill during a checkpoint that grew the file") << "own, mid-checkpoint" << "copies" << 1000 << "";
        QTest::newRow("a restored backup, an older log beside it") << "older" << "set aside" << 120 << "a log with no record of the program";
        QTest::newRow("a restored backup, an older log beside it that never wrote the first page") << "older, in place" << "set aside" << 100 << "a log with no record of the program";
        QTest::newRow("a restored backup, an older log of the program with its record") << "older, recorded" << "set aside" << 100 << "an older log of this database, beside a copy";
        QTest::newRow("the log of another copy of the same database") << "other copy" << "set aside" << 100 << "a log with no record of the program";
        QTest::newRow("the log of another database") << "page size" << "set aside" << -1 << "the log of another database";
        QTest::newRow("another copy's log beside the file, the program's record of the file's own") << "other copy, recorded"
            << "set aside" << 100 << "another log than the one the program last wrote on this database";
        QTest::newRow("own log after a kill, its record deleted alone") << "own, record deleted" << "set aside" << 100
                                                                        << "a log with no record of the program";
        QTest::newRow("a text file") << "text" << "refused" << 0 << "";
        QTest::newRow("an older copy cut short") << "cut short" << "refused" << 0 << "";
    }
    void theLogBesideTheFileAtTheStart()
    {
        QFETCH(QString, beside);
        QFETCH(QString, outcome);
        QFETCH(int, marks);
        QFETCH(QString, found);
        test::TestProgramFolder folder;
        folder.installResources();
        const QString db = folder.databasePath();
        const QByteArray fresh = bytesOf(db);
        test::execOnFile(db, {"PRAGMA journal_mode = WAL", "CREATE TABLE Marks (n INTEGER, pad BLOB)", addMarks(0, 100)});

        KeptLog aside; // the log expected to be set aside or left as it is
        if (beside == "own, checkpointed") {
            const qint64 before = QFileInfo(db).size();
            // About 5 MB in one commit: the background checkpoint writes it into the file.
            killedAfter(db, [](Connection& c) {
                c.execute(addMarks(100, 2500));
                while (c.checkpointer()->checkpointsRun() == 0)
                    QThread::msleep(2);
                c.execute("INSERT INTO Marks VALUES (5000, NULL)");
            });
            QVERIFY(QFileInfo(db).size() > before);
        } else if (beside == "own, mid-checkpoint") {
            killedInACheckpoint(db, true);
            aside = KeptLog::of(db);
        } else if (beside == "other copy, recorded") {
            // The program's record of its own log, which is gone; a laptop's log put beside.
            killedAfter(db, [](Connection& c) { c.execute(MarkInPlace); });
            const QByteArray record = bytesOf(db + "-logtie");
            QVERIFY(QFile::remove(db + "-wal") && QFile::remove(db + "-shm"));
            const QString laptop = folder.file("laptop.mdb");
            QVERIFY(QFile::copy(db, laptop));
            {
                PlainConnection other(laptop);
                other.exec(addMarks(1000, 30));
                aside = KeptLog::of(laptop);
            }
            aside.putBeside(db);
            writeFile(db + "-logtie", record);
        } else if (beside == "own, record deleted") {
            killedAfter(db, [](Connection& c) { c.execute(addMarks(100, 30)); });
            QVERIFY(QFile::remove(db + "-logtie"));
            aside = KeptLog::of(db);
        } else if (beside == "own, record cut short") {
            killedAfter(db, [](Connection& c) { c.execute(addMarks(100, 30)); });
            QVERIFY(QFile::resize(db + "-logtie", 40));
            aside = KeptLog::of(db);
        } else if (beside.startsWith("own, backup")) {
            const bool commitAfter = beside.endsWith("commit");
            killedAfter(db, [commitAfter, &db](Connection& c) {
                c.execute(MarkInPlace);
                c.execute(addMarks(100, 15));
                c.execute(addMarks(115, 15));
                if (!(new HeldDatabaseFile(QFile::encodeName(db)))->isHeld())
                    throw std::runtime_error("the file is not held");
                if (commitAfter)
                    c.execute("INSERT INTO Marks VALUES (5000, NULL)");
            });
        } else if (beside.startsWith("older") || beside == "other copy") {
            if (beside == "older, recorded") {
                killedAfter(db, [](Connection& c) { c.execute(MarkInPlace); });
                aside = KeptLog::of(db);
                PlainConnection(db).exec(LaterMark);
            } else if (beside == "other copy") {
                const QString laptop = folder.file("laptop.mdb");
                QVERIFY(QFile::copy(db, laptop));
                {
                    PlainConnection other(laptop);
                    other.exec(addMarks(1000, 30));
                    aside = KeptLog::of(laptop);
                }
                PlainConnection(db).exec(LaterMark);
            } else {
                {
                    PlainConnection first(db);
                    first.exec(beside == "older" ? addMarks(1000, 20) : MarkInPlace);
                    aside = KeptLog::of(db);
                }
                PlainConnection(db).exec(LaterMark);
            }
            QVERIFY(!QFile::exists(db + "-wal"));
            // Put back in place, as cp writes it: the inode stays.
            const QByteArray backup = bytesOf(db);
            writeFile(db, backup);
            aside.putBeside(db);
        } else if (beside != "none") {
            {
                PlainConnection writer(db);
                writer.exec(addMarks(100, 100));
                aside = KeptLog::of(db);
            }
            if (beside == "text")
                writeFile(db, "Notes of the survey at the garage, 12.\n");
            else if (beside == "cut short")
                writeFile(db, fresh.left(fresh.size() / 2));
            else
                writeFile(db, fresh);
            if (beside == "page size") {
                test::execOnFile(db, {"PRAGMA journal_mode = DELETE", "PRAGMA page_size = 8192", "VACUUM", "PRAGMA journal_mode = WAL"});
                QCOMPARE(bytesOf(db).mid(16, 2), QByteArray::fromHex("2000"));
            }
            aside.putBeside(db);
        }
        const QByteArray file = bytesOf(db);

        MessageBoxScript script;
        const int status = Main();
        if (outcome == "refused") {
            QVERIFY(status != 0);
            QCOMPARE(script.shown().size(), 1);
            QVERIFY2(script.shown().first().text.contains("Error 3343: Unrecognized database format"),
                     qPrintable(script.shown().first().text));
            QVERIFY(!MainMenu::instance());
            QCOMPARE(bytesOf(db), file);
            QCOMPARE(bytesOf(db + "-wal"), aside.wal);
            QCOMPARE(bytesOf(db + "-shm"), aside.shm);
            QCOMPARE(besideTheDatabase(db), QStringList({"VireRava.mdb-shm", "VireRava.mdb-wal"}));
            return;
        }
        QCOMPARE(status, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!DbCon().pendingCheck(), 10000);
        QVERIFY(DbCon().isOpen());
        QCOMPARE(DbCon().scalar("PRAGMA integrity_check").toString(), QString("ok"));
        if (marks >= 0)
            QCOMPARE(DbCon().scalar("SELECT count(*) FROM Marks").toInt(), marks);
        else
            QVERIFY(!DbCon().tableExists("Marks"));
        if (outcome == "copies") {
            // Applied as SQLite would, after copies of both were kept and said.
            QCOMPARE(script.shown().size(), 1);
            const QString text = script.shown().first().text;
            QVERIFY2(text.contains("could not be told") && text.contains(QDir::toNativeSeparators(db + ".before-log")),
                     qPrintable(text));
            QCOMPARE(bytesOf(db + ".before-log"), file);
            QCOMPARE(bytesOf(db + ".before-log-wal"), aside.wal);
            QVERIFY(besideTheDatabase(db).filter("not-its-own").isEmpty());
            // The log is the program's own from now on: a kill after this start is quiet.
            QCOMPARE(int(LogTie::judge(db, WalHeaders::logContentsOf(db + "-wal")).verdict), int(LogTie::Verdict::Own));
            return;
        }
        QVERIFY(besideTheDatabase(db).filter("before-log").isEmpty());
        if (outcome == "quiet") {
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
            QVERIFY(besideTheDatabase(db).filter("not-its-own").isEmpty());
            if (beside.contains("commit") || beside.contains("checkpointed"))
                QCOMPARE(DbCon().scalar("SELECT count(*) FROM Marks WHERE n = 5000").toInt(), 1);
            if (beside.startsWith("own, backup"))
                QCOMPARE(DbCon().scalar("SELECT count(*) FROM Marks WHERE n = -1").toInt(), 1);
            EndProgram();
            QCOMPARE(besideTheDatabase(db), QStringList());
            return;
        }
        QCOMPARE(script.shown().size(), 1);
        const ShownMessage& m = script.shown().first();
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QVERIFY2(m.text.contains("does not belong to it: it is " + found), qPrintable(m.text));
        // How many changes the kept log holds, but for another database's; where to read what to do.
        QCOMPARE(m.text.contains(QRegularExpression("It holds \\d+ saved changes? that the opened database does not have")),
                 beside != "page size");
        QCOMPARE(m.text.contains("the README says under \"Your data and its backup\""), beside != "page size");
        // The newer state is the one opened, whole.
        if (marks >= 0 && beside != "own, record deleted" && beside != "other copy, recorded")
            QCOMPARE(DbCon().scalar("SELECT count(*) FROM Marks WHERE n = 7777").toInt(), 1);
        if (beside == "other copy")
            QCOMPARE(DbCon().scalar("SELECT count(*) FROM Marks WHERE n BETWEEN 1001 AND 1030").toInt(), 0);
        const QStringList kept = besideTheDatabase(db).filter(".not-its-own-");
        QCOMPARE(kept.size(), 2);
        const QString keptLog = QFileInfo(db).dir().filePath(kept.at(0));
        QVERIFY2(m.text.contains(QDir::toNativeSeparators(keptLog)), qPrintable(m.text));
        QCOMPARE(bytesOf(keptLog), aside.wal);
        QCOMPARE(bytesOf(keptLog + "-shm"), aside.shm);
        EndProgram();
        QCOMPARE(besideTheDatabase(db), kept);
    }

    // Where no copies can be kept before a log that cannot be told for certain is applied, the
    // start is refused saying why, and the file and its log are left as they are.
    void noRoomForTheCopiesRefusesTheStart()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        const QString db = folder.databasePath();
        test::execOnFile(db, {"PRAGMA journal_mode = WAL", "CREATE TABLE Marks (n INTEGER, pad BLOB)", addMarks(0, 100)});
        killedAfter(db, [](Connection& c) { c.execute(addMarks(100, 30)); });
        QVERIFY(QFile::resize(db + "-logtie", 40));
        const QByteArray file = bytesOf(db);
        const KeptLog log = KeptLog::of(db);
        {
            MessageBoxScript script;
            DiskSpace::Limit full(file.size() / 2);
            QVERIFY(Main() != 0);
            QCOMPARE(script.shown().size(), 1);
            const QString text = script.shown().first().text;
            QVERIFY2(text.contains("No copies of them could be kept") && text.contains("is full")
                         && text.contains("left as they are"),
                     qPrintable(text));
            QVERIFY(!MainMenu::instance());
        }
        QCOMPARE(bytesOf(db), file);
        QCOMPARE(bytesOf(db + "-wal"), log.wal);
        QCOMPARE(besideTheDatabase(db), QStringList({"VireRava.mdb-logtie", "VireRava.mdb-shm", "VireRava.mdb-wal"}));
        QVERIFY(QDir(QFileInfo(db).absolutePath()).entryList({"*.part"}, QDir::Files | QDir::Hidden).isEmpty());

        // With room made, the next start keeps the copies and applies the log.
        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!DbCon().pendingCheck(), 10000);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.shown().first().text.contains("could not be told"));
        QCOMPARE(bytesOf(db + ".before-log"), file);
        QCOMPARE(bytesOf(db + ".before-log-wal"), log.wal);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Marks").toInt(), 130);
    }

    // The program's own log, left by a kill, with its folder copied as cp -a copies it (a new
    // inode, the same bytes and times) or its Data copied out and back with the times kept (the
    // change time differs): the log is the file's, applied quietly; where the kill came in a
    // checkpoint, applied after copies as where the folder stayed, never set aside or refused.
    void aCopyWithItsTimesKeepsTheOwnLog_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<QString>("kill"); // after a commit, or in a checkpoint
        QTest::addColumn<int>("marks");
        QTest::newRow("the folder copied to another path") << true << "commit" << 101;
        QTest::newRow("Data copied out and back over the same files") << false << "commit" << 101;
        QTest::newRow("the folder copied to another path, killed in a checkpoint that grew the file")
            << true << "checkpoint, grown" << 1000;
        QTest::newRow("the folder copied to another path, killed in a checkpoint in place") << true << "checkpoint" << 100;
        QTest::newRow("Data copied out and back, killed in a checkpoint that grew the file")
            << false << "checkpoint, grown" << 1000;
    }
    void aCopyWithItsTimesKeepsTheOwnLog()
    {
        QFETCH(bool, elsewhere);
        QFETCH(QString, kill);
        QFETCH(int, marks);
        auto folder = std::make_unique<test::TestProgramFolder>();
        folder->installResources();
        const QString db = folder->databasePath();
        test::execOnFile(db, {"PRAGMA journal_mode = WAL", "CREATE TABLE Marks (n INTEGER, pad BLOB)", addMarks(0, 100)});
        if (kill == "commit")
            killedAfter(db, [](Connection& c) { c.execute("INSERT INTO Marks VALUES (4242, NULL)"); });
        else
            killedInACheckpoint(db, kill.endsWith("grown"));
        const QByteArray file = bytesOf(db);
        const QByteArray log = bytesOf(db + "-wal");
        const QString data = QFileInfo(db).absolutePath();
        QTemporaryDir out;
        copyFolderKeepingTimes(data, out.path());
        std::unique_ptr<test::TestProgramFolder> copy;
        QString started = db;
        if (elsewhere) {
            copy = std::make_unique<test::TestProgramFolder>(test::TestProgramFolder::Database::None);
            copy->installResources();
            copyFolderKeepingTimes(out.path(), copy->file("Data"));
            started = copy->databasePath();
        } else {
            copyFolderKeepingTimes(out.path(), data);
        }

        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!DbCon().pendingCheck(), 10000);
        QCOMPARE(DbCon().path(), started);
        QCOMPARE(DbCon().scalar("PRAGMA integrity_check").toString(), QString("ok"));
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Marks").toInt(), marks);
        QVERIFY(besideTheDatabase(started).filter("not-its-own").isEmpty());
        if (kill == "commit") {
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
            QCOMPARE(DbCon().scalar("SELECT count(*) FROM Marks WHERE n = 4242").toInt(), 1);
        } else {
            QCOMPARE(script.shown().size(), 1);
            QVERIFY2(script.shown().first().text.contains("could not be told"), qPrintable(script.shown().first().text));
            QCOMPARE(bytesOf(started + ".before-log"), file);
            QCOMPARE(bytesOf(started + ".before-log-wal"), log);
        }
        EndProgram();
    }

    // An earlier version killed: its month only in the log, no record of this program's beside
    // it. The start applies the log after keeping copies of both, says so and what to do, and
    // the upgraded database holds the month's rows.
    void anEarlierVersionsLogIsAppliedAfterCopies()
    {
        test::TestProgramFolder folder(test::TestProgramFolder::Database::None);
        folder.installResources();
        const QString db = folder.databasePath();
        QVERIFY(QDir().mkpath(QFileInfo(db).absolutePath()));
        {
            Connection c;
            c.open(db, Connection::OpenMode::CreateNew);
            Schema::ladder().runSteps(c, 0, 23);
        }
        QByteArray file;
        KeptLog log;
        {
            PlainConnection earlier(db);
            earlier.exec("PRAGMA journal_mode = WAL");
            earlier.exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (1, 'National Insurance')");
            for (int n = 1; n <= 3; ++n)
                earlier.exec(QString("INSERT INTO PolicyMaster (Transactionno, PolicyCode, Shiftto, Reporttext, INSURED, "
                                     "IsExported, ExportId) VALUES (%1, 1, 'FIN', 'MF-%1', 'Insured %1', 1, %1)")
                                 .arg(n));
            file = bytesOf(db);
            log = KeptLog::of(db);
        }
        // As the kill left them: the file without the month, the month in the log.
        writeFile(db, file);
        log.putBeside(db);
        QCOMPARE(besideTheDatabase(db), QStringList({"VireRava.mdb-shm", "VireRava.mdb-wal"}));

        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!DbCon().pendingCheck(), 10000);
        QTRY_VERIFY(!script.shown().isEmpty());
        const QString text = script.shown().first().text;
        QVERIFY2(text.contains("left by an earlier version of the program") && text.contains("it holds 4 saved changes")
                     && text.contains(QDir::toNativeSeparators(db + ".before-log"))
                     && text.contains("start the earlier version once and close it"),
                 qPrintable(text));
        QCOMPARE(bytesOf(db + ".before-log"), file);
        QCOMPARE(bytesOf(db + ".before-log-wal"), log.wal);
        QCOMPARE(DbCon().scalar("PRAGMA user_version").toInt(), Schema::latestVersion());
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster").toInt(), 3);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Companymaster").toInt(), 1);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM Installation").toInt(), 1);
        EndProgram();
    }

    // A log set aside is named again at each later start, and after a backup, until it is removed.
    void aKeptLogIsNamedUntilRemoved()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        const QString db = folder.databasePath();
        test::execOnFile(db, {"PRAGMA journal_mode = WAL", "CREATE TABLE Marks (n INTEGER, pad BLOB)", addMarks(0, 100)});
        killedAfter(db, [](Connection& c) { c.execute(addMarks(100, 30)); });
        QVERIFY(QFile::remove(db + "-logtie"));
        QStringList kept;
        for (int start = 1; start <= 3; ++start) {
            MessageBoxScript script;
            QCOMPARE(Main(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(!DbCon().pendingCheck(), 10000);
            if (start == 1) {
                QCOMPARE(script.shown().size(), 1);
                kept = LogBeside::keptLogs(db);
                QCOMPARE(kept.size(), 1);
            } else if (start == 2) {
                QCOMPARE(script.shown().size(), 1);
                const QString text = script.shown().first().text;
                QVERIFY2(text.startsWith("Logs set aside at earlier starts still stand beside the database: '"
                                         + QDir::toNativeSeparators(kept.first()) + "'."),
                         qPrintable(text));
                QVERIFY(!text.contains("does not belong"));
                EndProgram();
                QVERIFY(QFile::remove(kept.first()));
                QVERIFY(QFile::remove(kept.first() + "-shm"));
                continue;
            } else {
                QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
            }
            EndProgram();
        }
    }
};

QTEST_MAIN(TestLogAtStart)
#include "tst_logatstart.moc"
