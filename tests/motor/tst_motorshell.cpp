/*
 * Drives the main window through its command dispatcher and checks what the user would then see:
 * the active report window, its title, the Save tooltip, the help number and any message shown.
 * Each test starts the application on its own fixture and prepares special cases by SQL, such as a
 * ready-made report row, a missing heading or a database that refuses writes. Failures are
 * expected to end as one message, with the stored report and the typed text both kept.
 */
#include "MainMenuFixture.h"
#include "MotorFixture.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "common/AppState.h"
#include "motor/MotorReport.h"
#include "particulars/ParticularsGrid.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;

// The motor report window as the main window opens it: the ribbon's New commands, the
// opening of a saved report, the Save tooltip and the help topic of the active window.
class TestMotorShell : public QObject
{
    Q_OBJECT

    test::MainMenuFixture f;

    // Null when no child is active or the active one is of another class, so callers check it
    // before use.
    MotorReport* activeMotor() const { return qobject_cast<MotorReport*>(f.m_main->activeChild()); }
    static QString year() { return QString::number(QDate::currentDate().year()); }

private Q_SLOTS:
    // Points the standard paths at Qt's test locations, away from the user's own settings and
    // data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // The tooltip is given up to the slash; the test adds the current year, so "Save Final Report
    // MF-1/" becomes "Save Final Report MF-1/2026" in 2026.
    void newCommandsOpenTheMotorWindow_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("policyCode");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<int>("help");
        QTest::newRow("New Final") << Cmd::NewFinal << 1 << "Save Final Report MF-1/" << 111;
        QTest::newRow("New Spot") << Cmd::NewSpot << 2 << "Save Spot Report MS-1/" << 171;
    }

    void newCommandsOpenTheMotorWindow()
    {
        QFETCH(int, command);
        QFETCH(int, policyCode);
        QFETCH(QString, tooltip);
        QFETCH(int, help);
        f.start();
        f.m_main->dispatcher().execute(command);
        MotorReport* w = activeMotor();
        QVERIFY(w);
        QCOMPARE(w->policyCode(), policyCode);
        QCOMPARE(f.m_main->ControlSave()->tipText(), tooltip + year());
        QCOMPARE(f.m_main->helpContextNumber(MainMenu::HelpContextID), help);
        // No message may have come up while the window opened.
        QVERIFY(f.m_script->shown().isEmpty());
    }

    void saveTooltipFollowsTheActiveWindow()
    {
        f.start();
        f.m_main->dispatcher().execute(Cmd::NewFinal);
        // Kept now, because opening the second window makes that one active.
        QMdiSubWindow* final = f.m_main->mdiArea()->activeSubWindow();
        f.m_main->dispatcher().execute(Cmd::NewSpot);
        QCOMPARE(f.m_main->ControlSave()->tipText(), "Save Spot Report MS-1/" + year());
        f.m_main->mdiArea()->setActiveSubWindow(final);
        QCOMPARE(f.m_main->ControlSave()->tipText(), "Save Final Report MF-1/" + year());
        // The global follows the active window as well: 0 belongs to the final report brought back
        // to the front, where a spot report has 1.
        QCOMPARE(ReportTypeNo, 0);
    }

    void savedReportOpensAsItsKind()
    {
        f.start();
        // The row is written directly, so its numbers are fixed: 9 is the key it is opened by, 4
        // appears in the title, and the tooltip repeats the stored text whatever the current year
        // is.
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, Shiftto, PolicyCode) "
                        "VALUES (9, 4, 'MS-4/2026', 'SPO', 2)");
        ReportTypeNo = 1; // as the recent pane and Open Report leave it for a spot report
        f.m_main->Show_report(9);
        MotorReport* w = activeMotor();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Edit Spot Survey 4"));
        QCOMPARE(f.m_main->ControlSave()->tipText(), QString("Save Spot Report MS-4/2026"));
    }

    // Each row gives the SQL that stops writing, the start of the message for the user and the
    // database's own text for the log. Only the full disk row has a %1, which takes the current
    // page count.
    void failedSaveSaysInWordsWhatWasKept_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("logged");
        // Root, who runs the tests, writes to any file: the connection is held to reading instead.
        QTest::newRow("read-only database") << "PRAGMA query_only = 1"
                                            << "The database is read-only: the report was not saved; the saved "
                                               "report is unchanged."
                                            << "attempt to write a readonly database";
        // A full disk: the database may not grow by a page.
        QTest::newRow("full disk") << "PRAGMA max_page_count = %1"
                                   << "The disk is full: the report was not saved; the saved report is unchanged."
                                   << "database or disk is full";
    }

    void failedSaveSaysInWordsWhatWasKept()
    {
        QFETCH(QString, limit);
        QFETCH(QString, shown);
        QFETCH(QString, logged);
        test::ConfirmAnswer confirm;
        f.start();
        f.m_main->dispatcher().execute(Cmd::NewFinal);
        MotorReport* w = activeMotor();
        QVERIFY(w);
        w->fg()->setKey("Companycode", "3");
        w->fg()->setKey("Branchautocode", "7");
        w->fg()->setValue("INSURED", "Saved name");
        // This save must succeed before the limit is set, so that there is a stored report to stay
        // unchanged.
        f.m_main->dispatcher().execute(Cmd::Save);
        QVERIFY(f.m_script->shown().isEmpty());
        const qint32 tn = w->m_transactionno;
        const QString insured = "SELECT INSURED FROM PolicyMaster WHERE Transactionno = ?";
        QCOMPARE(DbCon().scalar(insured, {tn}).toString(), QString("Saved name"));

        // A change that needs room: a long memo.
        w->fg()->setValue("INSURED", "Changed name");
        // The 200,000 characters need several new pages. A short text could fit into pages the
        // file already has, and the full disk row would then save without an error.
        w->fg()->setRtf("Causeandnarure", "{\\rtf1\\ansi " + QString(200000, u'x') + "\\par}");
        // Counted right before the save: at 60 pages the limit becomes 60, and the file cannot
        // grow by one.
        DbCon().execute(limit.contains("%1") ? limit.arg(DbCon().scalar("PRAGMA page_count").toInt()) : limit);
        // Must be announced before the save. Qt Test also fails the test if the warning does not
        // come, so this checks the log text too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Database: error -2147467259: " + logged + " \\[SQL: "));
        f.m_main->dispatcher().execute(Cmd::Save);
        QCOMPARE(f.m_script->shown().size(), 1);
        const ShownMessage& m = f.m_script->shown().first();
        QCOMPARE(m.title, QString("VESK ERROR"));
        // Only the beginning is compared; more text may follow it.
        QVERIFY2(m.text.startsWith(shown), qPrintable(m.text));
        QCOMPARE(DbCon().scalar(insured, {tn}).toString(), QString("Saved name"));
        // The window keeps its number and the changed name, so the user's input is not lost with
        // the failed save.
        QCOMPARE(w->m_transactionno, tn);
        QCOMPARE(w->fg()->valueOf("INSURED"), QString("Changed name"));
    }

    void failedLoadIsShownByTheCommand()
    {
        f.start();
        // Takes away the heading of policy code 1, the one New Final uses, so opening that window
        // fails.
        DbCon().execute("DELETE FROM PolicyHeading WHERE PolicyCode = 1");
        f.m_main->dispatcher().execute(Cmd::NewFinal);
        // The failed window must not stay behind half loaded.
        QVERIFY(f.m_main->mdiArea()->subWindowList().isEmpty());
        QCOMPARE(f.m_script->shown().size(), 1);
        const ShownMessage& shown = f.m_script->shown().first();
        QCOMPARE(shown.title, QString("VESK ERROR"));
        // The space after the number makes the match exact: 12 would not pass for 123.
        QVERIFY(shown.text.startsWith(QString::number(ErrNo::NoCurrentRecord) + " "));
        // The spot heading is still there.
        f.m_main->dispatcher().execute(Cmd::NewSpot);
        QVERIFY(activeMotor());
    }
};

QTEST_MAIN(TestMotorShell)
#include "tst_motorshell.moc"
