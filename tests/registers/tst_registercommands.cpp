/*
 * Drives a real main window by dispatcher command, pane button and mouse click, and checks which
 * office windows open, how many there are and which one is in front. Each test builds its own
 * program folder, installs its resources, puts a message box script in place, connects, and only
 * then constructs the main window, shows it and finishes its load. Nothing is shared between
 * tests. The script's record of shown boxes serves at the end of several tests as proof that no
 * message interrupted the steps.
 */
#include "ModalSteps.h"
#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/frmPane.h"
#include "platform/ui/MessageBoxScript.h"
#include "registers/OutstandingBill.h"
#include "platform/commandbars/PopupControl.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PrintPreviewMotor.h"
#include "registers/Registprn.h"
#include "registers/ReminderStore.h"
#include "registers/ReportSubmision.h"
#include "registers/ShowReminder.h"
#include "registers/Surveyregister.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace vesk;

// The office commands open their windows: the outstanding-bills window once, modeless, and
// the two register dialogs modally.
class TestRegisterCommands : public QObject
{
    Q_OBJECT

    template <class W>
    static int windows(const MainMenu& main)
    {
        // Counts by the run-time type of the widget inside each frame, so a plain QWidget put in
        // as a distraction adds nothing and a class derived from W would count too.
        int count = 0;
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            count += qobject_cast<W*>(sub->widget()) ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    // Runs once before the first test. In test mode the writable standard locations point to test
    // directories, so a run keeps apart from the user's own files there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Opens the window by command, hides it behind another and asks again through the pane's
    // button. The count must stay at one and the same frame must come back to the front.
    void oneOutstandingBillWindow()
    {
        // The locals are destroyed in reverse order, so the main window goes first, while the
        // script and the folder with its database still exist.
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        main.dispatcher().execute(Cmd::OutstandingBill);
        QCOMPARE(windows<OutstandingBill>(main), 1);
        QMdiSubWindow* letter = main.mdiArea()->activeSubWindow();
        QCOMPARE(letter->widget()->windowTitle(), QStringLiteral("Outstanding Bill Report"));
        // A plain window is made active first. Without it the last comparison would hold even if
        // the button did nothing, since the letter would simply have stayed in front.
        auto* other = main.mdiArea()->addSubWindow(new QWidget);
        other->show();
        main.mdiArea()->setActiveSubWindow(other);
        QPushButton* button = main.pane()->button(QStringLiteral("Command1"));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(windows<OutstandingBill>(main), 1);
        QCOMPARE(main.mdiArea()->activeSubWindow(), letter);
        QCOMPARE(script.shown().size(), 0);
    }

    void registerDialogs_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("survey registers") << Cmd::SurveyRegisters << QStringLiteral("Survey Register");
        // The leading blank belongs to the title, because QTEST compares the strings exactly.
        QTest::newRow("register print") << Cmd::RegisterPrint << QStringLiteral(" Register Print");
    }
    void registerDialogs()
    {
        QFETCH(int, command);
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        bool seen = false;
        QString shownTitle;
        // Must be set up before the command runs: a modal dialog keeps execute() from returning
        // until it is closed, so the title has to be read while it is open.
        test::whenModalShown<QDialog>(&main, seen, [&](QDialog& dialog) { shownTitle = dialog.windowTitle(); });
        main.dispatcher().execute(command);
        // Checked before the title, so that a dialog that did not open is reported as such and not
        // as an empty title.
        QVERIFY(seen);
        QTEST(shownTitle, "title");
    }

    // The submission window, once, from the ribbon, the pane and the motor preview.
    void oneSubmissionWindow()
    {
        // Three routes to one window are tried in turn: the dispatcher opens it, then the pane and
        // the preview have to find the one already open.
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        main.dispatcher().execute(Cmd::ReportSubmission);
        QCOMPARE(windows<ReportSubmision>(main), 1);
        QMdiSubWindow* submission = main.mdiArea()->activeSubWindow();
        QCOMPARE(submission->widget()->windowTitle(), QStringLiteral("Report Submission Details"));
        auto* other = main.mdiArea()->addSubWindow(new QWidget);
        other->show();
        main.mdiArea()->setActiveSubWindow(other);
        QTest::mouseClick(main.pane()->button(QStringLiteral("PushButton3")), Qt::LeftButton);
        QCOMPARE(main.mdiArea()->activeSubWindow(), submission);
        // The other window is brought forward again, so that the preview's command has to activate
        // the submission window itself.
        main.mdiArea()->setActiveSubWindow(other);
        PrintPreviewMotor preview(&main);
        preview.execute(PreviewCmd::ReportSubmission);
        QCOMPARE(windows<ReportSubmision>(main), 1);
        QCOMPARE(main.mdiArea()->activeSubWindow(), submission);
        QCOMPARE(script.shown().size(), 0);
    }

