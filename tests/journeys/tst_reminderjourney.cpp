/*
 * Walks reminders through several starts of the program: written on two reports, announced by a
 * pop-up, read, closed, and then no longer announced. A start is played by deleting the main
 * window and creating another in the same process, so only the database carries anything over. The
 * slots depend on their order, because the pop-up slots count the reminders written before them.
 * The Reminder window is modal, so its steps are registered first as a lambda and run while the
 * window is up; the slot then waits for a flag and checks the database.
 */
#include "JourneyChecks.h"
#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "PacedTyping.h"
#include "RegisterFixture.h"
#include "UserInput.h"
#include "app/CommandIds.h"
#include "platform/commandbars/PopupControl.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxKeys.h"
#include "platform/richtext/RichTextBox.h"
#include "registers/Reminder.h"
#include "registers/ShowReminder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

using namespace vesk;
using namespace vesk::test;

namespace {

// Subject and note are typed when the due reminder is written and compared again when Show
// Reminder displays it, so they are kept in one place.
const QString subject = QStringLiteral("Collect the repair bill");
const QString note = QStringLiteral("Ask the garage for the final bill and the photographs.");

// A day counted from today, which keeps "due" and "later" true whenever the test runs. With today
// as 5 March 2026, an offset of -1 gives "04/03/2026" with slashes and "04032026" without. The
// slashed form also serves as the text the date box is expected to show.
QString typedDay(int offset, bool slashes)
{
    return QDate::currentDate().addDays(offset).toString(slashes ? QStringLiteral("dd/MM/yyyy")
                                                                  : QStringLiteral("ddMMyyyy"));
}

} // namespace

// Reminders by key and mouse: one due and one for later written on saved reports in the
// Reminder window, the pop-up at the next start, the due one read in Show Reminder and
// closed with "Don't Show Next Time", and no pop-up the start after.
class TestReminderJourney : public QObject
{
    Q_OBJECT

    MainMenuFixture f;
    JourneyChecks m_checks;
    bool m_seen = false;

