#include "HoldingChild.h"
#include "TestProgramFolder.h"
#include "app/CommandIcons.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "app/frmSplash2.h"
#include "platform/commandbars/RibbonWidget.h"
#include "common/AppState.h"
#include "common/Connect.h"
#include "platform/core/AppVersion.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/LogFile.h"
#include "platform/core/ProgramLock.h"
#include "platform/core/WholeFile.h"
#include "platform/core/WorkFiles.h"
#include "platform/db/BackgroundCheck.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/ui/MessageBoxScript.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <stdexcept>


using namespace vesk;

namespace {

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

bool anyVisibleTopLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's test mode is left off: its settings folder is shared by every test process of the
    // machine, and the log these starts write and read back is to be this process's own
    // (TestTempFolder).

    void cleanup()
    {
        delete MainMenu::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void splashCaptionCarriesTheVersion()
    {
        QCOMPARE(frmSplash2::versionCaption({5, 1, 63}), QString("ENTERPRISE EDITION VERSION 5.1.63"));
        frmSplash2 splash;
        QCOMPARE(splash.lblVersion()->text(), "ENTERPRISE EDITION VERSION " + versionText(appVersion()));
    }

    void startsOnAFreshDatabase()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        test::execOnFile(folder.databasePath(), {"UPDATE TitelMaster SET CompId = 4", "UPDATE Settings SET isautosave = 1"});
        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(MainMenu::instance());
        QVERIFY(MainMenu::instance()->isVisible());
        QCOMPARE(MainMenu::instance()->windowTitle(), QString("VESK Entrprise Edition Version 5.0"));
        QCOMPARE(CurCompid, 4);
        QVERIFY(IsAutoSave);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmSplash2*>(w) || !w->isVisible());
    }

    // The main window says once that its first paint is done; the design fonts, which only
    // reports and rich text need, are installed then.
    void mainWindowSaysItsFirstPaintOnce()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        MainMenu* main = MainMenu::instance();
        QVERIFY(main);
        QSignalSpy painted(main, &MainMenu::firstPainted);
        main->update();
        QTRY_COMPARE(painted.size(), 1);
        main->ribbon()->update();
        main->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(painted.size(), 1);
    }

    // A current file's integrity check starts after the main window's first paint; damage it
    // finds ends the program with its message, the file as it was.
    void damageFoundAfterTheFirstPaintEndsTheProgram()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        const QString db = folder.databasePath();
        test::damageMiddlePage(db, "WAL");
        const QByteArray before = fileHash(db);
        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QVERIFY(MainMenu::instance());
        BackgroundCheck* check = DbCon().pendingCheck();
        QVERIFY(check);
        QVERIFY(!check->isFinished());
        // The damaged rows may cost a load step its message first.
        const auto ended = [&] {
            const QList<ShownMessage> shown = script.shown();
            return !shown.isEmpty() && shown.last().text.contains("The program cannot start")
                && shown.last().text.contains("is damaged") && shown.last().icon == MsgIcon::Critical;
        };
        QTRY_VERIFY_WITH_TIMEOUT(ended(), 10000);
        QVERIFY(!DbCon().isOpen());
        QVERIFY(!anyVisibleTopLevel());
        delete MainMenu::instance();
        QCOMPARE(fileHash(db), before);
    }

    // One copy of the program on a program folder: a second start is refused naming the first,
    // and a killed copy leaves nothing that blocks the next start.
    void aSecondCopyOnOneFolderIsRefused()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        test::HoldingChild holder([&folder] { ProgramLock::take(folder.path()); });
        const pid_t child = holder.pid();
        QVERIFY(child > 0);
        MessageBoxScript script;
        const int refused = Main();
        QVERIFY(holder.kill());
        QVERIFY(refused != 0);
        QCOMPARE(script.shown().size(), 1);
        const QString text = script.shown().first().text;
        QVERIFY2(text.contains("already running") && text.contains(QString("process %1 on ").arg(child)), qPrintable(text));
        QVERIFY(!MainMenu::instance());
        QVERIFY(!anyVisibleTopLevel());
        QVERIFY(!DbCon().isOpen());

        script.clear();
        QCOMPARE(Main(), 0);
        QVERIFY(script.shown().isEmpty());
        EndProgram();
    }

    // The program's end closes its database cleanly, with no WAL left beside it, so the next
    // start on the unchanged file leaves the check out and is at once in use.
    void cleanEndLeavesOutTheNextStartsCheck()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        const QString db = folder.databasePath();
        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QVERIFY(DbCon().pendingCheck());
        QTRY_VERIFY_WITH_TIMEOUT(!DbCon().pendingCheck(), 10000);
        EndProgram();
        QVERIFY(!MainMenu::instance());
        QVERIFY(!QFile::exists(db + "-wal"));
        QCOMPARE(Main(), 0);
        QVERIFY(!DbCon().pendingCheck());
        QVERIFY(script.shown().isEmpty());
    }

    // The work files of writes a kill ended (a PDF or RTF export, an export's transfer file) go
    // at the next start; those of a write still going on, and other files, stay.
    void workFilesAKillLeftGoAtTheNextStart()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        QTemporaryDir out;
        const QString pdf = out.filePath("big2.pdf");
        const QString transfer = out.filePath("FINAL_big.mdb.part");
        test::HoldingChild writer([&] {
            auto* file = new WholeFile(pdf); // let go of by the kill alone
            file->write(QByteArray(4096, 'x'));
            WorkFiles::begin(transfer);
            QFile made(transfer);
            if (!made.open(QIODevice::WriteOnly) || made.write("transfer") != 8)
                throw std::runtime_error("not written");
        });
        QVERIFY(writer.pid() > 0);
        QVERIFY(writer.kill());
        WholeFile going(out.filePath("going.rtf"));
        QVERIFY(QFile(out.filePath("notes.part")).open(QIODevice::WriteOnly));
        const QStringList before = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(before.filter(QRegularExpression("^\\.big2\\.pdf\\.[0-9a-f]{8}\\.part$")).size(), 1);
        QVERIFY(before.contains("FINAL_big.mdb.part"));

        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QStringList after = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(after.size(), 2);
        QVERIFY(after.contains("notes.part"));
        QCOMPARE(after.filter(QRegularExpression("^\\.going\\.rtf\\.[0-9a-f]{8}\\.part$")).size(), 1);
        QVERIFY(script.shown().isEmpty());
        EndProgram();
    }

    // An earlier version's database with a year's rows: the upgrade keeps every row as it was
    // but the shipped net-of-salvage line the wreck-value step mends, and the first start says
    // once every change it made to stored rows: that line, naming the reports of that basis,
    // and the identity the reports exported from here take as their origin. A database that took
    // the wreck-value step in a build that noted nothing is told of that step's change too.
    void anUpgradeSaysOnceWhatItChanged_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("schema 22") << 22;
        QTest::newRow("schema 23 of a build that noted nothing") << 23;
    }
    void anUpgradeSaysOnceWhatItChanged()
    {
        QFETCH(int, version);
        test::TestProgramFolder folder(test::TestProgramFolder::Database::None);
        folder.installResources();
        const QString db = folder.databasePath();
        QVERIFY(QDir().mkpath(QFileInfo(db).absolutePath()));
        // Every table of the last version, as one text per table.
        QStringList tables;
        const auto dump = [&](Connection& c) {
            QStringList all;
            for (const QString& t : tables) {
                QSqlQuery q = c.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(t));
                QStringList rows;
                while (q.next()) {
                    QStringList values;
                    for (int i = 0; i < q.record().count(); ++i)
                        if (q.record().fieldName(i) != QLatin1String("ExportOrigin") && q.record().fieldName(i) != QLatin1String("PaidAtOrigin"))
                            values << q.value(i).toString();
                    rows << values.join('|');
                }
                all << t + ':' + rows.join(';');
            }
            return all;
        };
        QStringList before;
        {
            Connection c;
            c.open(db, Connection::OpenMode::CreateNew);
            Schema::ladder().runSteps(c, 0, version);
            if (version == 23)
                c.execute("DROP TABLE UpgradeNote");
            c.execute("INSERT INTO PolicyMaster (Transactionno, Reporttext, Shiftto, Totalfees, Servicetax, IsExported, ExportId) "
                      "VALUES (1, 'FI-1/2026', 'MOT', 900, 162, 1, 1), (2, 'FI-2/2026', 'MOT', 1050, 189, 0, 9)");
            c.execute("INSERT INTO SurveyfeeBill (ShowId, Sequence, LeftHeading, Transactionno, Rs) VALUES "
                      "(1, 1, 'Professional fee', 1, 500), (2, 2, 'Travelling', 1, 400)");
            c.execute("INSERT INTO LossAssess (TransactionNo, Srno, groupnm, LeftHeading, fieldnm, rs, Symbol, GroupId, "
                      "Grandtotal, LossId) VALUES (1, 2, 'Net of Salvage Basis', 'Less Salvage Value (retained by the insured)', "
                      "'LessSalvage', 5000, '-', 3, 95000, 3)");
            QSqlQuery q = c.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                  "AND name <> 'LossAssessMaster' ORDER BY name");
            while (q.next())
                tables << q.value(0).toString();
            q.finish();
            before = dump(c);
        }
        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QTRY_COMPARE(script.shown().size(), 1);
        const QString said = script.shown().at(0).text;
        QVERIFY2(said.contains("is now \"Less Wreck Value (retained by the insured)\"") && !said.contains("FI-2/2026"),
                 qPrintable(said));
        QCOMPARE(said.contains("reports with a net-of-salvage basis: FI-1/2026"), version == 22);
        QCOMPARE(said.contains("The previous version changed the net-of-salvage basis"), version == 23);
        QVERIFY2(said.contains("an identity of its own as an installation")
                     && said.contains("The reports exported from here before take it as their origin: FI-1/2026."),
                 qPrintable(said));
        QCOMPARE(dump(DbCon()), before);
        QCOMPARE(DbCon().scalar("SELECT fieldnm FROM LossAssessMaster WHERE LossId = 3 AND srno = 2").toString(),
                 QStringLiteral("WreckValue"));
        // The report exported from here before keeps that as its origin; the copy's stays unknown.
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster WHERE Transactionno = 1 AND "
                                "ExportOrigin = (SELECT InstallationId FROM Installation)").toInt(), 1);
        QVERIFY(DbCon().scalar("SELECT ExportOrigin FROM PolicyMaster WHERE Transactionno = 2").isNull());
        // Said once: nothing is left for the next start to say.
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM UpgradeNote").toInt(), 0);
    }

    // Two program folders laid out from one build's database are two installations, each with
    // an identity of its own from its first start, kept from then on.
    void foldersOfOneBuildAreInstallationsOfTheirOwn()
    {
        QTemporaryDir built;
        const QString made = built.filePath(QStringLiteral("VireRava.mdb"));
        QCOMPARE(QProcess::execute(QStringLiteral(VESK_MAKEDB), {made}), 0);
        QStringList identities;
        for (int i = 0; i < 2; ++i) {
            test::TestProgramFolder folder(test::TestProgramFolder::Database::None);
            QVERIFY(QDir().mkpath(QFileInfo(folder.databasePath()).absolutePath()));
            QVERIFY(QFile::copy(made, folder.databasePath()));
            ConnectDatabase();
            const QString identity = DbCon().scalar("SELECT InstallationId FROM Installation").toString();
            ConnectDatabase();
            QCOMPARE(DbCon().scalar("SELECT group_concat(InstallationId) FROM Installation").toString(), identity);
            DbCon().close();
            identities << identity;
        }
        QCOMPARE(identities.at(0).size(), 32);
        QVERIFY(identities.at(0) != identities.at(1));
    }

    // A database made new has no upgrade to tell of.
    void aFreshDatabaseHoldsNoUpgradeNote()
    {
        test::TestProgramFolder folder;
        Connection c;
        c.open(folder.databasePath());
        QCOMPARE(c.scalar("SELECT count(*) FROM UpgradeNote").toInt(), 0);
    }

    // A database the program may not write to ends the start with a message in words; what
    // SQLite said goes to the log, and the file is as it was.
    void readOnlyDatabaseIsSaidInWords()
    {
        test::TestProgramFolder folder;
        const QString db = folder.databasePath();
        test::execOnFile(db, {"PRAGMA journal_mode = DELETE"});
        // Root, who runs the tests, may write to any file: the file's header asks SQLite to read it
        // only (a write format version above the ones SQLite writes), as a read-only file does.
        QFile file(db);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(18));
        QVERIFY(file.putChar(3));
        file.close();
        const QByteArray before = fileHash(db);
        const QString log = QDir(LogFile::defaultFolder()).filePath(LogFile::fileName(0));
        LogFile::uninstall(); // Main installs it anew
        QFile::remove(log);

        MessageBoxScript script;
        QVERIFY(Main() != 0);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text,
                 QString("The program cannot start.\n\nThe database is read-only: nothing was written to the "
                         "database; it is unchanged. Let the program write to the database file and to its folder, "
                         "then try again."));
        QFile written(log);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(written.readAll());
        QVERIFY2(logged.contains(QString(" vesk.db: Database: error %1: attempt to write a readonly database [SQL: ")
                                     .arg(ErrNo::ProviderError)),
                 qPrintable(logged));
        QVERIFY(!DbCon().isOpen());
        QCOMPARE(fileHash(db), before);
    }

    void recentListIsForgottenWithoutReports_data()
    {
        QTest::addColumn<bool>("reports");
        QTest::addColumn<bool>("recentFile");
        QTest::addColumn<bool>("recentAfter");
        QTest::newRow("no report, a list") << false << true << false;
        QTest::newRow("reports, a list") << true << true << true;
        QTest::newRow("no report, no list") << false << false << false;
    }

    void recentListIsForgottenWithoutReports()
    {
        QFETCH(bool, reports);
        QFETCH(bool, recentFile);
        QFETCH(bool, recentAfter);
        test::TestProgramFolder folder;
        folder.installResources();
        if (reports)
            test::execOnFile(folder.databasePath(), {"INSERT INTO PolicyMaster (Transactionno, Shiftto) VALUES (1, 'FIN')"});
        if (recentFile)
            writeFile(folder.file("Recent"), "list");
        MessageBoxScript script;
        QCOMPARE(Main(), 0);
        QCOMPARE(QFile::exists(folder.file("Recent")), recentAfter);
        QVERIFY(script.shown().isEmpty());
    }

    void failuresEndTheStartWithAMessage_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("error");
        QTest::newRow("database missing") << "missing" << ErrNo::FileNotFound;
        QTest::newRow("database is a folder") << "folder" << ErrNo::CannotOpenFile;
        QTest::newRow("not a database") << "garbage" << ErrNo::UnrecognizedFormat;
        QTest::newRow("locked") << "locked" << ErrNo::FileInUse;
        QTest::newRow("newer schema") << "PRAGMA user_version = 999" << ErrNo::UnrecognizedFormat;
        QTest::newRow("no letterhead table") << "DROP TABLE TitelMaster" << ErrNo::TableNotFound;
        QTest::newRow("no letterhead row") << "DELETE FROM TitelMaster" << ErrNo::NoCurrentRecord;
        QTest::newRow("no options table") << "DROP TABLE Settings" << ErrNo::TableNotFound;
        QTest::newRow("no options row") << "DELETE FROM Settings" << ErrNo::NoCurrentRecord;
        QTest::newRow("no report table") << "DROP TABLE PolicyMaster" << ErrNo::TableNotFound;
        QTest::newRow("Null CompId")
            << "CREATE TABLE T2 AS SELECT * FROM TitelMaster; UPDATE T2 SET CompId = NULL; DROP TABLE TitelMaster; "
               "ALTER TABLE T2 RENAME TO TitelMaster"
            << ErrNo::InvalidUseOfNull;
    }

    void failuresEndTheStartWithAMessage()
    {
        QFETCH(QString, damage);
        QFETCH(int, error);
        test::TestProgramFolder folder;
        const QString db = folder.databasePath();
        Connection holder;
        if (damage == "missing") {
            QFile::remove(db);
        } else if (damage == "folder") {
            QFile::remove(db);
            QDir().mkpath(db);
        } else if (damage == "garbage") {
            writeFile(db, QByteArray(8192, 'x'));
        } else if (damage == "locked") {
            holder.open(db);
            holder.execute("PRAGMA locking_mode = EXCLUSIVE");
            holder.execute("BEGIN EXCLUSIVE");
            holder.execute("UPDATE Settings SET isautosave = 1");
        } else {
            test::execOnFile(db, damage.split("; "));
        }
        writeFile(folder.file("Recent"), "list");
        const QByteArray before = fileHash(db);

        // The log lies in the program's settings folder, beside the bar layout (a test folder here).
        const QString log = QDir(LogFile::defaultFolder()).filePath(LogFile::fileName(0));
        QCOMPARE(QFileInfo(log).absolutePath(), QFileInfo(savedBarLayoutPath()).absolutePath());
        LogFile::uninstall(); // Main installs it anew
        QFile::remove(log);

        MessageBoxScript script;
        QVERIFY(Main() != 0);
        QCOMPARE(script.shown().size(), 1);
        const ShownMessage& m = script.shown().first();
        QCOMPARE(m.icon, MsgIcon::Critical);
        QVERIFY2(m.text.contains(QString("Error %1:").arg(error)), qPrintable(m.text));
        // The failed start is in the log as well, with its number and description.
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        const QString description = m.text.section(QString("Error %1: ").arg(error), 1);
        QVERIFY2(written.contains(QString(" vesk.app: Start-up: error %1: ").arg(error) + description),
                 qPrintable(written));
        QVERIFY(!MainMenu::instance());
        QVERIFY(!anyVisibleTopLevel());
        QVERIFY(!DbCon().isOpen());
        if (damage != "locked")
            QCOMPARE(fileHash(db), before); // nothing written
        QVERIFY(QFile::exists(folder.file("Recent")));
        if (damage == "missing")
            QVERIFY(!QFile::exists(db));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