    // A window in the main window closed by its own button takes its frame with it.
    void ownCloseLeavesNoFrame_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("receipts") << Cmd::ReceiptForm;
        QTest::newRow("report submission") << Cmd::ReportSubmission;
    }
    void ownCloseLeavesNoFrame()
    {
        QFETCH(int, command);
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        MainMenu main;
        main.show();
        main.finishLoad();
        main.dispatcher().execute(command);
        // Windows of all types are counted here, so the later count of zero also rules out an
        // empty frame left behind.
        QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
        QWidget* window = main.mdiArea()->activeSubWindow()->widget();
        auto* close = window->findChild<QPushButton*>(QStringLiteral("CmdClose"));
        QVERIFY(close);
        // A button on a tab page that is not current is not visible and can't be clicked. The tabs
        // are clicked from the first on until the button shows, which leaves its page current.
        if (!close->isVisible()) // on a page of its own
            if (auto* tabs = window->findChild<QTabWidget*>())
                for (int page = 0; page < tabs->count() && !close->isVisible(); ++page)
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                                      tabs->tabBar()->tabRect(page).center());
        QVERIFY(close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        // Waits with the event loop running, since the frame may go only after the click has been
        // handled.
        QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
        QCOMPARE(script.shown().size(), 0);
    }

    // A reminder due today: the pop-up counts it, a click on it opens the due reminders, and
    // the reminder closed there is no longer due.
    void popupClickShowsTheDueReminders()
    {
        test::TestProgramFolder folder;
        folder.installResources();
        MessageBoxScript script;
        folder.connect();
        // The rows go in before the main window is built, because the pop-up is expected as soon
        // as its load has finished. The reminder takes today's date, so it is due on whatever day
        // the test runs.
        DbCon().execute(QStringLiteral("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (7, 'New India')"));
        DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Reporttext, Companycode) VALUES (1, 'MF-1', 7)"));
        DbCon().execute(QStringLiteral("INSERT INTO Reminder (Transactionno, Reminderdate, Subject, IsClose) VALUES (1, ?, 'Call', 0)"),
                        {QDate::currentDate().toString(Qt::ISODate)});
        MainMenu main;
        main.resize(1360, 900); // room to place the window in
        main.show();
        main.finishLoad();
        PopupControl* popup = main.popupControl();
        QVERIFY(popup->isShowing());
        // The count is the last item of the pop-up; the first is its close mark, clicked at the
        // end.
        const PopupControl::Item& count = popup->items().last();
        QCOMPARE(count.text, QStringLiteral("1 Unread Messages Wait For You. "));
        QTest::mouseClick(popup, Qt::LeftButton, {}, count.rect.topLeft() + QPoint(10, 5));
        QCOMPARE(windows<ShowReminder>(main), 1);
        auto* due = qobject_cast<ShowReminder*>(main.mdiArea()->activeSubWindow()->widget());
        QVERIFY(due);
        // Two rows are the heading and the one reminder. Once that is closed, one row is left.
        QCOMPARE(due->fg()->rows(), 2);
        // Placed at the area's width / 1.7 and height / 2.2, centred when activated again, and
        // always whole inside the area.
        QMdiSubWindow* frame = main.mdiArea()->activeSubWindow();
        const QSize client = main.mdiArea()->viewport()->size();
        // Centres the frame on a fraction of the area, then holds it inside. In an area 1000 wide,
        // across 1.7 gives 588: a frame 400 wide starts at 388, while one 900 wide would start at
        // 138 and is held at 100. The frame must not be larger than the area, as std::clamp needs
        // its upper bound no lower than zero.
        const auto placed = [&](double across, double down) {
            return QPoint(std::clamp(int(client.width() / across) - frame->width() / 2, 0, client.width() - frame->width()),
                          std::clamp(int(client.height() / down) - frame->height() / 2, 0, client.height() - frame->height()));
        };
        QTRY_COMPARE(frame->pos(), placed(1.7, 2.2));
        QVERIFY(QRect(QPoint(), client).contains(frame->geometry()));
        QMdiSubWindow* other = main.mdiArea()->addSubWindow(new QWidget);
        other->show();
        main.mdiArea()->setActiveSubWindow(other);
        main.mdiArea()->setActiveSubWindow(frame);
        QCOMPARE(frame->pos(), placed(2, 2));
        other->close();
        // The reminder's row is clicked first, so that the check box acts on that reminder.
        test_clickRow(*due);
        // The answer is given ahead of the click, because the question comes up while the click is
        // still being handled.
        script.answer(MsgResult::Yes);
        QTest::mouseClick(due->chIsClose(), Qt::LeftButton, {}, QPoint(6, due->chIsClose()->height() / 2));
        QCOMPARE(due->fg()->rows(), 1);
        // Asks the store as well as the grid, so a row that only vanished from view would not
        // pass.
        QCOMPARE(ReminderStore::due(QDate::currentDate()).rows.size(), 0);
        // Another click brings the same window forward; the close mark only closes the pop-up.
        QTest::mouseClick(popup, Qt::LeftButton, {}, count.rect.topLeft() + QPoint(10, 5));
        QCOMPARE(windows<ShowReminder>(main), 1);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->items().first().rect.topLeft() + QPoint(4, 4));
        QVERIFY(!popup->isShowing());
        QCOMPARE(windows<ShowReminder>(main), 1);
    }

private:
    // Clicks the first row below the heading. The cell is scrolled into view before its place is
    // taken, and the point is mapped from the grid to the viewport, which is the widget that
    // receives the click.
    static void test_clickRow(ShowReminder& due)
    {
        VeskGrid& grid = *due.fg();
        grid.showCell(1, 2);
        QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {},
                          grid.view()->viewport()->mapFrom(&grid, grid.cellRect(1, 2).center()));
    }
};

QTEST_MAIN(TestRegisterCommands)
#include "tst_registercommands.moc"
