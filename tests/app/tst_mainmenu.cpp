/*
 * Starts the application's main window in a test program folder and checks what its ribbon,
 * commands, status bar, pop-up and stored settings do. Qt Test calls init() and cleanup() around
 * each test and each data row; in between a test calls start(), sends commands through the
 * dispatcher, a ribbon control or real key and mouse events, and reads the outcome from the
 * window, the scripted message boxes, the database or the log file. Tests that need rows or files
 * present during loading connect the folder and write them before start(). Some state is global
 * (CurTransactionno, CurRichText, IsOldDatabase, the style file), so it has to be set and put back
 * with care.
 */
#include "FakeReport.h"
#include "FakeReportWindow.h"
#include "MainMenuFixture.h"
#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIcons.h"
#include "app/CommandIds.h"
#include "app/FrameLookStyle.h"
#include "app/MainMenu.h"
#include "app/ReportOpening.h"
#include "app/SaveProgress.h"
#include "app/WindowPlacement.h"
#include "app/frmPane.h"
#include "common/AppState.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"
#include "platform/commandbars/CustomizeDialog.h"
#include "platform/commandbars/KeyTipOverlay.h"
#include "platform/commandbars/PopupControl.h"
#include "platform/commandbars/RibbonPage.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/LogFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MessageBoxScript.h"
#include "registers/ReminderStore.h"
#include "registers/ShowReminder.h"
#include "settings/spotFinalseating.h"
#include "textservices/CurRichText.h"
#include "transfer/ImportReport.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace vesk;

// The fixture is a private base: the window pointer m_main, the folder m_folder and the message
// script m_script are reached directly by the tests. Slots ending in _data feed the slot of the
// same name, which then runs once per row, with a fresh init() and cleanup() around each row.
class TestMainMenu : public QObject, test::MainMenuFixture
{
    Q_OBJECT

    QStringList loadMessages() const
    {
        // Picks out the boxes shown by failing load steps, in the order they appeared. The title
        // is compared exactly, with its trailing space, so boxes raised by commands under other
        // titles are left out.
        QStringList out;
        for (const ShownMessage& m : m_script->shown())
            if (m.title == QLatin1String("Error Load software "))
                out << m.text;
        return out;
    }

    static QString fileText(const QString& path)
    {
        // A file that cannot be opened gives a null string. The log tests then fail on their
        // contains() check and print an empty text, which tells a missing log from one with the
        // wrong line.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void addReport(int transactionno, int companycode)
    {
        // Fills the columns the reminder tests depend on. The company code need not exist in
        // Companymaster: leaving that row out is how a test makes a report whose insurer is
        // missing.
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Shiftto, Companycode) VALUES (?, 'FIN', ?)",
                        {transactionno, companycode});
    }

