/*
 * Checks what an export writes and what it leaves behind when it is refused, cancelled, fails or
 * is killed. Some tests call ReportExport::write directly and compare the file's tables with the
 * database's; the others go through the motor report window, with scripted file dialogs and
 * message boxes. init builds a new fixture and a transfer template before every test and data row,
 * and cleanup takes the fixture down, so tests share only the output folder m_out. The mark in
 * PolicyMaster (IsExported, ExportId) is checked together with the file, since the two have to
 * agree.
 */
#include "LoggedMessages.h"
#include "MotorFixture.h"
#include "TransferRows.h"
#include "platform/core/ProgramFolder.h"
#include "platform/db/Schema.h"
#include "platform/ui/CommonDialog.h"
#include "transfer/ExportCommand.h"
#include "transfer/PhotoTransfer.h"
#include "platform/core/DiskSpace.h"
#include "platform/core/WorkFiles.h"
#include "transfer/ReportExport.h"
#include "transfer/TransferFile.h"
#include "transfer/TransferKinds.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/resource.h>

using namespace vesk;

namespace {

using transferrows::rowsOf;

// The quoted column names in the table's order, for use in a SELECT. Callers take them from the
// program's database and run the same list on the file, so a column the file lacks makes the query
// fail instead of passing unseen.
QString columnsOf(Connection& db, const QString& table)
{
    QStringList names;
    const TableInfo& info = db.tableInfo(table);
    for (int i = 0; i < info.columnCount(); ++i)
        if (info.column(i).name != QLatin1String("IsExported")) // set after the copy; compared on its own
            names << QLatin1Char('"') + info.column(i).name + QLatin1Char('"');
    return names.join(QStringLiteral(", "));
}

QByteArray readAll(const QString& path)
{
    // A file that is missing or cannot be opened reads as empty, which differs from the text "an
    // earlier export" the tests look for.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file size limit for this process while it lives: writes past it fail as on a full disk.
class FileSizeLimit
{
public:
    // Lowers only the soft limit and keeps the hard one, because a process without special rights
    // could not raise the hard limit again. SIGXFSZ has to be ignored first: by default it ends
    // the process at the first write past the limit, while ignored it lets the write fail with an
    // error. The signal stays ignored after the object is gone.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back the limits read in the constructor, so that later tests can write large files
    // again.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace

class TestReportExport : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    QTemporaryDir m_out;

    // A saved final report the window can open: its header rows and an assessment line.
    void savedFinal(qint32 transactionno)
    {
        f.insertReport(transactionno, 5, "MOT", 1, QStringLiteral("R-%1").arg(transactionno), "2024-03-12");
        DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno) VALUES (?)", {transactionno});
        DbCon().execute("INSERT INTO FinalSheet2 (Transactionno) VALUES (?)", {transactionno});
        DbCon().execute("INSERT INTO Assessment (Transactionno, Description) VALUES (?, 'Bumper')", {transactionno});
    }

    // The export mark of a report as a pair: IsExported as a number, and ExportId, or an invalid
    // QVariant where the column is null. A report never exported gives {0, QVariant()}, and report
    // 7 once exported gives {1, 7}.
    QVariantList flags(qint32 transactionno)
    {
        QSqlQuery q = DbCon().query("SELECT IsExported, ExportId FROM PolicyMaster WHERE Transactionno = ?", {transactionno});
        q.next();
        return {q.value(0).toInt(), q.isNull(1) ? QVariant() : QVariant(q.value(1).toInt())};
    }

private Q_SLOTS:
    // Sends the standard paths to test locations, so that the tests leave the user's own settings
    // and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        f.setUp();
        TransferFile::createTemplate(TransferFile::templatePath());
    }
    void cleanup() { f.tearDown(); }

