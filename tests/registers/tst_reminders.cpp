/*
 * Drives the two reminder windows with simulated clicks and keys and checks what ends up in the
 * Reminder table and the lists. Tests of the writing window choose a report by double click, type
 * subject and text, save, and read the table back. Tests of the due list mostly insert rows
 * straight into the table and build the window afterwards. Each test opens its own RegisterFolder
 * before touching the database or a window, and message boxes are met by a script that has to
 * exist before the step that raises them.
 */
#include "DateTyping.h"
#include "ReceiptDriver.h"
#include "RegisterFixture.h"
#include "platform/db/Connection.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBoxScript.h"
#include "registers/Reminder.h"
#include "registers/ReminderStore.h"
#include "registers/ShowReminder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

using namespace vesk;

namespace {

// The reminders stored: report and subject, by id.
QStringList stored()
{
    // Each entry ends with the closed flag: "2 Done 1" is report 2, subject Done, closed.
    QStringList rows;
    QSqlQuery q = DbCon().query(QStringLiteral("SELECT Transactionno, Subject, IsClose FROM Reminder ORDER BY ReminderId"));
    while (q.next())
        rows << QStringLiteral("%1 %2 %3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return rows;
}

// Clicks the middle of the tab itself instead of setting the index, so the page changes the way it
// does for a user.
void showPage(QTabWidget& tabs, int index)
{
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The report list is on the first page, and choosing a report leaves that page, so it is brought
// back first. The row is looked up by the number in column 0; row 0 is the heading, hence the
// check for more than 0.
void chooseReport(Reminder& window, int transactionno)
{
    showPage(*window.C1Tab1(), 0);
    const int row = test::rowOf(*window.vfg(), 0, QString::number(transactionno));
    QVERIFY(row > 0);
    test::doubleClickAt(*window.vfg(), row, 1);
}

// Needs a report chosen beforehand, since saving without one stores nothing. The text is made from
// the subject: "First" gives "First text". The click on the viewport puts the cursor in the box
// before the keys are sent.
void writeReminder(Reminder& window, const QString& subject)
{
    test::typeInto(*window.Subject(), subject);
    QTest::mouseClick(window.ReminderText()->viewport(), Qt::LeftButton);
    QTest::keyClicks(window.ReminderText(), subject + QStringLiteral(" text"));
    QTest::mouseClick(window.CmdSave(), Qt::LeftButton);
}

// Stores an open reminder without going through a window. The offset counts days from today, so -7
// is a week ago. The report number is not checked here, which lets a test use one that has no
// report.
void addDue(int transactionno, const QString& subject, int dayOffset)
{
    DbCon().execute(QStringLiteral("INSERT INTO Reminder (Transactionno, Reminderdate, Subject, Remindertext, IsClose)"
                                   " VALUES (?, ?, ?, ?, 0)"),
                    {transactionno, QDate::currentDate().addDays(dayOffset).toString(Qt::ISODate), subject,
                     QString(subject + QStringLiteral(" text"))});
}

} // namespace

// Reminders written on reports, and the due ones shown and closed.
class TestReminders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saveTwiceChangesOneReminder()
    {
        test::RegisterFolder folder;
        Reminder window;
        window.show();
        QTest::mouseClick(window.CmdSave(), Qt::LeftButton); // no report chosen: nothing
        QCOMPARE(stored(), QStringList());
        chooseReport(window, 2);
        QCOMPARE(window.C1Tab1()->currentIndex(), 1);
        QCOMPARE(window.Insuconm()->text(), QStringLiteral("New India Assurance"));
        writeReminder(window, QStringLiteral("Follow up"));
        QCOMPARE(stored(), QStringList{"2 Follow up 0"});
        // One heading row and one reminder.
        QCOMPARE(window.fg()->rows(), 2);
        test::typeInto(*window.Subject(), QStringLiteral("Call insurer"));
        // Nothing was chosen or cleared since the first save, so this one must change the same
        // row; a second insert would give two entries.
        QTest::mouseClick(window.CmdSave(), Qt::LeftButton);
        QCOMPARE(stored(), QStringList{"2 Call insurer 0"});
    }

    // Tab in the reminder's text moves on to the next field; Ctrl+Tab types a tab.
    void tabLeavesTheReminderText()
    {
        test::RegisterFolder folder;
        Reminder window;
        window.show();
        // The focus checks below mean something only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        chooseReport(window, 2);
        test::typeInto(*window.Subject(), QStringLiteral("Bill"));
        QTest::mouseClick(window.ReminderText()->viewport(), Qt::LeftButton);
        QTest::keyClicks(window.ReminderText(), QStringLiteral("unpaid bill"));
        QTest::keyClick(window.ReminderText(), Qt::Key_Tab);
        QVERIFY(!window.ReminderText()->hasFocus());
        // The text is unchanged, so the Tab moved the focus and was not typed as well.
        QCOMPARE(window.ReminderText()->toPlainText(), QStringLiteral("unpaid bill"));

        QTest::mouseClick(window.ReminderText()->viewport(), Qt::LeftButton);
        // The click leaves the cursor wherever it hit the text; without this move the tab and
        // "now" could land inside "unpaid bill".
        window.ReminderText()->moveCursor(QTextCursor::End);
        QTest::keyClick(window.ReminderText(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClicks(window.ReminderText(), QStringLiteral("now"));
        QVERIFY(window.ReminderText()->hasFocus());
        QCOMPARE(window.ReminderText()->toPlainText(), QStringLiteral("unpaid bill\tnow"));
    }

    // The reminder date typed as a person types it is the date stored.
    void typedReminderDate_data() { test::typedDateRows(QDate::currentDate()); }
    // The messages column is the number of boxes the typed keys must raise. If there are some, the
    // date is typed a second time, and neither that nor saving may raise another, so the count is
    // the same at the end.
    void typedReminderDate()
    {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(int, messages);
        test::RegisterFolder folder;
        MessageBoxScript script;
        Reminder window;
        window.show();
        chooseReport(window, 2);
        test::typeDate(*window.DTPicker1(), keys);
        QCOMPARE(script.shown().size(), messages);
        if (messages)
            test::typeDateAgain(*window.DTPicker1(), date);
        writeReminder(window, QStringLiteral("Dated"));
        // date() drops any time of day, so only the day is compared.
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT date(Reminderdate) FROM Reminder"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), date.toString(Qt::ISODate));
        QCOMPARE(script.shown().size(), messages);
    }

    void choosingAReportStartsItsOwnReminder()
    {
        test::RegisterFolder folder;
        Reminder window;
        window.show();
        chooseReport(window, 2);
        writeReminder(window, QStringLiteral("First"));
        // The reminder loaded from the list, then another report chosen: its own reminder.
        test::doubleClickAt(*window.fg(), 1, 1);
        QCOMPARE(window.Subject()->text(), QStringLiteral("First"));
        // Choosing a report must let go of the reminder just loaded. If it were kept, the next
        // save would overwrite First and leave a single row.
        chooseReport(window, 4);
        writeReminder(window, QStringLiteral("Second"));
        // The outer brackets keep the comma in the list from splitting the macro's arguments.
        QCOMPARE(stored(), (QStringList{"2 First 0", "4 Second 0"}));
    }

    void deleteAsksAndRemovesTheLoadedReminder()
    {
        test::RegisterFolder folder;
        MessageBoxScript script;
        Reminder window;
        window.show();
        chooseReport(window, 2);
        writeReminder(window, QStringLiteral("First"));
        chooseReport(window, 4);
        writeReminder(window, QStringLiteral("Second"));
        // New lets go of the loaded reminder, so the delete that follows has nothing to remove and
        // must not even ask.
        QTest::mouseClick(window.CmdNew(), Qt::LeftButton);
        QTest::mouseClick(window.CmdDelete(), Qt::LeftButton); // after New: nothing
        QCOMPARE(script.shown().size(), 0);
        test::doubleClickAt(*window.fg(), 1, 1);
        // The answer is given before the click because the question comes up while the click is
        // being handled.
        script.answer(MsgResult::Yes);
        QTest::mouseClick(window.CmdDelete(), Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Are you sure do you want to delete this Record ?"));
        QCOMPARE(stored(), QStringList{"4 Second 0"});
    }

    void closedReminderIsNotDue()
    {
        test::RegisterFolder folder;
        Reminder window;
        window.show();
        chooseReport(window, 2);
        // Clicks near the left edge at half height, where the box itself is drawn, not in the
        // middle of the label.
        QTest::mouseClick(window.Check1(), Qt::LeftButton, {}, QPoint(6, window.Check1()->height() / 2));
        writeReminder(window, QStringLiteral("Done"));
        QCOMPARE(stored(), QStringList{"2 Done 1"});
        QCOMPARE(ReminderStore::due(QDate::currentDate()).rows.size(), 0);
    }

    // The due column counts reminders without the heading row. Today and earlier days are due,
    // tomorrow is not, and a reminder whose report 99 does not exist is left out although its day
    // has come.
    void dueReminders_data()
    {
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("transactionno");
        QTest::addColumn<int>("due");
        QTest::newRow("today") << 0 << 2 << 1;
        QTest::newRow("last week") << -7 << 2 << 1;
        QTest::newRow("tomorrow") << 1 << 2 << 0;
        QTest::newRow("report deleted") << 0 << 99 << 0;
    }
    void dueReminders()
    {
        QFETCH(int, dayOffset);
        QFETCH(int, transactionno);
        test::RegisterFolder folder;
        addDue(transactionno, QStringLiteral("Due"), dayOffset);
        ShowReminder window;
        // The list is already filled by the constructor; the window is never shown.
        QTEST(window.fg()->rows() - 1, "due");
    }

    // The due reminders are found through the index on their day, not by reading every open one.
    void dueRemindersAreFoundThroughTheirDayIndex()
    {
        test::RegisterFolder folder;
        // Puts its own SELECT in front of the store's FROM and WHERE text, so the plan is that of
        // the condition the store supplies. The one bound value is today.
        QSqlQuery plan = DbCon().query(QStringLiteral("EXPLAIN QUERY PLAN SELECT count(*)") + ReminderStore::dueFromWhere(),
                                       {QDate::currentDate().toString(Qt::ISODate)});
        // Column 3 of SQLite's query plan holds the readable description of a step.
        QStringList steps;
        while (plan.next())
            steps << plan.value(3).toString();
        // Expects equality on IsClose followed by a range on an indexed expression. SQLite prints
        // "<?" for "<=" as well, so this does not contradict today being due.
        QVERIFY2(steps.join('\n').contains("Reminder USING INDEX Reminder_DueDay (IsClose=? AND <expr><?)"),
                 qPrintable(steps.join('\n')));
    }

    // Opened in the main window's area, the list shows every column whole.
    void theListShowsItsColumnsWhole()
    {
        test::RegisterFolder folder;
        addDue(2, QStringLiteral("A reminder with a subject"), 0);
        QMdiArea area;
        area.resize(1366, 700);
        area.show();
        // Created with new because the area takes over the sub-window and deletes it along with
        // itself.
        auto* window = new ShowReminder;
        area.addSubWindow(window)->show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        VeskGrid* grid = window->fg();
        QVERIFY2(grid->width() >= grid->wholeWidth(),
                 qPrintable(QStringLiteral("%1 of %2").arg(grid->width()).arg(grid->wholeWidth())));
    }

    void theWindowOpensWholeInsideTheWorkArea_data()
    {
        QTest::addColumn<QSize>("area");
        // The work area beside the docked pane of a 1024x768 and of a 1366x768 screen.
        QTest::newRow("1024x768") << QSize(820, 560);
        QTest::newRow("1366x768") << QSize(1160, 560);
    }
    void theWindowOpensWholeInsideTheWorkArea()
    {
        QFETCH(QSize, area);
        test::RegisterFolder folder;
        addDue(2, QStringLiteral("A reminder with a subject"), 0);
        QMdiArea mdi;
        mdi.resize(area);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        auto* window = new ShowReminder;
        QMdiSubWindow* frame = mdi.addSubWindow(window);
        frame->show();
        // Sub-windows are placed relative to the viewport, so the frame's geometry can be compared
        // with this rectangle directly.
        const QRect client = mdi.viewport()->rect();
        // Keeps trying for a while, since the frame may reach its final place only after events
        // have run.
        QTRY_VERIFY2(client.contains(frame->geometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                    .arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height())
                                    .arg(client.width()).arg(client.height())));
        QTest::qWait(50); // the placing after the first show has run
        // Checked again because a frame that fitted at first could still be moved or resized out
        // of the area by that later placing.
        QVERIFY(client.contains(frame->geometry()));
    }

    void showAndCloseADueReminder()
    {
        test::RegisterFolder folder;
        MessageBoxScript script;
        addDue(2, QStringLiteral("First"), 0);
        addDue(2, QStringLiteral("Second"), -1);
        ShowReminder window;
        window.show();
        QCOMPARE(window.fg()->rows(), 3);
        // Column 4 holds the reminder's id. The second insert into a new folder gets 2, so the row
        // is found whatever order the list is sorted in.
        const int second = test::rowOf(*window.fg(), 4, QStringLiteral("2"));
        test::doubleClickAt(*window.fg(), second, 2);
        QCOMPARE(window.Subject()->text(), QStringLiteral("Second"));
        QCOMPARE(window.ReminderText()->toPlainText(), QStringLiteral("Second text"));

        // No: nothing changes and the box stays clear.
        script.answer(MsgResult::No);
        QTest::mouseClick(window.chIsClose(), Qt::LeftButton, {}, QPoint(6, window.chIsClose()->height() / 2));
        QVERIFY(!window.chIsClose()->isChecked());
        QCOMPARE(window.fg()->rows(), 3);
        script.answer(MsgResult::Yes);
        // The same click as before, now confirmed: the reminder leaves the list, the fields are
        // emptied, and the one with id 1 remains in row 1.
        QTest::mouseClick(window.chIsClose(), Qt::LeftButton, {}, QPoint(6, window.chIsClose()->height() / 2));
        QCOMPARE(window.fg()->rows(), 2);
        QCOMPARE(window.fg()->textMatrix(1, 4), QStringLiteral("1"));
        QVERIFY(window.Subject()->text().isEmpty());
        // Asks the store as well, so the row is known to be closed in the table and not just gone
        // from the grid.
        QCOMPARE(ReminderStore::due(QDate::currentDate()).rows.size(), 1);
    }
};

QTEST_MAIN(TestReminders)
#include "tst_reminders.moc"
