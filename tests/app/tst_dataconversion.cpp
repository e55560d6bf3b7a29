#include "FakeReport.h"
#include "JourneySteps.h"
#include "LoggedMessages.h"
#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "ReportRows.h"
#include "UserInput.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/FrmDataConversion.h"
#include "app/OpenRepor.h"
#include "app/OpenReportGrid.h"
#include "common/AppState.h"
#include "common/Connect.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/RibbonBar.h"
#include "platform/commandbars/RibbonGroup.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "TestProgramFolder.h"
#include "FileChecks.h"
#include "HoldingChild.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/CommonDialog.h"
#include "transfer/TransferFile.h"

#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

using namespace vesk;

namespace {

// The finals in the Open Report window's list.
QStringList listedInsured(OpenRepor& w)
{
    QStringList out;
    for (int r = 1; r < w.SerchFg()->rows(); ++r)
        for (int c = 0; c < w.SerchFg()->cols(); ++c)
            if (w.SerchFg()->textMatrix(r, c).startsWith("Insured "))
                out << w.SerchFg()->textMatrix(r, c);
    out.sort();
    return out;
}

} // namespace

class TestDataConversion : public QObject, private test::MainMenuFixture
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_other; // a second program folder
    QString m_otherDatabase;

    // The main window active again once the dialog went, so that its key bindings answer.
    bool activateMain()
    {
        // Under the offscreen platform a dialog hidden just before can stay the application's
        // active window while the main window's own window is active; both are set here.
        m_main->activateWindow();
        QApplication::setActiveWindow(m_main);
        return QTest::qWaitForWindowActive(m_main) && QApplication::activeWindow() == m_main;
    }

    bool enabled(int id) const
    {
        CommandControl* control = m_main->commandBars()->ribbonBar()->find(id);
        return control && control->isEnabled();
    }

    // "Data Conversion" from the ribbon with the steps in its window.
    void onConversionWindow(const std::function<void(FrmDataConversion&)>& steps)
    {
        bool seen = false;
        test::whenModalShown<FrmDataConversion>(this, seen, steps);
        m_main->dispatcher().execute(Cmd::DataConversion);
        QVERIFY(seen);
    }

    void connectOther()
    {
        CommonDialogScript files;
        files.answer(m_otherDatabase);
        onConversionWindow([&](FrmDataConversion& w) {
            QTest::mouseClick(w.cmdBrowse(), Qt::LeftButton);
            QCOMPARE(w.txtpath()->text(), m_otherDatabase);
            QTest::mouseClick(w.cmdConnectToOld(), Qt::LeftButton);
        });
        QCOMPARE(files.shownTitles(), QStringList{"Select File"});
    }

    void clickReturn()
    {
        onConversionWindow([&](FrmDataConversion& w) { QTest::mouseClick(w.cmdConnectToDefault(), Qt::LeftButton); });
    }

    void checkRibbon(bool ownFile)
    {
        QCOMPARE(enabled(Cmd::Open), true);
        QCOMPARE(enabled(Cmd::ExportReport), true);
        QCOMPARE(enabled(Cmd::DataConversion), true);
        QCOMPARE(enabled(Cmd::Save), ownFile);
        QCOMPARE(enabled(Cmd::DatabaseBackup), ownFile);
        QTabBar* tabs = m_main->ribbon()->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            QCOMPARE(tabs->isTabEnabled(i), ownFile || i == 0 || i == 4);
        QCOMPARE(m_main->Pane1()->isEnabled(), ownFile);
        if (ownFile)
            return;
        // Nothing else of the ribbon can be reached, commands without an action among them.
        RibbonBar* ribbon = m_main->commandBars()->ribbonBar();
        QList<CommandBar*> bars{ribbon->systemMenu(), ribbon->tabRowControls(), ribbon->quickAccess()};
        for (RibbonTab* tab : ribbon->tabs())
            for (RibbonGroup* group : tab->groups())
                bars << group;
        QStringList reachable;
        for (CommandBar* bar : bars)
            for (CommandControl* control : bar->controls())
                if (control->isEnabled() && control->id() != Cmd::Open && control->id() != Cmd::ExportReport
                    && control->id() != Cmd::DataConversion && control->kind() == ControlKind::Button)
                    reachable << QString::number(control->id());
        QCOMPARE(reachable, QStringList());
    }

    // The other program folder's database at that schema version, with reports 7 and 8; 7 was
    // exported from there before.
    void makeOther(int version)
    {
        QFile::remove(m_otherDatabase);
        Connection other;
        if (version == Schema::latestVersion()) {
            test::TestProgramFolder::makeDatabase(m_otherDatabase);
            other.open(m_otherDatabase);
            other.execute("INSERT INTO Installation (InstallationId) VALUES ('office')");
        } else {
            other.open(m_otherDatabase, Connection::OpenMode::CreateNew);
            Schema::ladder().runSteps(other, 0, version);
        }
        other.execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (1, 'National Insurance')");
        other.execute("INSERT INTO Companysub (Branchautocode, CompanyCode, BranchCode) VALUES (1, 1, 'DO-2')");
        for (int n : {7, 8})
            other.execute("INSERT INTO PolicyMaster (Transactionno, PolicyCode, Shiftto, Reporttext, ReportDate, INSURED, "
                          "Branchautocode, Companycode, IsExported, ExportId) VALUES (?, 1, 'FIN', ?, '2024-03-12', ?, 1, 1, ?, ?)",
                          {n, QString("MF-%1").arg(n), QString("Insured %1 of the other file").arg(n), n == 7 ? 1 : 0,
                           n == 7 ? QVariant(7) : QVariant()});
        for (int n : {7, 8})
            other.execute("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo) VALUES (?, ?)",
                          {n, QString("MH12 AB %1").arg(n)});
        if (version == Schema::latestVersion())
            other.execute("UPDATE PolicyMaster SET ExportOrigin = 'office' WHERE Transactionno = 7");
        other.close();
    }

    // The copies in the own Data folder a connection to another file works on.
    QStringList conversionCopies() const
    {
        return QDir(m_folder->file("Data")).entryList({"Conversion-*"}, QDir::Files | QDir::Hidden);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        setUp();
        m_other = std::make_unique<QTemporaryDir>();
        m_otherDatabase = m_other->filePath("Data/VireRava.mdb");
        QDir().mkpath(m_other->filePath("Data"));
        makeOther(Schema::latestVersion());
    }
    void cleanup()
    {
        // The copy a connection looked at goes before its folder.
        delete m_main;
        m_main = nullptr;
        LetGoOfDatabase();
        tearDown();
        m_other.reset();
        resetAppState();
    }

    // The path typed and Enter: the keyboard moves on and no file dialog opens; Tab to the
    // connect button and Enter connects the typed file.
    void thePathTypedConnectsByTheKeyboard()
    {
        start();
        CommonDialogScript files;
        QWidget* afterEnter = nullptr;
        onConversionWindow([&](FrmDataConversion& w) {
            test::click(w.txtpath());
            test::type(m_otherDatabase);
            test::press(Qt::Key_Return);
            afterEnter = QApplication::focusWidget();
            QCOMPARE(w.txtpath()->text(), m_otherDatabase);
            for (int tabs = 0; tabs < 4 && !w.cmdConnectToOld()->hasFocus(); ++tabs)
                test::press(Qt::Key_Tab);
            QVERIFY(w.cmdConnectToOld()->hasFocus());
            test::press(Qt::Key_Return);
        });
        QCOMPARE(files.shownTitles(), QStringList());
        QVERIFY(afterEnter);
        QCOMPARE(afterEnter->objectName(), QStringLiteral("CmdBrowse"));
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().at(0).title, QString("Read only Section"));
        QVERIFY(IsOldDatabase);
        QCOMPARE(OldDatabasePath, m_otherDatabase);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster WHERE INSURED LIKE '% of the other file'").toInt(), 2);
    }

    // A file that is not there, typed and connected by the keys, and the right one typed on at
    // once: the refused name is given back selected, so the second replaces it and connects.
    void aFileTypedAfterARefusedOneReplacesIt()
    {
        start();
        onConversionWindow([&](FrmDataConversion&) {
            test::typeAtPace(m_other->filePath("gone.mdb") + QStringLiteral("\t\t\r") + m_otherDatabase
                             + QStringLiteral("\t\t\r"));
        });
        QCOMPARE(m_script->shown().size(), 2);
        QCOMPARE(m_script->shown().at(0).title, QString("Data Conversion"));
        QCOMPARE(m_script->shown().at(1).title, QString("Read only Section"));
        QCOMPARE(OldDatabasePath, m_otherDatabase);
    }

    void theOtherFilesReportsAreListedAndTheOwnFileComesBack()
    {
        start();
        reportrows::addMotor(1);
        {
            // Nothing failed, so nothing of the app or the database is logged.
            test::LoggedMessages logged;
            connectOther();
            QCOMPARE(test::LoggedMessages::lines().filter(QRegularExpression("^vesk\\.(app|db)")), QStringList());
        }
        QVERIFY(IsOldDatabase);
        QCOMPARE(OldDatabasePath, m_otherDatabase);
        QCOMPARE(QFileInfo(DbCon().path()).dir().absolutePath(), QFileInfo(m_folder->databasePath()).dir().absolutePath());
        QCOMPARE(conversionCopies().filter(QRegularExpression("^Conversion-\\w+\\.mdb$")).size(), 1);
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().at(0).title, QString("Read only Section"));
        QCOMPARE(m_script->shown().at(0).text,
                 "You have connected to '" + m_otherDatabase + "' Database file. \r\nHere you can't edit or create any "
                                                               "report. \r\nIt is read only section.");
        checkRibbon(false);

        // Open lists the other file's reports.
        bool seen = false;
        QStringList listed;
        test::whenModalShown<OpenRepor>(this, seen, [&](OpenRepor& w) {
            QTest::mouseClick(w.kindButton(0), Qt::LeftButton);
            listed = listedInsured(w);
        });
        QVERIFY(activateMain());
        QTest::keyClick(m_main, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(seen);
        QCOMPARE(listed, QStringList({"Insured 7 of the other file", "Insured 8 of the other file"}));

        // The window is kept as it was left.
        m_script->clear();
        m_script->answer(MsgResult::Yes);
        onConversionWindow([&](FrmDataConversion& w) {
            QCOMPARE(w.txtpath()->text(), m_otherDatabase);
            QCOMPARE(w.cmdConnectToOld()->text(), QString("Database Connected"));
            QVERIFY(!w.cmdConnectToOld()->isEnabled());
            QVERIFY(w.cmdBrowse()->isEnabled());
            QTest::mouseClick(w.cmdConnectToDefault(), Qt::LeftButton);
        });
        QCOMPARE(m_script->shown().size(), 2);
        QCOMPARE(m_script->shown().at(1).text,
                 QString("You have successfully connected to default dabase file of your VESK "));
        QVERIFY(!IsOldDatabase);
        QVERIFY(OldDatabasePath.isEmpty());
        QCOMPARE(DbCon().path(), m_folder->databasePath());
        QCOMPARE(DbCon().scalar("SELECT INSURED FROM PolicyMaster").toString(), QString("Insured 1"));
        checkRibbon(true);
    }

    // The chosen file is only looked at: an earlier version's is read through an upgraded copy,
    // a current one through a copy too. Its reports open with their rows, one exported meanwhile
    // names the file's own origin (none for an earlier version's, which exported by number), and
    // after the return the file is byte for byte as it was, nothing beside it.
    // Each log that can stand beside the chosen file: none; the program's own, left by a kill; an
    // earlier version's, left by a kill (no record); one with no record beside a current file.
    // The file's own work in its log is shown; another log is left out, and said.
    void theChosenFileIsOnlyLookedAt_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QVariant>("origin");
        QTest::addColumn<QString>("log");
        QTest::addColumn<int>("reports");
        const int latest = Schema::latestVersion();
        QTest::newRow("an earlier version's file") << 23 << QVariant() << "none" << 2;
        QTest::newRow("a current file") << latest << QVariant("office") << "none" << 2;
        QTest::newRow("an earlier version's file, killed") << 23 << QVariant() << "unrecorded" << 3;
        QTest::newRow("a current file, the program killed") << latest << QVariant("office") << "own" << 3;
        QTest::newRow("a current file, a log with no record") << latest << QVariant("office") << "unrecorded" << 2;
    }
    void theChosenFileIsOnlyLookedAt()
    {
        QFETCH(int, version);
        QFETCH(QVariant, origin);
        QFETCH(QString, log);
        QFETCH(int, reports);
        makeOther(version);
        const QString addNine = "INSERT INTO PolicyMaster (Transactionno, PolicyCode, Shiftto, Reporttext, INSURED) "
                                "VALUES (9, 1, 'FIN', 'MF-9', 'Insured 9 of the log')";
        if (log == "own") {
            test::HoldingChild child([&] {
                auto* c = new Connection; // let go of by the kill alone
                c->open(m_otherDatabase);
                c->execute(addNine);
            });
            QVERIFY(child.kill());
        } else if (log == "unrecorded") {
            // Another connection's commit, the file and its log as a kill leaves them.
            sqlite3* plain = nullptr;
            QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_otherDatabase).constData(), &plain, SQLITE_OPEN_READWRITE, nullptr),
                     SQLITE_OK);
            for (const QString& sql : {QString("PRAGMA journal_mode = WAL"), addNine})
                QCOMPARE(sqlite3_exec(plain, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            const QByteArray file = test::fileContents(m_otherDatabase);
            const QByteArray wal = test::fileContents(m_otherDatabase + "-wal");
            sqlite3_close(plain);
            for (const auto& [path, bytes] : {std::pair{m_otherDatabase, file}, std::pair{QString(m_otherDatabase + "-wal"), wal}}) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write(bytes), bytes.size());
            }
        }
        QMap<QString, QByteArray> before;
        for (const QString& name : test::folderEntries(m_other->filePath("Data")))
            before[name] = test::fileContents(m_other->filePath("Data/" + name));
        QCOMPARE(before.contains("VireRava.mdb-wal"), log != "none");
        start();
        TransferFile::createTemplate(TransferFile::templatePath());
        connectOther();
        QVERIFY(IsOldDatabase);
        QCOMPARE(DbCon().scalar("SELECT count(*) FROM PolicyMaster").toInt(), reports);
        QCOMPARE(m_script->shown().first().text.contains("does not belong to it"), log == "unrecorded" && version != 23);

        m_main->Show_report(7);
        QTRY_VERIFY(m_main->activeChild());
        QWidget* report = m_main->activeChild();
        QStringList shown;
        for (VeskGrid* grid : report->findChildren<VeskGrid*>())
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c)
                    shown << grid->textMatrix(r, c);
        QVERIFY2(shown.contains("Insured 7 of the other file") && shown.contains("MH12 AB 7"), qPrintable(shown.join('|')));

        // Exported while connected: the copy carries the file's own origin, or none.
        const QString file = m_other->filePath("FINAL_Report_7.mdb");
        CommonDialogScript files;
        files.answer(file);
        m_script->clear();
        m_main->dispatcher().execute(Cmd::ExportReport);
        QCOMPARE(files.shownTitles(), QStringList{"Export As"});
        QCOMPARE(m_script->shown().size(), 0);
        {
            Connection exported;
            exported.open(file);
            QCOMPARE(exported.scalar("SELECT ExportId FROM PolicyMaster").toInt(), 7);
            const QVariant carried = exported.scalar("SELECT ExportOrigin FROM PolicyMaster");
            QCOMPARE(carried.isNull(), origin.isNull());
            QCOMPARE(carried.toString(), origin.toString());
        }
        QFile::remove(file);
        delete report->parentWidget();
        QTRY_VERIFY(m_main->mdiArea()->subWindowList().isEmpty());

        m_script->answer(MsgResult::Yes);
        clickReturn();
        QVERIFY(!IsOldDatabase);
        QMap<QString, QByteArray> after;
        for (const QString& name : test::folderEntries(m_other->filePath("Data")))
            after[name] = test::fileContents(m_other->filePath("Data/" + name));
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after == before);
        QCOMPARE(conversionCopies(), QStringList());
    }

    // Export Report writes a report of the other file from that file, and marks it there.
    void aReportOfTheOtherFileIsExportedFromIt()
    {
        start();
        TransferFile::createTemplate(TransferFile::templatePath());
        connectOther();
        m_main->Show_report(7);
        QTRY_VERIFY(m_main->activeChild());
        const QString file = m_other->filePath("FINAL_Report_7.mdb");
        CommonDialogScript files;
        files.answer(file);
        m_script->clear();
        m_main->dispatcher().execute(Cmd::ExportReport);
        QCOMPARE(files.shownTitles(), QStringList{"Export As"});
        QCOMPARE(m_script->shown().size(), 0);
        QCOMPARE(DbCon().scalar("SELECT IsExported FROM PolicyMaster WHERE Transactionno = 7").toInt(), 1);
        QVERIFY(!m_main->activeChild()->isEnabled());
        checkRibbon(false);
        Connection exported;
        exported.open(file);
        QCOMPARE(exported.scalar("SELECT INSURED FROM PolicyMaster").toString(), QString("Insured 7 of the other file"));
    }

    // A report opened from the other file takes no input, and the keyboard closes it though
    // the ribbon's Close is out of use; the own file can then be connected again.
    void aReadOnlyReportClosesByTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier);
    }
    void aReadOnlyReportClosesByTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        start();
        connectOther();
        QVERIFY(activateMain());
        QVERIFY(test::openFromList(0));
        QWidget* report = m_main->activeChild();
        QVERIFY(report);
        QVERIFY(!report->isEnabled());
        QVERIFY(!enabled(Cmd::Close));
        QList<QLineEdit*> boxes = report->findChildren<QLineEdit*>();
        QVERIFY(!boxes.isEmpty());
        const QString before = boxes.first()->text();
        test::click(boxes.first());
        test::type(QStringLiteral("typed"));
        QCOMPARE(boxes.first()->text(), before);

        test::press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(m_main->mdiArea()->subWindowList().isEmpty());
        m_script->clear();
        m_script->answer(MsgResult::Yes);
        clickReturn();
        QVERIFY(!IsOldDatabase);
    }

    // A key binding reaches no command out of use in the other-file mode.
    void keysReachNoCommandOutOfUse()
    {
        start();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        auto* own = openChild<FakeReport>();
        QTest::keyClick(m_main, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(own->saves, 1);
        delete own->parentWidget();
        connectOther();
        QVERIFY(activateMain());
        auto* other = openChild<FakeReport>();
        QTest::keyClick(m_main, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(other->saves, 0);
    }

    // The switch is refused while windows show the rows of the file connected now.
    void noSwitchUnderOpenWindows()
    {
        start();
        connectOther();
        auto* report = openChild<FakeReport>();
        m_script->clear();
        m_script->answer(MsgResult::Yes);
        clickReturn();
        QCOMPARE(m_script->shown().size(), 2);
        QCOMPARE(m_script->shown().at(1).title, QString("Data Conversion"));
        QVERIFY(m_script->shown().at(1).text.startsWith("Close the open windows first"));
        QVERIFY(IsOldDatabase);
        QVERIFY(QFileInfo(DbCon().path()).fileName().startsWith("Conversion-"));
        delete report->parentWidget();
        QTRY_VERIFY(m_main->mdiArea()->subWindowList().isEmpty());
        m_script->answer(MsgResult::Yes);
        clickReturn();
        QVERIFY(!IsOldDatabase);
    }

    // The own file cannot be opened on the return: the other file stays connected and in use.
    void aFailedReturnKeepsTheOtherFile()
    {
        start();
        connectOther();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(m_folder->databasePath() + suffix);
        QFile own(m_folder->databasePath());
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("not a database");
        own.close();
        m_script->clear();
        m_script->answer(MsgResult::Yes);
        clickReturn();
        QCOMPARE(m_script->shown().size(), 2);
        QCOMPARE(m_script->shown().at(1).title, QString("Data Conversion"));
        QVERIFY(IsOldDatabase);
        QVERIFY(QFileInfo(DbCon().path()).fileName().startsWith("Conversion-"));
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), 2);
        checkRibbon(false);
    }

    // A file that is no database of the program: the connection, mode and ribbon stay.
    // The program's own database chosen: refused before any copy is made (reading it through a
    // descriptor of the copy's own would end the program's locks on it when closed).
    void theProgramsOwnDatabaseIsNotLookedAt()
    {
        start();
        const QString own = m_folder->databasePath();
        onConversionWindow([&](FrmDataConversion& w) {
            QTest::keyClicks(w.txtpath(), own);
            QTest::mouseClick(w.cmdConnectToOld(), Qt::LeftButton);
            QVERIFY(w.isVisible());
        });
        QCOMPARE(m_script->shown().size(), 1);
        const QString said = m_script->shown().at(0).text;
        QVERIFY2(said.contains(own) && said.contains("the database this program works on"), qPrintable(said));
        QCOMPARE(conversionCopies(), QStringList());
        QVERIFY(!IsOldDatabase);
        QCOMPARE(DbCon().path(), own);
        checkRibbon(true);
    }

    void aFileThatCannotBeOpenedKeepsTheConnection()
    {
        start();
        const QString notes = m_other->filePath("notes.mdb");
        QFile f(notes);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        f.close();
        onConversionWindow([&](FrmDataConversion& w) {
            QTest::keyClicks(w.txtpath(), notes);
            QTest::mouseClick(w.cmdConnectToOld(), Qt::LeftButton);
            QVERIFY(w.isVisible());
            QCOMPARE(w.cmdConnectToOld()->text(), QString("&Connect to this database"));
        });
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().at(0).title, QString("Data Conversion"));
        // Said of the chosen file, and nothing of a copy is left.
        const QString said = m_script->shown().at(0).text;
        QVERIFY2(said.contains(notes) && !said.contains("Conversion-"), qPrintable(said));
        QCOMPARE(conversionCopies(), QStringList());
        QVERIFY(!IsOldDatabase);
        QCOMPARE(DbCon().path(), m_folder->databasePath());
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), 0);
        checkRibbon(true);
    }
};

QTEST_MAIN(TestDataConversion)
#include "tst_dataconversion.moc"