private Q_SLOTS:
    // Qt's test mode is left off: its settings folder is shared by every test process of the
    // machine, and what a restart reads back is to be this process's own (TestTempFolder).

    void init() { setUp(); }

    void restart()
    {
        // The old window goes before the new one is started, so that the two never exist side by
        // side. The global settings object outlives the window; emptying its style file means a
        // style seen after start() can only have come from what was stored.
        delete m_main;
        m_main = nullptr;
        CommandBarsGlobalSettings::instance().setStyleFile(QString()); // a new process
        start();
    }

    void cleanup()
    {
        // Runs after a failed test too. IsOldDatabase is a global that some tests set to true, and
        // a value left over would make the dispatcher disable the active child window in the tests
        // that follow.
        tearDown();
        IsOldDatabase = false;
    }

    void loadsWithoutMessagesOnAFreshDatabase()
    {
        // The state every other test takes as its starting point: no load message, the progress
        // pane hidden, no pop-up. The progress value rests at 50, not at 0, which is where a run
        // begins and where it ends.
        start();
        QVERIFY(loadMessages().isEmpty());
        QVERIFY(m_main->ribbon());
        QCOMPARE(m_main->statusPanes()->paneAt(0)->text(), QString("HALVANE SERVICES "));
        QVERIFY(!m_main->statusPanes()->findPane(Cmd::PaneProgress)->isPaneVisible());
        QCOMPARE(m_main->saveProgress().value(), 50);
        QVERIFY(!m_main->popupControl()->isShowing());
        QCOMPARE(m_main->RibbonFontSizes[2], 13);
        QCOMPARE(m_main->commandBars()->keyBindingCount(), 4);
    }

    void ribbonHoldsTheCommandTable()
    {
        start();
        RibbonBar* ribbon = m_main->commandBars()->ribbonBar();
        // Ids and captions are joined into one list so that a single comparison covers the tabs'
        // number, order, ids and texts. The ampersands are part of the captions and mark the
        // access keys.
        QStringList tabs;
        for (RibbonTab* t : ribbon->tabs())
            tabs << QString("%1 %2").arg(t->id()).arg(t->caption());
        QCOMPARE(tabs, QStringList({"1021 &Survey Report", "1022 &Edit", "1023 &Master Files", "1024 &View",
                                    "1025 &Utility", "1026 &Window", "1007 &Help"}));
        QStringList groups;
        for (RibbonGroup* g : ribbon->tabs().at(0)->groups())
            groups << g->caption();
        QCOMPARE(groups, QStringList({"File", "New Motor Survey Type", "Other Survey", "Marine", "LetterPad"}));
        // One command may sit in several places of the ribbon. find() gives one control for an id,
        // findAll() gives them all, so code that changes a command's look has to reckon with four
        // Save controls and three Print controls.
        QCOMPARE(ribbon->findAll(Cmd::Save).size(), 4);
        QCOMPARE(ribbon->findAll(Cmd::Print).size(), 3);
        QCOMPARE(ribbon->findAll(Cmd::Open).size(), 2);
        QCOMPARE(ribbon->find(Cmd::TileVertically)->caption(), QString("Tile  vertically"));
        QCOMPARE(ribbon->find(Cmd::NewSpot)->tipText(), QString("Create New Spot Survey Report "));
        QCOMPARE(ribbon->find(Cmd::FontName)->keyTip(), QString("FF"));
        QCOMPARE(ribbon->find(Cmd::FontName)->text(), QString("Tahoma"));
        QVERIFY(ribbon->tabRowControls()->at(0)->alignRight());
        QCOMPARE(ribbon->tabRowControls()->at(0)->caption(), QString("Options"));
        QCOMPARE(m_main->ControlSave()->kind(), ControlKind::SplitButton);
    }

    void commandsWithoutActionAreDisabled_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("enabled");
        // Rows with true are commands the dispatcher has an action for; those with false are shown
        // on the ribbon but lead nowhere. A command that gains an action needs its row here
        // changed.
        QTest::newRow("Save") << Cmd::Save << true;
        QTest::newRow("Save As") << Cmd::SaveAs << false;
        QTest::newRow("Print Setup") << Cmd::PrintSetup << false;
        QTest::newRow("Marine Hull") << Cmd::MarineHull << false;
        QTest::newRow("Increase Indent") << Cmd::IncreaseIndent << false;
        QTest::newRow("Cascade") << Cmd::Cascade << true;
        QTest::newRow("Bold") << Cmd::Bold << true;
    }

    void commandsWithoutActionAreDisabled()
    {
        QFETCH(int, id);
        QFETCH(bool, enabled);
        start();
        // The enabled state is worked out when the controls are updated, so it is asked for here
        // before it is read. Each copy of the command is then checked, as an update that reached
        // the first one alone would leave the others wrong.
        m_main->commandBars()->updateAll();
        for (CommandControl* c : m_main->commandBars()->ribbonBar()->findAll(id))
            QCOMPARE(c->isEnabled(), enabled);
        // The pop-ups that only open a menu stay usable.
        QVERIFY(m_main->commandBars()->ribbonBar()->tabRowControls()->at(0)->isEnabled());
    }

    void fontItemsTickTheRibbonFontHeight()
    {
        start();
        // The font items act like a group of radio buttons: choosing Large gives height 13, the
        // same number as RibbonFontSizes[2], and unticks the others. Right To Left is a separate
        // switch and has to stay as it was.
        m_main->dispatcher().execute(Cmd::FontLarge);
        QCOMPARE(m_main->commandBars()->fontHeight(), 13);
        m_main->commandBars()->updateAll();
        RibbonBar* ribbon = m_main->commandBars()->ribbonBar();
        QVERIFY(ribbon->find(Cmd::FontLarge)->isChecked());
        QVERIFY(!ribbon->find(Cmd::FontSystemDefault)->isChecked());
        QVERIFY(!ribbon->find(Cmd::FontNormal)->isChecked());
        QVERIFY(!ribbon->find(Cmd::RightToLeft)->isChecked());
    }

    void saveRunsProgressAndReachesTheWindow()
    {
        start();
        auto* report = openChild<FakeReport>();
        // The report row exists before the save because the command goes on to the recent-list
        // step for the report in CurTransactionno. That step sets the global back to 0, which is
        // the sign used below that it ran.
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, PolicyCode) VALUES (12, 1)");
        CurTransactionno = 12;
        m_main->dispatcher().execute(Cmd::Save);
        QCOMPARE(report->saves, 1);
        QCOMPARE(CurTransactionno, 0); // the recent-list step ran
        QVERIFY(m_main->saveProgress().isRunning());
        QVERIFY(m_main->statusPanes()->findPane(Cmd::PaneProgress)->isPaneVisible());
        // Ticks are given by hand, so the test does not wait for a timer. The run starts at 50: 49
        // ticks bring it to 99, and the fiftieth puts it back to 50, stops the run and hides the
        // pane.
        for (int i = 0; i < 50; ++i)
            m_main->saveProgress().tick();
        QCOMPARE(m_main->saveProgress().value(), 50);
        QVERIFY(!m_main->saveProgress().isRunning());
        QVERIFY(!m_main->statusPanes()->findPane(Cmd::PaneProgress)->isPaneVisible());
        QVERIFY(m_script->shown().isEmpty());
    }

    void stoppedRunStartsAgainWhereItStood()
    {
        start();
        SaveProgress& p = m_main->saveProgress();
        // Stopping keeps the value: 50 plus 20 ticks is 70, and the next show() goes on from
        // there. A second show() neither resets nor doubles the run, so 29 more ticks give 99 and
        // one more returns it to 50.
        p.show();
        for (int i = 0; i < 20; ++i)
            p.tick();
        m_main->StopProgress();
        QCOMPARE(p.value(), 70);
        p.show();
        p.show(); // a second Save keeps the run going
        for (int i = 0; i < 29; ++i)
            p.tick();
        QCOMPARE(p.value(), 99);
        p.tick();
        QCOMPARE(p.value(), 50);
        QVERIFY(!p.isRunning());
    }

    void errorsFromTheActiveWindow_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        // A shown error reads as its number, a space and its text, hence "3021 No current
        // record.". An empty message stands for an error the dispatcher keeps quiet about,
        // although the window throws it with the same text.
        QTest::newRow("no current record") << ErrNo::NoCurrentRecord << "3021 No current record.";
        QTest::newRow("object not set passes silently") << ErrNo::ObjectNotSet << "";
        QTest::newRow("member missing passes silently") << ErrNo::MemberNotSupported << "";
    }

    void errorsFromTheActiveWindow()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        start();
        auto* report = openChild<FakeReport>();
        // The error is thrown out of the window's own save, so the dispatcher has to catch it and
        // still do the rest of the command. The number is captured by value and stays valid for as
        // long as the report keeps the function.
        report->onSave = [error] { throw VeskError(error, "No current record."); };
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, PolicyCode) VALUES (5, 1)");
        CurTransactionno = 5;
        m_main->dispatcher().execute(Cmd::Save);
        QCOMPARE(CurTransactionno, 0); // the recent-list step still ran
        if (message.isEmpty()) {
            QVERIFY(m_script->shown().isEmpty());
        } else {
            QCOMPARE(m_script->shown().size(), 1);
            QCOMPARE(m_script->shown().first().title, QString("VESK ERROR"));
            QCOMPARE(m_script->shown().first().text, message);
            QCOMPARE(m_script->shown().first().icon, MsgIcon::Critical);
        }
        // With ObjectNotSet the dispatcher also stops the progress run, just as it does when there
        // is no window to save. The other errors are not checked for this.
        if (error == ErrNo::ObjectNotSet)
            QVERIFY(!m_main->saveProgress().isRunning());
    }

    void windowWithoutAMemberPassesSilently()
    {
        start();
        auto* report = openChild<SaveOnlyReport>();
        // This window has a save but no print or export. Those two commands end without a message,
        // and the Save after them still reaches the window, so a failed command leaves the
        // dispatcher usable. The busy flag and the wait cursor must be undone on the failing path
        // too, or later prints would be ignored.
        m_main->dispatcher().execute(Cmd::Print);
        m_main->dispatcher().execute(Cmd::ExportReport);
        m_main->dispatcher().execute(Cmd::Save);
        QCOMPARE(report->saves, 1);
        QVERIFY(m_script->shown().isEmpty());
        QVERIFY(!m_main->dispatcher().printBusy());
        QVERIFY(!QApplication::overrideCursor());
    }

    void saveWithoutAChildStopsTheProgressQuietly()
    {
        start();
        // Save starts the progress before it finds that there is no active window, so it has to be
        // stopped again on that path. The commands after it are further ones that must pass
        // without a message when there is nothing for them to act on.
        m_main->dispatcher().execute(Cmd::Save);
        QVERIFY(!m_main->saveProgress().isRunning());
        QVERIFY(!m_main->statusPanes()->findPane(Cmd::PaneProgress)->isPaneVisible());
        m_main->dispatcher().execute(Cmd::Close);
        m_main->dispatcher().execute(Cmd::Bold);   // no rich-text box has had the focus
        m_main->dispatcher().execute(Cmd::New);    // Ctrl+N has no action
        m_main->dispatcher().execute(Cmd::Cascade);
        QVERIFY(m_script->shown().isEmpty());
    }

    void formattingCommandsActOnTheLastRichTextBox()
    {
        start();
        auto* box = openChild<RichTextBox>();
        box->setPlainText("claim assessed");
        // Selects the first five characters, "claim", so the formatting commands have a range to
        // work on. CurRichText is set by hand here in place of giving the box the focus.
        box->setSel(0, 5);
        CurRichText = box;
        m_main->dispatcher().execute(Cmd::Bold);
        QVERIFY(box->selBold());
        m_main->dispatcher().execute(Cmd::FontColor, QColor(Qt::red));
        QCOMPARE(box->selColor(), QColor(Qt::red));
        m_main->dispatcher().execute(Cmd::FontName, QString("DejaVu Serif"));
        QCOMPARE(box->selFontName(), QString("DejaVu Serif"));
        // The box's parent is the window that holds it in the MDI area, and deleting a parent
        // deletes its children. CurRichText turns null by itself at that moment, which is what
        // lets the Italic command below find no box instead of a dangling one.
        delete box->parentWidget();
        QVERIFY(CurRichText.isNull());
        m_main->dispatcher().execute(Cmd::Italic); // the box is gone: nothing happens
        QVERIFY(m_script->shown().isEmpty());
    }

    void paneOpensOneFirstPageSettingsWindow()
    {
        start();
        auto* button = m_main->pane()->findChild<QPushButton*>("PushButton4");
        QVERIFY(button && button->isEnabled());
        // Two clicks, one window: the second has to find the settings window already there. The
        // windows are counted by the type of the widget inside each MDI sub-window, so other
        // children would not disturb the number.
        button->click();
        button->click();
        int windows = 0;
        for (QMdiSubWindow* sub : m_main->mdiArea()->subWindowList())
            windows += qobject_cast<spotFinalseating*>(sub->widget()) ? 1 : 0;
        QCOMPARE(windows, 1);
    }

    void importAsksForTheFileFirst()
    {
        start();
        QStringList opened;
        // Puts a recorder in the place of the import window. It runs after the file dialog, so a
        // name in the list shows both that the step was reached and which file it was given.
        CommandDispatcher::registerWindow(Cmd::ImportReport, [&opened](MainMenu& main) {
            opened << main.dlgCommonDialog().FileName;
        });
        CommonDialogScript files;
        m_main->dispatcher().execute(Cmd::ImportReport); // cancelled: nothing happens
        // The first Import had no answer waiting and counted as cancelled. The second gets a name
        // without an extension and passes it on as "/tmp/transfer.mdb". So the dialog is shown
        // twice while the step runs once.
        files.answer("/tmp/transfer");
        IsOldDatabase = true; // the other-database rule is not applied to Import
        m_main->dispatcher().execute(Cmd::ImportReport);
        // The recorder holds a reference to the local list and is registered for the whole
        // program. It is taken out before the checks, because a failing check returns from the
        // function at once and would leave it behind.
        CommandDispatcher::unregisterWindow(Cmd::ImportReport);
        QCOMPARE(files.shownTitles(), QStringList({"Import As", "Import As"}));
        QCOMPARE(opened, QStringList({"/tmp/transfer.mdb"}));
        QVERIFY(m_script->shown().isEmpty());
    }

    // The import asks the main window which reports its windows show: a claim report's window
    // holds its report, a valuation letter's none.
    void importKnowsTheReportsOpenInWindows()
    {
        start();
        registerFakeWindows();
        // Two windows of different kinds are opened, on reports 3 and 4, so the answers below
        // differ by kind of window and not by whether a window is there at all. Closing them must
        // change the answer for 3, which shows that the check looks at the windows each time it is
        // asked.
        ReportOpening::SurveyRepor(*m_main->mdiArea(), QStringLiteral("FIR"), 3);
        ReportOpening::SurveyRepor(*m_main->mdiArea(), QStringLiteral("MAC"), 4);
        CommonDialogScript files;
        files.answer(m_folder->file("none"));
        m_main->dispatcher().execute(Cmd::ImportReport); // no such file: refused, told
        unregisterFakeWindows();
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().at(0).title, QStringLiteral("Import Error "));
        QVERIFY(ImportReport::reportIsOpen(3));
        QVERIFY(!ImportReport::reportIsOpen(4));
        m_main->mdiArea()->closeAllSubWindows();
        QVERIFY(!ImportReport::reportIsOpen(3));
        // The check is held by ImportReport and not by this window, so it is emptied here;
        // otherwise it would remain set after the window is gone.
        ImportReport::setOpenReportCheck({});
    }

    // A failure of the import step ends the command without a message; the error goes to the log.
    void aFailingImportIsLoggedNotShown()
    {
        QTemporaryDir logFolder;
        QVERIFY(LogFile::install(logFolder.path()));
        start();
        // The step throws in place of a real import, so the path from the error to the log can be
        // followed without a database file to import.
        CommandDispatcher::registerWindow(Cmd::ImportReport, [](MainMenu&) {
            throw VeskError(ErrNo::FileNotFound, "Could not find file '/tmp/transfer.mdb'.");
        });
        CommonDialogScript files;
        files.answer("/tmp/transfer");
        m_main->dispatcher().execute(Cmd::ImportReport);
        CommandDispatcher::unregisterWindow(Cmd::ImportReport);
        // Logging is taken down before the first check after the command, as a failing check
        // returns at once and would leave the log pointing at a temporary folder that is deleted
        // on return.
        LogFile::uninstall();
        QVERIFY(m_script->shown().isEmpty());
        const QString written = fileText(logFolder.filePath(LogFile::fileName(0)));
        QVERIFY2(written.contains(QString(" warning vesk.app: Import Report: error %1: Could not find file "
                                          "'/tmp/transfer.mdb'.")
                                      .arg(ErrNo::FileNotFound)),
                 qPrintable(written));
    }

    // The dispatcher's quiet cases (no active window, a window without the member) are logged at info level.
    void quietCommandErrorsAreLoggedAtInfo()
    {
        QTemporaryDir logFolder;
        QVERIFY(LogFile::install(logFolder.path()));
        start();
        // The order matters: Save has to run while no child is open to give ObjectNotSet, and
        // Print after the window without a print has been opened to give MemberNotSupported. Both
        // numbers must then be in the same log.
        m_main->dispatcher().execute(Cmd::Save); // no active window
        openChild<SaveOnlyReport>();
        m_main->dispatcher().execute(Cmd::Print);
        LogFile::uninstall();
        QVERIFY(m_script->shown().isEmpty());
        const QString written = fileText(logFolder.filePath(LogFile::fileName(0)));
        QVERIFY2(written.contains(QString(" info vesk.app: Command: error %1: ").arg(ErrNo::ObjectNotSet)),
                 qPrintable(written));
        QVERIFY2(
            written.contains(QString(" info vesk.app: Command: error %1: ").arg(ErrNo::MemberNotSupported)),
            qPrintable(written));
    }

    // Closing the main window ends the program whatever happens: a recent list that cannot be
    // written is logged, and nothing asks or shows anything.
    void closingWithAnUnwritableRecentListLogsIt()
    {
        QTemporaryDir logFolder;
        QVERIFY(LogFile::install(logFolder.path()));
        start();
        // A folder under the file's own name makes the write fail on every platform and for every
        // user, which file permissions would not do. The old file goes first, since a folder
        // cannot be made where a file of that name exists.
        QFile::remove(m_folder->file("Recent"));
        QVERIFY(QDir().mkpath(m_folder->file("Recent"))); // a folder where the file should go
        m_main->close();
        LogFile::uninstall();
        QVERIFY(m_script->shown().isEmpty());
        const QString written = fileText(logFolder.filePath(LogFile::fileName(0)));
        QVERIFY2(written.contains(" warning vesk.app: Recent list save at close: error 75: "),
                 qPrintable(written));
    }

    void secondPrintWhileBusyIsIgnored()
    {
        start();
        auto* report = openChild<FakeReport>();
        // Gives a second Print from inside the first, the moment when the dispatcher is busy.
        // Without the busy flag the call would come back here again and again. A failing check in
        // this lambda leaves the lambda only, though the test is still marked as failed.
        report->onPrint = [this] {
            QVERIFY(m_main->dispatcher().printBusy());
            m_main->dispatcher().execute(Cmd::Print);
        };
        m_main->dispatcher().execute(Cmd::Print);
        QCOMPARE(report->prints, 1);
        QVERIFY(!m_main->dispatcher().printBusy());
        QVERIFY(!QApplication::overrideCursor());
    }

    void otherDatabaseDisablesTheActiveChild()
    {
        start();
        IsOldDatabase = true;
        // The rule about the other database needs an active child to act on. The same harmless
        // command is given twice, first without a window and then with one, so the disabled report
        // is due to the rule and not to what Cascade does.
        m_main->dispatcher().execute(Cmd::Cascade); // no child: nothing else happens
        QVERIFY(m_script->shown().isEmpty());
        auto* report = openChild<FakeReport>();
        m_main->dispatcher().execute(Cmd::Cascade);
        QVERIFY(!report->isEnabled());
    }

    void styleCommandsSetTheStyleFile()
    {
        start();
        m_main->dispatcher().execute(Cmd::StyleBlack);
        // A style is held as the path of its file under the program folder, and the ribbon derives
        // its short name from it. Blue is the built-in look: choosing it empties the path instead
        // of naming another file.
        QCOMPARE(CommandBarsGlobalSettings::instance().styleFile(), m_folder->path() + "/Styles/Office2007Black.dll");
        QCOMPARE(m_main->ribbon()->styleName(), QString("Black"));
        m_main->dispatcher().execute(Cmd::StyleBlue);
        QCOMPARE(CommandBarsGlobalSettings::instance().styleFile(), QString());
    }

    void ribbonIsBuiltOnceAtStart()
    {
        start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        // Lets work queued during start-up run before the count is read. A second build set off by
        // the first show or layout would otherwise come after the check and go unseen.
        QCoreApplication::processEvents();
        QCOMPARE(m_main->ribbon()->buildCount(), 1);
    }

    void lookOptionsTakeEffectAndSurviveARestart()
    {
        start();
        // Given through the ribbon's controls, as a user gives them.
        RibbonBar* ribbon = m_main->commandBars()->ribbonBar();
        for (int id : {Cmd::FontExtraLarge, Cmd::RightToLeft, Cmd::StyleBlack})
            ribbon->find(id)->execute();
        // The font reaches the ribbon some time after the command, so the test waits for it. The
        // checks that follow cover the other two options and the larger icons that go with the
        // largest font.
        QTRY_COMPARE(m_main->ribbon()->font().pixelSize(), 16);
        QCOMPARE(m_main->layoutDirection(), Qt::RightToLeft);
        m_main->commandBars()->updateAll();
        QVERIFY(ribbon->find(Cmd::RightToLeft)->isChecked());
        QVERIFY(ribbon->find(Cmd::FontExtraLarge)->isChecked());
        auto* spot = qobject_cast<QToolButton*>(m_main->ribbon()->controlWidget(Cmd::NewSpot));
        QVERIFY(spot);
        QCOMPARE(spot->iconSize(), QSize(48, 48));

        restart();
        // From here the values can come only from the stored settings, since the window is new and
        // the style file was emptied. The status bar is checked as well as the ribbon: its
        // background follows the black style, and its text colour is the one readable on that
        // background.
        QCOMPARE(m_main->commandBars()->fontHeight(), 16);
        QVERIFY(m_main->commandBars()->rightToLeft());
        QCOMPARE(m_main->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(m_main->ribbon()->styleName(), QString("Black"));
        QCOMPARE(m_main->ribbon()->font().pixelSize(), 16);
        QCOMPARE(qobject_cast<FrameLookStyle*>(m_main->statusBar()->style())->colors().background, QColor("#353535"));
        QCOMPARE(m_main->statusBar()->palette().color(QPalette::WindowText),
                 RibbonLook::readableOn(QColor("#353535")));
        m_main->commandBars()->updateAll();
        QVERIFY(m_main->commandBars()->ribbonBar()->find(Cmd::RightToLeft)->isChecked());

        // Takes each option back. Right To Left is a switch, so running it a second time turns it
        // off, while the font and the style go back by choosing the default item. The next restart
        // shows that the defaults are stored too: height 0 and an empty style name.
        m_main->commandBars()->ribbonBar()->find(Cmd::RightToLeft)->execute();
        m_main->commandBars()->ribbonBar()->find(Cmd::FontSystemDefault)->execute();
        m_main->commandBars()->ribbonBar()->find(Cmd::StyleBlue)->execute();
        restart();
        QVERIFY(!m_main->commandBars()->rightToLeft());
        QCOMPARE(m_main->commandBars()->fontHeight(), 0);
        QCOMPARE(m_main->ribbon()->styleName(), QString());
    }

    void windowPlacementSurvivesARestart()
    {
        start();
        m_main->setGeometry(QRect(30, 40, 560, 400)); // inside the smallest screen
        QTRY_COMPARE(m_main->geometry(), QRect(30, 40, 560, 400));
        // Deleting a widget sends it no close event, and restart() deletes the window, so the
        // placement is saved explicitly. The plain and the maximized state are tried in turn
        // because both have to come back.
        m_main->savePlacement();
        restart();
        QTRY_COMPARE(m_main->geometry(), QRect(30, 40, 560, 400));
        m_main->showMaximized();
        QTRY_VERIFY(m_main->isMaximized());
        m_main->savePlacement();
        restart();
        QVERIFY(m_main->isMaximized());
    }

    void placementOffTheScreensComesBack_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("inside stays") << QRect(100, 100, 800, 600) << QRect(100, 100, 800, 600);
        // The frame touches neither screen and goes to the first one, pushed against its right
        // edge: 1920 - 800 = 1120. The height and the vertical position already fit and are kept.
        QTest::newRow("off to the right") << QRect(5000, 100, 800, 600) << QRect(1120, 100, 800, 600);
        QTest::newRow("above and left") << QRect(-900, -700, 800, 600) << QRect(0, 0, 800, 600);
        // A frame larger than the screen is cut down to it: 3000 by 1500 becomes 1920 by 1040,
        // placed at the screen's corner.
        QTest::newRow("larger than the screen") << QRect(0, 0, 3000, 1500) << QRect(0, 0, 1920, 1040);
        QTest::newRow("on the second screen") << QRect(2000, 50, 800, 600) << QRect(2000, 50, 800, 600);
        // The frame runs from 1800 to 2600, with 120 pixels on the first screen and 680 on the
        // second. The larger share decides, so it moves right to 1920, where the second screen
        // begins.
        QTest::newRow("across both, mostly the second") << QRect(1800, 50, 800, 600) << QRect(1920, 50, 800, 600);
    }

    void placementOffTheScreensComesBack()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, expected);
        // Two screens side by side with different heights, given as plain rectangles. The
        // calculation therefore does not depend on the screens of the machine that runs the test.
        const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(WindowPlacement::fitOnScreens(frame, screens), expected);
    }

    void narrowWindowKeepsEveryGroup_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("800") << 800;
        QTest::newRow("1024") << 1024;
        QTest::newRow("1920") << 1920;
    }

    void narrowWindowKeepsEveryGroup()
    {
        QFETCH(int, width);
        start();
        m_main->resize(width, 600);
        // Resizing takes effect through events, so the ribbon's width is waited for before the
        // groups are measured. Each tab is then made current, as the measurements are taken on the
        // current page.
        QTRY_COMPARE(m_main->ribbon()->width(), width);
        for (int tab = 0; tab < m_main->ribbon()->tabBar()->count(); ++tab) {
            m_main->ribbon()->setCurrentTab(tab);
            RibbonPage* page = m_main->ribbon()->currentPage();
            QVERIFY(page);
            QCOMPARE(page->width(), width);
            // Starts as a null rectangle, which intersects nothing, so the first group passes.
            // After that each group is compared with the one before it.
            QRect previous;
            for (RibbonGroupBox* g : page->groups()) {
                const QString where = QString("tab %1, group %2").arg(tab).arg(g->group()->caption());
                QVERIFY2(g->isVisible(), qPrintable(where));
                QVERIFY2(page->rect().contains(g->geometry()), qPrintable(where));
                QVERIFY2(!g->geometry().intersects(previous), qPrintable(where));
                // The controls inside a group stay inside it.
                for (QWidget* c : g->findChildren<QWidget*>())
                    if (c->isVisibleTo(g) && c->parentWidget() != g)
                        QVERIFY2(g->rect().contains(QRect(c->mapTo(g, QPoint()), c->size())), qPrintable(where));
                // The widest case has room for all groups at full size, so a group that has shrunk
                // there was reduced without need. At the smaller widths any size is accepted as
                // long as the group is visible and inside the page.
                if (width == 1920)
                    QVERIFY2(g->size() == GroupSize::Large, qPrintable(where));
                previous = g->geometry();
            }
        }
    }

    void keyTipsRunACommandOfATab()
    {
        start();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
        // Hidden first, so that its being visible at the end proves that the typed key tip ran the
        // command.
        m_main->Pane1()->hide();
        // Keys go to the widget that has the focus, as they do for a user. The platform may not
        // have given the focus to any widget, and then the window itself takes them.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_main;
        QTest::keyClick(focus, Qt::Key_W, Qt::AltModifier);
        KeyTipOverlay* tips = m_main->ribbon()->keyTips();
        QVERIFY(tips->showsTabCommands());
        QCOMPARE(m_main->ribbon()->tabBar()->tabText(m_main->ribbon()->currentTab()), QString("&Window"));
        QCOMPARE(tips->shownTips().size(), 4);
        // The tip is looked up by the button's object name and typed letter by letter, so the test
        // holds whatever letters the overlay hands out. After the last letter the overlay must be
        // gone.
        const QString tip = tips->tipOf(m_main->ribbon()->currentPage()->findChild<QWidget*>("Control3"));
        QVERIFY(!tip.isEmpty());
        for (const QChar c : tip)
            QTest::keyClick(focus, c.toLatin1());
        QVERIFY(!tips->isShowing());
        QVERIFY(m_main->Pane1()->isVisible());

        // Every tab's commands each get a tip of their own.
        for (int tab = 0; tab < m_main->ribbon()->tabBar()->count(); ++tab) {
            tips->showCommandTips(tab);
            int commands = 0;
            for (RibbonGroup* g : m_main->commandBars()->ribbonBar()->tabs().at(tab)->groups())
                commands += g->count();
            const QStringList shown = tips->shownTips();
            QCOMPARE(shown.size(), commands);
            // A set drops duplicates. If two commands shared a tip the set would be smaller than
            // the list, and typing that tip could not tell them apart.
            QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), commands);
        }
        tips->hide();
    }

    void saveTooltipFollowsTheReportWindow()
    {
        start();
        m_main->Set_SaveTooltip("Save Final Report 12");
        QCOMPARE(m_main->ControlSave()->tipText(), QString("Save Final Report 12"));
    }

    void helpContextNumbers()
    {
        start();
        leaveThePane();
        QFile page(m_folder->file("help/123139.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html>Save</html>");
        page.close();
        QWidget* save = m_main->ribbon()->controlWidget(Cmd::Save);
        QVERIFY(save);
        // The Save button has a help number of its own and opens that page. With no widget given,
        // the main window's page is wanted; as it was just removed, the viewer falls back to the
        // index.
        m_main->helpKey(save);
        QCOMPARE(HelpViewer::lastShownPage(), m_folder->file("help/123139.html"));
        QVERIFY(QFile::remove(m_folder->file("help/139.html")));
        m_main->helpKey(nullptr); // a context without a page of its own opens the index
        QCOMPARE(HelpViewer::lastShownPage(), m_folder->file("help/index.html"));

        // Writes the main window's page again, because F1 has to find it this time. Closing the
        // file before the key is pressed makes sure its text is on disk.
        QFile mainPage(m_folder->file("help/139.html"));
        QVERIFY(mainPage.open(QIODevice::WriteOnly));
        mainPage.write("<html>Main window</html>");
        mainPage.close();
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_main;
        QTest::keyClick(focus, Qt::Key_F1); // F1 with no child window open: the main window's page
        QCOMPARE(HelpViewer::lastShownPage(), m_folder->file("help/139.html"));

        QCOMPARE(m_main->helpContextNumber(77), 77); // no child: unchanged
        auto* report = openChild<FakeReport>();
        // An active child's HelpContextID takes the place of the number passed in: 77 gives 5 now,
        // where it came back unchanged without a child.
        report->setProperty("HelpContextID", 5);
        QCOMPARE(m_main->helpContextNumber(77), 5);
    }

    void dueRemindersShowThePopupOnce_data()
    {
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("insurerRow");
        QTest::addColumn<bool>("popup");
        // The pop-up needs a reminder dated today or earlier, still open, whose report has an
        // insurer. The rows after the first two each break one of these conditions and keep the
        // others, so a failing row names the condition at fault.
        QTest::newRow("due today") << 0 << false << true << true;
        QTest::newRow("due last week") << -7 << false << true << true;
        QTest::newRow("dated tomorrow") << 1 << false << true << false;
        QTest::newRow("closed") << -1 << true << true << false;
        QTest::newRow("report's insurer missing") << 0 << false << false << false;
    }

    void dueRemindersShowThePopupOnce()
    {
        QFETCH(int, dayOffset);
        QFETCH(bool, closed);
        QFETCH(bool, insurerRow);
        QFETCH(bool, popup);
        // The database is opened ahead of start() because the reminders are counted during
        // loading; a row added afterwards would come too late for the pop-up.
        m_folder->connect();
        if (insurerRow)
            DbCon().execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (7, 'New India')");
        addReport(1, 7);
        DbCon().execute("INSERT INTO Reminder (Transactionno, Reminderdate, Subject, IsClose) VALUES (1, ?, 'x', ?)",
                        {QDate::currentDate().addDays(dayOffset).toString("yyyy-MM-dd"), closed ? 1 : 0});
        start();
        QCOMPARE(m_main->popupControl()->isShowing(), popup);
        if (popup) {
            QCOMPARE(m_main->popupControl()->items().last().text, QString("1 Unread Messages Wait For You. "));
            QCOMPARE(m_main->popupControl()->items().first().id, Cmd::PopupCloseMark);
        }
        QVERIFY(loadMessages().isEmpty());
    }

    // A click anywhere on the pop-up but its close mark shows Show Reminder; the close mark
    // only closes the pop-up.
    void aClickOnThePopupShowsTheReminders_data()
    {
        QTest::addColumn<QString>("item"); // the item's text; empty for a place between items
        QTest::addColumn<bool>("opens");
        QTest::newRow("title") << "Reminder" << true;
        QTest::newRow("message") << "Please Click This Message To Show Details " << true;
        QTest::newRow("count") << "1 Unread Messages Wait For You. " << true;
        QTest::newRow("between items") << "" << true;
        QTest::newRow("close mark") << "V" << false;
    }
    void aClickOnThePopupShowsTheReminders()
    {
        QFETCH(QString, item);
        QFETCH(bool, opens);
        m_folder->connect();
        DbCon().execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (7, 'New India')");
        addReport(1, 7);
        DbCon().execute("INSERT INTO Reminder (Transactionno, Reminderdate, Subject, IsClose) VALUES (1, ?, 'x', 0)",
                        {QDate::currentDate().toString("yyyy-MM-dd")});
        start();
        PopupControl* popup = m_main->popupControl();
        QVERIFY(popup->isShowing());
        // The spot used when no item is named. It lies outside the items' own rectangles, so it
        // shows that the pop-up's background reacts too. A named item replaces it with the centre
        // of that item.
        QPoint at(popup->width() - 4, popup->height() - 2); // below the count, right of the icon
        for (const PopupControl::Item& shown : popup->items())
            if (!item.isEmpty() && shown.text == item)
                at = shown.rect.center();
        // Clicked where a person clicks: through the main window, once the notice has come in.
        QTRY_VERIFY(popup->geometry().bottom() < popup->parentWidget()->height());
        // The click is given to the native window in the main window's coordinates, so Qt itself
        // decides which widget lies under it. Sent straight to the pop-up, it would arrive even if
        // another widget covered the spot.
        QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {},
                          popup->mapTo(m_main, at) * 1);
        QTRY_COMPARE(qobject_cast<ShowReminder*>(m_main->activeChild()) != nullptr, opens);
        // A click that opens the reminders leaves the pop-up showing, while the close mark takes
        // it away. Both outcomes therefore equal the expected value.
        QCOMPARE(popup->isShowing(), opens);
    }

    // The pop-up counts the reminders the reminder list shows: dated up to today (a time of day
    // included), open, with their report and its insurer.
    void popupCountsTheRemindersTheListShows()
    {
        m_folder->connect();
        DbCon().execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (7, 'New India')");
        addReport(1, 7);
        addReport(2, 8); // its insurer has no row
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        const QString tomorrow = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
        const auto remind = [](int transactionno, const QString& day, int closed) {
            DbCon().execute("INSERT INTO Reminder (Transactionno, Reminderdate, Subject, IsClose) VALUES (?, ?, 'x', ?)",
                            {transactionno, day, closed});
        };
        // Eight reminders, of which the first four count: two for today and two long past, each
        // with and without a time. The others are dated tomorrow, closed, on a report without an
        // insurer row, and on report 99, which does not exist. Today at 23:59 is the delicate one,
        // since compared as text it sorts after the bare date.
        remind(1, today, 0);
        remind(1, today + " 23:59:00", 0);
        remind(1, "2001-01-01", 0);
        remind(1, "2001-01-01 08:00:00", 0);
        remind(1, tomorrow, 0);
        remind(1, today, 1);
        remind(2, today, 0);
        remind(99, today, 0);
        start();
        QCOMPARE(m_main->dueReminderCount(), 4);
        // The pop-up's count and the reminder list are obtained separately. Comparing them
        // directly catches a change to the conditions of one that is not made in the other.
        QCOMPARE(m_main->dueReminderCount(), int(ReminderStore::due(QDate::currentDate()).rows.size()));
        QCOMPARE(m_main->popupControl()->items().last().text, QString("4 Unread Messages Wait For You. "));
    }

    // The count is read while the window is built; a reminder written before the load counts
    // them is counted all the same, by this program or another.
    void popupCountsRemindersWrittenWhileTheWindowIsBuilt_data()
    {
        QTest::addColumn<bool>("otherConnection");
        QTest::newRow("this program") << false;
        QTest::newRow("another connection") << true;
    }

    void popupCountsRemindersWrittenWhileTheWindowIsBuilt()
    {
        QFETCH(bool, otherConnection);
        m_folder->connect();
        DbCon().execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (7, 'New India')");
        addReport(1, 7);
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        const QString remind = "INSERT INTO Reminder (Transactionno, Reminderdate, Subject, IsClose) VALUES (1, ?, 'x', 0)";
        DbCon().execute(remind, {today});
        // The window is created directly instead of through start(), which leaves a gap between
        // building it and finishing the load. The second reminder is written in that gap, so a
        // count kept from the building stage would give 1 and not 2.
        m_main = new MainMenu;
        QVERIFY(!m_main->isLoadFinished());
        if (otherConnection) {
            // A connection of its own to the same database file stands for another program. It
            // goes out of scope before the load is finished, so its row must be found without any
            // notice from this connection.
            Connection other;
            other.open(DbCon().path());
            other.execute(remind, {today});
        } else {
            DbCon().execute(remind, {today});
        }
        m_main->finishLoad();
        QCOMPARE(m_main->dueReminderCount(), 2);
        QCOMPARE(m_main->popupControl()->items().last().text, QString("2 Unread Messages Wait For You. "));
        QVERIFY(loadMessages().isEmpty());
    }

    // The due reminders, their pop-up and the bar layout file wait for the window's first paint.
    void remindersFollowTheFirstPaint()
    {
        // Removed so that the file's existence later on proves that this window wrote it. Before
        // the first paint there must be no file and no pop-up, although a reminder is due.
        QFile::remove(savedBarLayoutPath());
        m_folder->connect();
        DbCon().execute("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (7, 'New India')");
        addReport(1, 7);
        DbCon().execute("INSERT INTO Reminder (Transactionno, Reminderdate, Subject, IsClose) VALUES (1, ?, 'x', 0)",
                        {QDate::currentDate().toString("yyyy-MM-dd")});
        m_main = new MainMenu;
        QVERIFY(!m_main->isLoadFinished());
        QVERIFY(!m_main->popupControl()->isShowing());
        QVERIFY(!QFile::exists(savedBarLayoutPath()));
        m_main->show();
        // The paint comes from the event loop, so the end of the load is waited for. The call to
        // finishLoad() further down comes after the load has run and has to do nothing.
        QTRY_VERIFY(m_main->isLoadFinished());
        QVERIFY(m_main->popupControl()->isShowing());
        QVERIFY(QFile::exists(savedBarLayoutPath()));
        m_main->finishLoad(); // once only
        QVERIFY(loadMessages().isEmpty());
    }

    void failingLoadStepsCostAMessageEach()
    {
        m_folder->connect();
        // Breaks two independent load steps. The missing table costs two messages, since the count
        // is still attempted after the query failed and finds it closed. The ribbon must be
        // complete all the same: a failing step may not stop the ones after it.
        DbCon().execute("DROP TABLE Reminder");
        QFile::remove(m_folder->file("res/spell.png"));
        start();
        const QStringList messages = loadMessages();
        // The image list, then after the first paint the reminders query and their count.
        QCOMPARE(messages.size(), 3);
        QVERIFY(messages.at(0).contains("spell.png"));
        QVERIFY(messages.at(1).startsWith(QString::number(ErrNo::TableNotFound) + " "));
        QVERIFY(messages.at(2).startsWith(QString::number(ErrNo::ObjectClosed) + " "));
        QVERIFY(m_main->ribbon());
        QCOMPARE(m_main->commandBars()->ribbonBar()->tabs().size(), 7);
        QVERIFY(!m_main->popupControl()->isShowing());
    }

    void storedBarLayoutReplacesTheBuiltRibbon()
    {
        start();
        const QString built = m_main->commandBars()->saveState();
        QVERIFY(QFile::exists(savedBarLayoutPath()));
        delete m_main;
        m_main = nullptr;
        // The layout this window saved becomes the stored layout the next one loads. The copy has
        // to happen between the two windows, which is why restart() is not used. QFile::copy()
        // refuses to overwrite, so it also fails if a layout is already in place.
        QVERIFY(QFile::copy(savedBarLayoutPath(), m_folder->file("res/Layout.xml")));
        start();
        QCOMPARE(m_main->commandBars()->saveState(), built);
        m_main->Set_SaveTooltip("Save Spot Report 3");
        QCOMPARE(m_main->ControlSave()->kind(), ControlKind::SplitButton);
        // Loading a layout replaces the controls, so the window has to look up its Save button
        // again. A pointer kept from the built ribbon would not be among the controls found here,
        // and the tooltip would be set on the wrong one.
        QVERIFY(m_main->commandBars()->ribbonBar()->findAll(Cmd::Save).contains(m_main->ControlSave()));
        QCOMPARE(m_main->ControlSave()->tipText(), QString("Save Spot Report 3"));
    }

    void customizationListIsFilledOnce()
    {
        start();
        m_main->commandBars()->customize();
        // The second call must not append the commands again: the list stays at two. Building the
        // dialog below reads the same list and may not add to it either.
        m_main->commandBars()->customize();
        CommandBar* list = m_main->commandBars()->customizeList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->at(0)->caption(), QString("&Marin Cargo"));
        QCOMPARE(list->at(0)->style(), 5);
        QCOMPARE(list->at(1)->category(), QString("&Spot Survey"));

        CustomizeDialog dialog(m_main->commandBars());
        auto* tree = dialog.findChild<QTreeWidget*>("Commands");
        QCOMPARE(tree->topLevelItemCount(), 2);
        // The tree puts commands under their category and shows captions without the ampersand:
        // "&Marin Cargo" in the list becomes "Marin Cargo" here.
        QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QString("Marin Cargo"));
        QCOMPARE(list->count(), 2);
    }
};

// Supplies main() with an application object and runs the slots. As the class is declared in a
// source file and not in a header, its moc output has to be included after it.
QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