    // The main window closed and the program started again on the same database.
    void restart()
    {
        // Pointers into the old window, such as its pop-up or child windows, end here; callers
        // have to fetch them again from f.m_main after restart().
        delete f.m_main;
        f.m_main = new MainMenu;
        f.m_main->resize(1366, 768);
        f.m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.m_main));
        QTRY_VERIFY(f.m_main->isLoadFinished());
        f.m_main->activateWindow();
        // Keyboard input needs an active window, so the steps after a restart wait for the
        // activation and not just for the window to be shown.
        QVERIFY(QTest::qWaitForWindowActive(f.m_main));
    }

    // A report double-clicked on the first page, then the reminder typed on the second.
    void writeReminder(Reminder& w, const QString& report, const QString& date, const QString& about,
                       const QString& text)
    {
        clickTab(w.C1Tab1(), 0);
        const int row = w.vfg()->findRow(report, 1, 0);
        // Row 0 is the heading row, so a usable match lies above 0.
        QVERIFY2(row > 0, qPrintable(report));
        doubleClickCell(*w.vfg(), row, 1);
        QTRY_COMPARE(w.C1Tab1()->currentIndex(), 1);
        typeInto(w.DTPicker1(), date);
        // Tab leaves the date box, which ends the date's entry before the subject is typed.
        press(Qt::Key_Tab);
        typeInto(w.Subject(), about);
        typeInto(w.ReminderText(), text);
        click(w.CmdSave());
        m_checks.expectTrue(QStringLiteral("reminder on report %1 saved").arg(report), w.currentReminder() > 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        f.setUp();
        f.start();
        // The report rows are committed before the restart, so that the new main window starts on
        // a database that already holds them.
        Transaction tx;
        RegisterFolder::addRows();
        tx.commit();
        restart();
    }

    void cleanupTestCase() { f.tearDown(); }

    void remindersWritten()
    {
        QVERIFY(!f.m_main->popupControl()->isShowing());
        // Set up before the ribbon click further down, because a modal window holds the user
        // interface until it is closed. The steps must end with CmdClose for the slot to go on.
        whenModalShown<Reminder>(this, m_seen, [this](Reminder& w) {
            m_checks.expectFits(w);
            // Yesterday makes this reminder due, while the one below, three days ahead, is not.
            // The two dates also cover both ways of typing, and both must be shown with slashes.
            writeReminder(w, QStringLiteral("2"), typedDay(-1, true), subject, note);
            m_checks.expect(QStringLiteral("due date typed with slashes"), w.DTPicker1()->text(), typedDay(-1, true));
            // New separates the two, so that the second is stored as a reminder of its own; the
            // list and the query below expect two.
            click(w.CmdNew());
            writeReminder(w, QStringLiteral("4"), typedDay(3, false), QStringLiteral("Call the insured"),
                          QStringLiteral("Later."));
            m_checks.expect(QStringLiteral("later date typed without slashes"), w.DTPicker1()->text(),
                            typedDay(3, true));
            m_checks.expect(QStringLiteral("reminders listed"), QString::number(w.fg()->rows() - 1),
                            QStringLiteral("2"));
            click(w.CmdClose());
        });
        clickRibbon(4, Cmd::Reminder);
        QTRY_VERIFY(m_seen);
        // The inner SELECT fixes the order in which group_concat joins the rows. With today as 5
        // March 2026 the result is "2:Collect the repair bill:2026-03-04|4:Call the
        // insured:2026-03-08".
        m_checks.expect(QStringLiteral("stored reminders"),
                        DbCon()
                            .scalar(QStringLiteral("SELECT group_concat(Transactionno || ':' || Subject || ':' || "
                                                   "date(Reminderdate), '|') FROM (SELECT * FROM Reminder ORDER BY "
                                                   "ReminderId)"))
                            .toString(),
                        QStringLiteral("2:%1:%2|4:Call the insured:%3")
                            .arg(subject, QDate::currentDate().addDays(-1).toString(Qt::ISODate),
                                 QDate::currentDate().addDays(3).toString(Qt::ISODate)));
        m_checks.stageDone(*f.m_script);
    }

    // The next start shows the pop-up; a click on its message opens Show Reminder with the
    // due reminder alone, whose text a double-click shows.
    void popupAtStart()
    {
        restart();
        PopupControl* popup = f.m_main->popupControl();
        QVERIFY(popup->isShowing());
        QVERIFY(!popup->items().isEmpty());
        // Two reminders are stored but one is due, hence the count of 1. The blank at the end
        // belongs to the compared text.
        m_checks.expect(QStringLiteral("pop-up count"), popup->items().constLast().text,
                        QStringLiteral("1 Unread Messages Wait For You. "));
        const QString prompt = QStringLiteral("Please Click This Message To Show Details ");
        // Stays empty when no item has exactly the prompt's text, and the check after the loop
        // then stops the slot before it clicks at a meaningless place.
        QRect message;
        for (const PopupControl::Item& item : popup->items())
            if (item.text == prompt)
                message = item.rect;
        QVERIFY2(!message.isEmpty(), qPrintable(prompt));
        click(popup, message.center());
        auto* shown = qobject_cast<ShowReminder*>(f.m_main->activeChild());
        QVERIFY2(shown, "no Show Reminder window");
        VeskGrid& due = *shown->fg();
        m_checks.expect(QStringLiteral("due reminders"), QString::number(due.rows() - 1), QStringLiteral("1"));
        const int row = due.findRow(QStringLiteral("2"), 1, 1);
        QVERIFY(row > 0);
        doubleClickCell(due, row, 2);
        m_checks.expect(QStringLiteral("subject shown"), shown->Subject()->text(), subject);
        m_checks.expect(QStringLiteral("text shown"), shown->ReminderText()->toPlainText(), note);

        // The answer is queued before the click, since the question is asked while the click is
        // being handled.
        f.m_script->answer(MsgResult::Yes);
        click(shown->chIsClose());
        m_checks.expect(QStringLiteral("due reminders after Don't Show Next Time"), QString::number(due.rows() - 1),
                        QStringLiteral("0"));
        m_checks.expect(QStringLiteral("stored closed"),
                        DbCon().scalar(QStringLiteral("SELECT IsClose FROM Reminder WHERE Transactionno = 2")).toString(),
                        QStringLiteral("1"));
        m_checks.stageDone(*f.m_script);
    }

    void noPopupOnceClosed()
    {
        restart();
        // The reminder for report 4 is still stored and not closed, but lies ahead, so it must not
        // raise the pop-up either.
        QVERIFY(!f.m_main->popupControl()->isShowing());
    }

    // Tab to Save and Enter stores the reminder, as a click does.
    void enterOnSaveStores()
    {
        whenModalShown<Reminder>(this, m_seen, [this](Reminder& w) {
            clickTab(w.C1Tab1(), 0);
            const int row = w.vfg()->findRow(QStringLiteral("4"), 1, 0);
            doubleClickCell(*w.vfg(), row, 1);
            typeInto(w.DTPicker1(), typedDay(5, false));
            press(Qt::Key_Tab);
            typeInto(w.Subject(), QStringLiteral("Enter on Save"));
            // The limit of 12 ends the loop when Tab does not lead to Save; the check below then
            // reports it instead of the test hanging.
            for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != w.CmdSave(); ++tabs)
                press(Qt::Key_Tab);
            m_checks.expectTrue(QStringLiteral("Tab reaches Save"), QApplication::focusWidget() == w.CmdSave());
            press(Qt::Key_Return);
            m_checks.expectTrue(QStringLiteral("saved by Enter"), w.currentReminder() > 0);
            click(w.CmdClose());
        });
        clickRibbon(4, Cmd::Reminder);
        QTRY_VERIFY(m_seen);
        // This subject is used nowhere else, so the earlier reminder on report 4 is not counted.
        m_checks.expect(QStringLiteral("stored by Enter"),
                        DbCon()
                            .scalar(QStringLiteral("SELECT COUNT(*) FROM Reminder WHERE Subject = 'Enter on Save' "
                                                   "AND Transactionno = 4"))
                            .toString(),
                        QStringLiteral("1"));
        m_checks.stageDone(*f.m_script);
    }

    // A date refused while the typist goes on into the subject: the message takes none of
    // the keys that meet it, none lands in the date box after it, and the refused date is
    // back in its box, selected.
    void aRefusedDateMetInABurstKeepsTheKeysOut()
    {
        // The results are copied out of the window while it is open and compared in the slot after
        // it has closed.
        QString date;
        QString selected;
        QString subjectTyped;
        QString text;
        bool dateFocused = false;
        bool refusalShown = false;
        whenModalShown<Reminder>(this, m_seen, [&](Reminder& w) {
            clickTab(w.C1Tab1(), 0);
            const int row = w.vfg()->findRow(QStringLiteral("2"), 1, 0);
            doubleClickCell(*w.vfg(), row, 1);
            // The digits are well formed, but February has no 31st day.
            typeInto(w.DTPicker1(), QStringLiteral("31022026"));
            // The pause is a static setting that would outlast this slot, so it is remembered here
            // and put back after the typing.
            const int pause = MessageBoxKeys::pause();
            MessageBoxKeys::setPause(600000); // longer than any machine's burst
            f.m_script.reset(); // the refusal is a real message box
            // The leading tab leaves the date box and so brings up the refusal in the middle of
            // the typing. The message is dismissed by mouse, because the keys are exactly what
            // must not reach it.
            typeAtPace(QStringLiteral("\tFollow up claim documents"), 15, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    refusalShown = true;
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                }
            });
            // A scripted answerer is needed again for the steps and slots that follow.
            f.m_script = std::make_unique<MessageBoxScript>();
            MessageBoxKeys::setPause(pause);
            QTRY_VERIFY(w.DTPicker1()->hasFocus());
            // Reached only after the wait above has succeeded, since a failed QTRY_VERIFY leaves
            // the lambda at once.
            dateFocused = true;
            date = w.DTPicker1()->text();
            selected = w.DTPicker1()->selectedText();
            // How many letters got in before the message depends on timing, so the check accepts a
            // beginning of the text, even an empty one: "Foll" passes, "Folup" does not.
            subjectTyped = w.Subject()->text();
            text = w.ReminderText()->toPlainText();
            click(w.CmdClose());
        });
        clickRibbon(4, Cmd::Reminder);
        QTRY_VERIFY(m_seen);
        QVERIFY(refusalShown);
        QVERIFY(dateFocused);
        QCOMPARE(date, QStringLiteral("31022026"));
        QCOMPARE(selected, date);
        // Keys typed before the message showed went where the typist was going.
        QVERIFY2(QStringLiteral("Follow up claim documents").startsWith(subjectTyped), qPrintable(subjectTyped));
        // Nothing may have run on into the reminder's text box either.
        QCOMPARE(text, QString());
    }
};

QTEST_MAIN(TestReminderJourney)
#include "tst_reminderjourney.moc"