    void theFileHoldsExactlyTheReportsRows_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("policyCode");
        QTest::newRow("final") << "MOT" << 1;
        QTest::newRow("spot") << "SPO" << 2;
        QTest::newRow("re-inspection") << "RIN" << 3;
        QTest::newRow("theft opinion") << "OPI" << 4;
        QTest::newRow("investigation") << "INV" << 5;
        QTest::newRow("miscellaneous") << "MIS" << 6;
        QTest::newRow("engineering") << "ENG" << 7;
        QTest::newRow("fire") << "FIR" << 8;
    }
    void theFileHoldsExactlyTheReportsRows()
    {
        QFETCH(QString, code);
        QFETCH(int, policyCode);
        const TransferKind kind = TransferKinds::forShiftto(code);
        transferrows::add(kind, 7, policyCode, 3, 1);
        // A second report of the same kind with other masters (2 instead of 1): any row of it, or
        // any master it names, would show up in the comparisons below.
        transferrows::add(kind, 8, policyCode, 3, 2);
        const QString path = m_out.filePath("first.mdb");
        ReportExport::write(DbCon(), kind, 7, path);

        Connection file;
        file.open(path);
        QCOMPARE(file.scalar("PRAGMA application_id").toInt(), TransferFile::ApplicationId);
        QCOMPARE(file.scalar("PRAGMA user_version").toInt(), Schema::latestVersion());
        QStringList expectedTables;
        for (const TransferTable& t : kind.tables)
            expectedTables << t.name;
        // The photo table is not among the kind's tables but belongs in each transfer file.
        expectedTables << PhotoTransfer::TableName;
        expectedTables.sort(Qt::CaseInsensitive);
        // Ordered without regard to case, as expectedTables is, so that the two lists can be
        // compared directly.
        QSqlQuery names = file.query("SELECT name FROM sqlite_master ORDER BY name COLLATE NOCASE");
        QStringList tables;
        while (names.next())
            tables << names.value(0).toString();
        QCOMPARE(tables, expectedTables);
        // The file carries tables alone: no index, view or trigger.
        QCOMPARE(file.scalar("SELECT count(*) FROM sqlite_master WHERE type <> 'table'").toInt(), 0);

        for (const TransferTable& t : kind.tables) {
            const QString columns = columnsOf(DbCon(), t.name);
            const QString all = QStringLiteral("SELECT %1 FROM %2").arg(columns, t.name);
            const QStringList inFile = rowsOf(file, all);
            // Tables with the report's rows are compared with rows 7 of the database, and tables
            // sent whole with all their rows. Tables with the kind's headings match neither branch
            // and are not compared here.
            if (t.rows == TransferRows::Report) {
                const QString mine = all + QStringLiteral(" WHERE %1 = 7").arg(t.reportColumn);
                // Without this an empty table on both sides would compare equal and prove nothing.
                QVERIFY2(!inFile.isEmpty(), qPrintable(t.name));
                QCOMPARE(inFile, rowsOf(DbCon(), mine));
            } else if (t.rows == TransferRows::Whole) {
                QCOMPARE(inFile, rowsOf(DbCon(), all));
            }
        }
        // The masters the report names, and no other.
        QCOMPARE(rowsOf(file, "SELECT Companycode FROM Companymaster"), QStringList{"1"});
        QCOMPARE(rowsOf(file, "SELECT Branchautocode FROM Companysub"), QStringList{"1"});
        if (kind.hasVehicle) {
            QCOMPARE(rowsOf(file, "SELECT Makeno FROM Make"), QStringList{"1"});
            QCOMPARE(rowsOf(file, "SELECT Modlno FROM Model"), QStringList{"1"});
        }
        QCOMPARE(rowsOf(file, "SELECT PolicyCode FROM PolicyHeading"), QStringList{QString::number(policyCode)});

        // The flags: set in the database; the file of a first export carries the id, not yet the mark.
        QCOMPARE(flags(7), (QVariantList{1, 7}));
        // Exporting report 7 must not mark report 8.
        QCOMPARE(flags(8), (QVariantList{0, QVariant()}));
        QCOMPARE(rowsOf(file, "SELECT IsExported, ExportId FROM PolicyMaster"), QStringList{"0|7"});
        file.close();

        const QString second = m_out.filePath("second.mdb");
        // The second file is copied from rows that the first export has already marked, so it
        // carries 1|7 where the first one had 0|7.
        ReportExport::write(DbCon(), kind, 7, second);
        file.open(second);
        QCOMPARE(rowsOf(file, "SELECT IsExported, ExportId FROM PolicyMaster"), QStringList{"1|7"});
    }

    void aReportNotSavedIsRefused()
    {
        MotorReport* window = f.open("MOT");
        CommonDialogScript dialogs;
        window->Export_data();
        // The refusal comes before the file dialog is shown, and its message is the only one.
        QVERIFY(dialogs.shownTitles().isEmpty());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().at(0).text, ExportCommand::UnsavedMessage);
        QCOMPARE(f.m_script->shown().at(0).title, ExportCommand::UnsavedTitle);
    }

    void theProposedNameIsTheReports()
    {
        savedFinal(12);
        MotorReport* window = f.open("MOT", 12);
        CommonDialogScript dialogs;
        dialogs.answer(QString()); // cancelled
        window->Export_data();
        QCOMPARE(dialogs.shownTitles(), QStringList{"Export As"});
        QCOMPARE(ExportCommand::dialog().FileName, QString("FINAL_Report_ID_12"));
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().at(0).text, QString("Cancel was selected."));
        // A cancelled dialog leaves the report unmarked.
        QCOMPARE(flags(12), (QVariantList{0, QVariant()}));
    }

    void theWindowExportsItsReport()
    {
        savedFinal(12);
        // A photograph whose file is gone from this installation.
        DbCon().execute("INSERT INTO phototransaction (Transactionno, Pathname, Filename1) VALUES (12, 'FINAL_12', 'Gone.jpg')");
        MotorReport* window = f.open("MOT", 12);
        const QString path = m_out.filePath("FINAL_Report_5_2024.mdb");
        CommonDialogScript dialogs;
        dialogs.answer(path);
        window->Export_data();
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().at(0).text,
                 QString("The report was exported without the pictures of 1 photograph (Gone.jpg): their files are "
                         "missing or cannot be read in this installation."));
        QCOMPARE(flags(12), (QVariantList{1, 12}));
        Connection file;
        file.open(path);
        QCOMPARE(rowsOf(file, "SELECT Transactionno, Description FROM Assessment"), QStringList{"12|Bumper"});
        // The next export proposes the report's name in the folder this one went to.
        window->Export_data();
        QCOMPARE(dialogs.shown().size(), 2);
        QCOMPARE(dialogs.shown().at(1).fileName, QString("FINAL_Report_ID_12"));
        // Compared as QDir and not as text, so that a trailing separator does not count as a
        // difference.
        QCOMPARE(QDir(dialogs.shown().at(1).folder), QDir(m_out.path()));
    }

    // Killed at any moment of an export over an earlier file: the earlier file or the new one is
    // there, whole, and the report is marked exported only with the new one; the next start
    // removes the work file the kill left.
    void aKilledExportLeavesOneFileAndAMarkThatMatches()
    {
        const TransferKind kind = TransferKinds::motorFinal();
        // 200 lines make the export long enough for kills to land inside it, and their number is
        // checked in the finished file.
        transferrows::add(kind, 12, 1, 200);
        const QString database = DbCon().path();
        const QString path = m_out.filePath("killed.mdb");
        // A SQLite connection must not be carried across a fork, so the program's connection is
        // closed before the first child and opened again at the end. Each process opens its own
        // meanwhile.
        DbCon().close();
        // Starts each round from the same state: report 12 not marked, and a recognisable earlier
        // file at the path. Its connection closes when the lambda returns, before the next fork.
        const auto reset = [&] {
            Connection db;
            db.open(database);
            db.execute("UPDATE PolicyMaster SET IsExported = 0, ExportId = NULL WHERE Transactionno = 12");
            writeFile(path, "an earlier export");
        };
        // How long one export takes here, to spread the kills over it.
        reset();
        QElapsedTimer timer;
        timer.start();
        {
            Connection db;
            db.open(database);
            ReportExport::write(db, kind, 12, path);
        }
        // Microseconds, the unit usleep takes below.
        const int took = int(timer.nsecsElapsed() / 1000);
        // The fixed seed gives the same series of delays in every run; where each kill lands still
        // depends on the machine.
        QRandomGenerator random(78);
        int earlier = 0;
        int fresh = 0;
        for (int round = 0; round < 200; ++round) {
            reset();
            const pid_t child = fork();
            if (child == 0) {
                Connection db;
                db.open(database);
                try {
                    ReportExport::write(db, kind, 12, path);
                } catch (...) {
                    // _exit ends the child without running the destructors and exit handlers it
                    // inherited from the parent, which could remove the parent's folders or print
                    // its test report.
                    _exit(1);
                }
                _exit(0);
            }
            // Every tenth export is let finish, so that the rounds hold new files whatever the
            // machine's load makes of the export's time.
            if (round % 10 != 9) {
                // The delay runs from 0 to about a fifth beyond one export's time. With took at
                // 10000 it is 0 to 12000 microseconds, so some kills come before the first write
                // and some after the last.
                usleep(useconds_t(random.bounded(took + took / 5 + 1)));
                ::kill(child, SIGKILL);
            }
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            // Killed, or finished without an error. A kill that comes too late hits a child that
            // has already ended, whose exit status stays 0.
            QVERIFY(WIFSIGNALED(status) || WEXITSTATUS(status) == 0);
            // The work file a kill left goes at the next start.
            WorkFiles::removeLeftovers();
            QCOMPARE(QDir(m_out.path()).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());
            Connection db;
            db.open(database);
            const bool marked = db.scalar("SELECT IsExported FROM PolicyMaster WHERE Transactionno = 12").toInt() == 1;
            if (readAll(path) == "an earlier export") {
                ++earlier;
                // While the earlier file is still there, the report must not be marked, or the
                // mark would speak of a file never written.
                QVERIFY(!marked);
                continue;
            }
            ++fresh;
            // readAll gives empty bytes for a missing file, so a round that lost both files
            // arrives here and has to be caught.
            QVERIFY2(QFile::exists(path), "neither the earlier file nor the new one");
            Connection file;
            file.open(path);
            QCOMPARE(file.scalar("PRAGMA integrity_check").toString(), QString("ok"));
            QCOMPARE(file.scalar("SELECT count(*) FROM Assessment").toInt(), 200);
            // The mark is asked only of an export that finished: a kill may fall after the new
            // file is in place and before the mark is stored.
            if (WIFEXITED(status))
                QVERIFY(marked);
        }
        // Both outcomes must have occurred, or the loop has tested one side only. The 20 rounds of
        // 200 that are let finish provide the new files.
        QVERIFY(earlier > 0);
        QVERIFY(fresh > 0);
        // Opens the program's connection again, which was closed before the forks, for the
        // fixture's cleanup.
        f.m_folder->connect();
    }

    void aFailedExportLeavesNoFileAndNoFlag_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("said");
        QTest::newRow("a table the database lacks") << "table" << "Cannot find the table or query 'FBCTaxTrn'.";
        QTest::newRow("disk full") << "disk" << "could not be written in the folder";
        // The %1 stands for the output folder, which is known only when the test runs.
        QTest::newRow("disk full at the first bytes") << "first bytes" << "could not be made in the folder '%1': the disk is full";
        QTest::newRow("folder not writable") << "folder" << "The transfer file could not be made in the folder";
    }
    void aFailedExportLeavesNoFileAndNoFlag()
    {
        QFETCH(QString, cause);
        QFETCH(QString, said);
        // 400 lines take the file well past the limit of 64 KiB set below; the other cases fail
        // without needing size.
        transferrows::add(TransferKinds::motorFinal(), 12, 1, cause == "disk" ? 400 : 3);
        DbCon().execute("UPDATE PolicyMaster SET Reportno = 5, ReportDate = '2024-03-12' WHERE Transactionno = 12");
        MotorReport* window = f.open("MOT", 12);
        QString path = m_out.filePath("FINAL_Report_5_2024.mdb");
        if (cause == "folder") {
            // A plain file stands where the path needs a folder, so creating anything under it
            // fails even for a user whom folder permissions do not stop.
            QFile blocker(m_out.filePath("not-a-folder"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = m_out.filePath("not-a-folder/FINAL_Report_5_2024.mdb");
        } else {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("an earlier export");
        }
        if (cause == "table")
            DbCon().execute("DROP TABLE FBCTaxTrn");
        // Moves the database's log into the database file and empties it. The size limit below
        // holds for all files of the process, and a log already long would make the database fail
        // before the transfer file.
        DbCon().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        CommonDialogScript dialogs;
        dialogs.answer(path);
        {
            test::LoggedMessages logged;
            FileSizeLimit limit(cause == "disk" ? 64 * 1024 : RLIM_INFINITY);
            // Set in one case only and gone at the end of the block, as the size limit is, so the
            // checks that follow run without limits.
            std::optional<DiskSpace::Limit> full;
            if (cause == "first bytes")
                full.emplace(1024);
            window->Export_data();
            // Only what happened is logged: no rollback of a transaction SQLite had ended itself.
            QCOMPARE(test::LoggedMessages::lines().filter("cannot rollback"), QStringList());
        }
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().at(0).title, ExportCommand::ErrorTitle);
        const QString shown = f.m_script->shown().at(0).text;
        // arg is applied only where the expected text has a %1; without a marker it would print a
        // warning.
        QVERIFY2(shown.contains(said.contains("%1") ? said.arg(QDir::toNativeSeparators(m_out.path())) : said), qPrintable(shown));
        // An earlier file of that name stays, and is said to.
        QVERIFY2(shown.endsWith(cause == "folder" ? "The report was not exported; no transfer file was made."
                                                  : "The report was not exported; the earlier file of that name is unchanged."),
                 qPrintable(shown));
        // The message puts the failure in the program's words and does not pass on the system's
        // error text.
        QVERIFY2(!shown.contains("No space left"), qPrintable(shown));
        QVERIFY2(!shown.contains("database"), qPrintable(shown)); // the transfer file failed, not the database
        // The work file beside the target is gone too, whatever the cause.
        QVERIFY(!QFile::exists(ReportExport::workPath(path)));
        if (cause == "folder")
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(readAll(path), QByteArray("an earlier export"));
        QCOMPARE(flags(12), (QVariantList{0, QVariant()}));
    }
};

QTEST_MAIN(TestReportExport)
#include "tst_reportexport.moc"
