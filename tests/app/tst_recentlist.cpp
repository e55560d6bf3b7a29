/*
 * Tests the list of recently used reports through a real MainMenu on a temporary program folder. A
 * test puts a report number in CurTransactionno and calls GetRecentdata(), which updates the
 * nine-entry grid fg1() and the file behind it; the pane's grid vfg() is filled from that file
 * when a window starts. Many tests therefore use some reports, drop the window and start a second
 * one to see the pane. Report windows are fakes that record what they were asked to load, and
 * messages are read back from a MessageBoxScript.
 */
#include "FakeReportWindow.h"
#include "GridTexts.h"
#include "ReportRows.h"
#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/OpenRepor.h"
#include "app/RecentList.h"
#include "app/RecentRule.h"
#include "app/ReportWindows.h"
#include "app/frmPane.h"
#include "common/AppState.h"
#include "platform/db/Connection.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QMdiArea>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace vesk;

namespace {

QStringList column0(const VeskGrid& grid)
{
    return gridColumn(grid, 0);
}

QStringList rowTexts(const VeskGrid& grid, int row)
{
    QStringList out;
    for (int c = 0; c < grid.cols(); ++c)
        out << grid.textMatrix(row, c);
    return out;
}

// Builds the expected first column of fg1(): the numbers given, then empty strings up to nine.
// listed({3, 1}) is "3", "1" and seven empty strings. The heading row has no place in it, so it
// matches what column0() returns for a ten-row grid.
QStringList listed(std::initializer_list<int> numbers)
{
    QStringList out;
    for (int n : numbers)
        out << (n ? QString::number(n) : QString());
    while (out.size() < 9)
        out << QString();
    return out;
}
} // namespace

class TestRecentList : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<MainMenu> m_main;

    // Call m_main.reset() before a second start() in the same test. The assignment builds the new
    // window before it destroys the old one, so without the reset both would exist for a while.
    void start()
    {
        m_main = std::make_unique<MainMenu>();
        m_main->show();
    }

    // Passes the numbers oldest first, so the last one ends up on top. GetRecentdata() takes its
    // report from the global CurTransactionno, not from an argument.
    void use(std::initializer_list<int> numbers)
    {
        for (int n : numbers) {
            CurTransactionno = n;
            m_main->GetRecentdata();
        }
    }

private Q_SLOTS:
    // Test mode points QStandardPaths at separate test locations, which keeps the user's own files
    // out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Runs before each test, and again for each data row, so no list file or deleted report
    // carries over. The folder and its connection come first because the fixture rows are written
    // to that database.
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->installResources();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        registerFakeWindows();
        Transaction fixture;
        // Odd numbers get code 1 and even numbers code 2. Later tests rely on this: report 2 opens
        // as a spot report, while 1 and 3 belong to the final reports.
        for (int n = 1; n <= 12; ++n)
            reportrows::addMotor(n, n % 2 ? 1 : 2);
        fixture.commit();
    }

    // Takes things down in the reverse order of their setup: the window goes while the message
    // script and the program folder it works with still exist.
    void cleanup()
    {
        m_main.reset();
        unregisterFakeWindows();
        m_script.reset();
        m_folder.reset();
    }

    void startsAsHeadingsAndNineEmptyEntries()
    {
        start();
        VeskGrid& fg1 = *m_main->fg1();
        // The window itself has been shown by start(), so this proves that the grid is hidden in
        // its own right.
        QVERIFY(!fg1.isVisible());
        QCOMPARE(fg1.rows(), 10);
        QCOMPARE(fg1.cols(), 7);
        QCOMPARE(rowTexts(fg1, 0), RecentList::headings());
        QCOMPARE(column0(fg1), listed({}));
        QVERIFY(m_script->shown().isEmpty());
    }

    void aUsedReportGoesOnTopWithItsCells()
    {
        start();
        use({3});
        QCOMPARE(rowTexts(*m_main->fg1(), 1),
                 QStringList({"3", "MF-3", "Motor Final Survey Report", "P/3", "C-3", "12/03/2024", "Insured 3"}));
        // A successful call resets the global to 0. Compare aMissingReportLeavesTheListAsItWas(),
        // where the number stays.
        QCOMPARE(CurTransactionno, 0);
        QVERIFY(QFile::exists(RecentList::filePath()));
    }

    void orderAndLimit_data()
    {
        QTest::addColumn<QList<int>>("used");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("newest first") << QList<int>{1, 2, 3} << listed({3, 2, 1});
        QTest::newRow("saved twice sits once at the top") << QList<int>{1, 2, 1} << listed({1, 2});
        QTest::newRow("used again from the middle") << QList<int>{1, 2, 3, 4, 2} << listed({2, 4, 3, 1});
        QTest::newRow("the tenth drops the ninth")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << listed({10, 9, 8, 7, 6, 5, 4, 3, 2});
        // Report 5 leaves its old place before it goes on top, so the list still has nine entries
        // and report 1 at the bottom is not pushed out.
        QTest::newRow("full list, one used again")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 5} << listed({5, 9, 8, 7, 6, 4, 3, 2, 1});
    }

    void orderAndLimit()
    {
        QFETCH(QList<int>, used);
        QFETCH(QStringList, expected);
        start();
        for (int n : used)
            use({n});
        QCOMPARE(m_main->fg1()->rows(), 10);
        QCOMPARE(column0(*m_main->fg1()), expected);
    }

    // Report 999 is not among the twelve fixture reports. The list must stay as it is and
    // CurTransactionno must keep 999, so a caller can tell this from success. A number of 0 adds
    // nothing either.
    void aMissingReportLeavesTheListAsItWas()
    {
        start();
        use({1});
        CurTransactionno = 999;
        m_main->GetRecentdata();
        QCOMPARE(column0(*m_main->fg1()), listed({1}));
        QCOMPARE(CurTransactionno, 999);
        CurTransactionno = 0;
        m_main->GetRecentdata();
        QCOMPARE(column0(*m_main->fg1()), listed({1}));
    }

    // The type text is still filled in for this report, while the fields left empty must give
    // empty strings and not shift the cells after them.
    void emptyFieldsGiveEmptyCells()
    {
        reportrows::Report r;
        r.transactionno = 40;
        r.reportDate.clear();
        r.reporttext = "MF-40";
        reportrows::add(r);
        start();
        use({40});
        QCOMPARE(rowTexts(*m_main->fg1(), 1),
                 QStringList({"40", "MF-40", "Motor Final Survey Report", "", "", "", ""}));
    }

    // Row 2 holds report 7, between 9 and 4. Comparing all its cells shows that the file carries
    // the full entry and not just the number. The pane of the second window lists the same three
    // reports without the empty entries that fill up fg1().
    void theFileCarriesTheListToTheNextStart()
    {
        start();
        use({4, 7, 9});
        const QStringList before = rowTexts(*m_main->fg1(), 2);
        m_main->close();
        m_main.reset();
        start();
        QCOMPARE(column0(*m_main->fg1()), listed({9, 7, 4}));
        QCOMPARE(rowTexts(*m_main->fg1(), 2), before);
        QCOMPARE(column0(*m_main->pane()->vfg()), QStringList({"9", "7", "4"}));
    }

    void aDamagedOrForeignFileGivesAnEmptyList_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a grid \xff");
        QTest::newRow("empty") << QByteArray();
        // A well-formed grid file with the wrong shape, 2 rows by 3 columns. It is written to a
        // temporary folder and passed on as bytes, because that folder is gone once this function
        // returns.
        GridFileData foreign;
        foreign.rows = 2;
        foreign.cols = 3;
        foreign.fixedRows = 1;
        foreign.texts = {{"a", "b", "c"}, {"1", "2", "3"}};
        QTemporaryDir dir;
        const QString path = dir.filePath("g");
        writeGridFile(path, foreign);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QTest::newRow("another grid") << f.readAll();
        // This one has the right shape, 10 rows by 7 columns with one fixed row, but each heading
        // is "h". It can only be turned down by comparing the headings, so a check of the size
        // alone would let rows "x1" to "x9" into the list.
        GridFileData shaped;
        shaped.rows = 10;
        shaped.cols = 7;
        shaped.fixedRows = 1;
        shaped.fixedCols = 1;
        for (int r = 0; r < 10; ++r)
            shaped.texts << QStringList(7, r ? QString("x%1").arg(r) : QString("h"));
        writeGridFile(path, shaped);
        QFile g(path);
        g.open(QIODevice::ReadOnly);
        const QByteArray shapedBytes = g.readAll();
        QTest::newRow("same shape, other headings") << shapedBytes;
    }

    void aDamagedOrForeignFileGivesAnEmptyList()
    {
        QFETCH(QByteArray, content);
        // The file has to be in place before start(), since the list is read while the window
        // starts.
        QFile f(RecentList::filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        start();
        QCOMPARE(m_main->fg1()->rows(), 10);
        QCOMPARE(rowTexts(*m_main->fg1(), 0), RecentList::headings());
        QCOMPARE(column0(*m_main->fg1()), listed({}));
        QCOMPARE(m_main->pane()->vfg()->rows(), 1); // its headings, no empty row
        QCOMPARE(m_main->pane()->vfg()->textMatrix(0, 0), QString("Trans. No."));
        QVERIFY(m_script->shown().isEmpty());
        // The next change writes a good file again.
        use({2});
        QVERIFY(RecentList::isRecentFile(RecentList::filePath()));
    }

    // The list the window keeps is first wanted well after the start: the report used then
    // still goes on top of the list the file held at the start, and the file keeps them all.
    void aReportUsedAfterTheLoadGoesOnTopOfTheStartsList()
    {
        start();
        use({4, 7, 9});
        m_main->close();
        m_main.reset();
        start();
        // Lets the event loop run until the delayed part of the start is over, so that the report
        // is used after it and not during it.
        QTRY_VERIFY(m_main->isLoadFinished());
        use({2});
        // Reads the file into a grid of its own, so the file and the window's list are checked
        // separately. setup() has to prepare the grid before load().
        VeskGrid saved;
        RecentList::setup(saved);
        QVERIFY(RecentList::load(saved, RecentList::filePath()));
        QCOMPARE(column0(saved), listed({2, 9, 7, 4}));
        QCOMPARE(column0(*m_main->fg1()), listed({2, 9, 7, 4}));
    }

    // The first call runs with reports in the register and must keep the file; only after
    // PolicyMaster has been emptied may the second call delete it. The window is dropped
    // beforehand, and the last start() shows that a missing file gives nine empty entries.
    void startUpForgetsTheListWhenNoReportIsLeft()
    {
        start();
        use({1, 2});
        m_main.reset();
        QVERIFY(QFile::exists(RecentList::filePath()));
        forgetRecentWhenNoReports();
        QVERIFY(QFile::exists(RecentList::filePath()));

        DbCon().execute("DELETE FROM PolicyMaster");
        forgetRecentWhenNoReports();
        QVERIFY(!QFile::exists(RecentList::filePath()));
        start();
        QCOMPARE(column0(*m_main->fg1()), listed({}));
    }

    void aPaneClickOpensTheReportAsItsKind()
    {
        start();
        use({1, 2, 3});
        m_main.reset();
        start();
        frmPane& pane = *m_main->pane();
        QCOMPARE(column0(*pane.vfg()), QStringList({"3", "2", "1"}));
        // Set to another value first, so that the 1 checked below must come from openRow().
        ReportTypeNo = 0;
        pane.openRow(2); // report 2, a spot report
        // The cast is not checked at run time; it relies on the report windows being the fakes
        // registered in init().
        auto* w = static_cast<FakeReportWindow*>(m_main->activeChild());
        QVERIFY(w);
        QCOMPARE(w->kind, QString("SPO"));
        QCOMPARE(w->loadedId, 2);
        QCOMPARE(ReportTypeNo, 1);
        QCOMPARE(CurTransactionno, 0);
        // The list moves on; the pane shows it as it was at start.
        QCOMPARE(column0(*m_main->fg1()), listed({2, 3, 1}));
        QCOMPARE(column0(*pane.vfg()), QStringList({"3", "2", "1"}));
        QVERIFY(m_script->shown().isEmpty());
    }

    // The Window tab's Recent Survey Reports puts the keyboard on the pane's list, and Enter on
    // a report reached by the arrows opens it, as a click does.
    void thePanesReportIsOpenedByTheKeys()
    {
        start();
        use({1, 2, 3});
        m_main.reset();
        start();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        // Puts the focus somewhere else first, so that finding it on the list afterwards is the
        // command's doing.
        m_main->mdiArea()->setFocus();
        m_main->dispatcher().execute(Cmd::RecentPane);
        VeskGrid& list = *m_main->pane()->vfg();
        QCOMPARE(QApplication::focusWidget(), list.view());
        QTest::keyClick(list.view(), Qt::Key_Down);
        QTest::keyClick(list.view(), Qt::Key_Down);
        // The number is read from whichever row the two key presses reached, so the test does not
        // depend on which row was current at first.
        const int number = list.textMatrix(list.row(), 0).toInt();
        QVERIFY(number > 0);
        QTest::keyClick(list.view(), Qt::Key_Return);
        auto* w = static_cast<FakeReportWindow*>(m_main->activeChild());
        QVERIFY(w);
        QCOMPARE(w->loadedId, number);
    }

    void thePaneListsTheReportsOnly_data()
    {
        QTest::addColumn<QList<int>>("used");
        QTest::newRow("no file") << QList<int>{};
        QTest::newRow("one report") << QList<int>{4};
        QTest::newRow("three reports") << QList<int>{1, 2, 3};
        // Eleven reports are used but the list keeps nine, so the pane should have 1 + 9 = 10
        // rows. With no report used it has the heading row alone.
        QTest::newRow("a full list") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    }
    void thePaneListsTheReportsOnly()
    {
        QFETCH(QList<int>, used);
        start();
        for (int n : used) {
            CurTransactionno = n;
            m_main->GetRecentdata();
        }
        m_main.reset();
        start();
        const VeskGrid& vfg = *m_main->pane()->vfg();
        QCOMPARE(vfg.rows(), 1 + std::min(int(used.size()), 9));
        for (int r = 1; r < vfg.rows(); ++r)
            QVERIFY(!vfg.textMatrix(r, 0).isEmpty());
    }

    void thePaneFitsItsWidthAndShowsItsTitleOnce()
    {
        start();
        // Two-digit numbers, so that the width check on "12" means something. Report 10 is used
        // last and therefore sits in row 1, where the details are read below.
        use({12, 11, 10});
        m_main.reset();
        start();
        m_main->resize(1024, 700);
        QDockWidget* dock = m_main->Pane1();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        // Lets pending layout and resize events run, as the widths measured below are only right
        // after them.
        QApplication::processEvents();
        QTableView* view = m_main->pane()->vfg()->view();
        QVERIFY(dock->width() <= 260);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        int shown = 0;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                shown += view->columnWidth(c);
        QVERIFY(shown <= view->viewport()->width());
        // The number column is not cut.
        const QFontMetrics metrics(view->font());
        QVERIFY(view->columnWidth(0) > metrics.horizontalAdvance(m_main->pane()->vfg()->textMatrix(0, 0)));
        QVERIFY(view->columnWidth(0) > metrics.horizontalAdvance(QStringLiteral("12")));
        // The title strip across the top, once; no other button repeats it.
        QStringList titled;
        // Object name and text are collected together, so a failure shows which button repeats the
        // title.
        for (const QAbstractButton* b : m_main->pane()->findChildren<QAbstractButton*>())
            if (b->text().contains(QStringLiteral("Recent Survey Reports")))
                titled << b->objectName() + QLatin1Char('=') + b->text();
        QCOMPARE(titled, QStringList{"PushButton1=My Recent Survey Reports"});
        auto* title = m_main->pane()->findChild<QPushButton*>(QStringLiteral("PushButton1"));
        QVERIFY(title->geometry().bottom() < m_main->pane()->vfg()->geometry().top());
        // What the hidden columns hold is in the row's tooltip.
        const QString details = RecentList::entryDetails(*m_main->pane()->vfg(), 1);
        QVERIFY(details.startsWith(QStringLiteral("Trans. no: 10\n")));
        QVERIFY(details.contains(QStringLiteral("Survey Type: ")));
        QVERIFY(RecentList::entryDetails(*m_main->pane()->vfg(), 0).isEmpty());
    }

    void clicksOnTheHeadingOrAnEmptyRowDoNothing()
    {
        start();
        use({1});
        m_main.reset();
        start();
        // With one report the pane has rows 0 and 1. Row 0 is the heading, and rows 2 and 50 lie
        // past the end, so openRow() has to check its argument at both ends.
        m_main->pane()->openRow(0);
        m_main->pane()->openRow(2);
        m_main->pane()->openRow(50);
        QVERIFY(m_main->mdiArea()->subWindowList().isEmpty());
        QVERIFY(m_script->shown().isEmpty());
    }

    void aDeletedReportIsDroppedWhenChosen()
    {
        start();
        use({1, 2, 3});
        m_main.reset();
        // Deleted between two windows, so the file still names report 2 and the second pane shows
        // it in row 2 of 3, 2, 1. The loss is only noticed when the row is opened.
        DbCon().execute("DELETE FROM PolicyMaster WHERE Transactionno = 2");
        start();
        m_main->pane()->openRow(2);
        QVERIFY(m_main->mdiArea()->subWindowList().isEmpty());
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, QString("Record not found in register!"));
        QCOMPARE(m_script->shown().first().title, QString("Error open"));
        QCOMPARE(m_script->shown().first().icon, MsgIcon::Exclamation);
        // The entry leaves both grids. The pane gets one row shorter, while fg1() is filled up
        // again to ten rows. The restart below shows that the shorter list was also saved.
        QCOMPARE(column0(*m_main->pane()->vfg()), QStringList({"3", "1"}));
        QCOMPARE(column0(*m_main->fg1()), listed({3, 1}));
        QCOMPARE(m_main->fg1()->rows(), 10);
        m_main.reset();
        start();
        QCOMPARE(column0(*m_main->fg1()), listed({3, 1}));
    }

    // There are two ways to have no window: the heading names a kind that has none, or the window
    // of a kind is taken away after the start.
    void aReportOfAKindWithoutWindowOpensNothingAndSaysWhy_data()
    {
        QTest::addColumn<QString>("headingKind");
        QTest::addColumn<bool>("unregister");
        QTest::newRow("heading of kind PRI") << "PRI" << false;
        QTest::newRow("kind whose window is missing") << "RIN" << true;
    }

    void aReportOfAKindWithoutWindowOpensNothingAndSaysWhy()
    {
        QFETCH(QString, headingKind);
        QFETCH(bool, unregister);
        // Adds a heading with code 40 that carries the kind under test, then moves report 5 to it.
        // This comes before use(), so the report enters the list with its new heading.
        DbCon().execute("INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto) VALUES (40, 'Odd', ?)", {headingKind});
        DbCon().execute("UPDATE PolicyMaster SET PolicyCode = 40 WHERE Transactionno = 5");
        start();
        use({5});
        m_main.reset();
        start(); // registers the report windows
        if (unregister)
            ReportWindows::unregisterKind(headingKind);
        ReportTypeNo = 0;
        m_main->pane()->openRow(1);
        QVERIFY(m_main->mdiArea()->subWindowList().isEmpty());
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().title, QString("Error open"));
        // Still the 0 set before the call: a failed opening must not leave the report type
        // changed.
        QCOMPARE(ReportTypeNo, 0);
        QCOMPARE(CurTransactionno, 0);
    }

    void thePanesOpenButtonDoesNotReorderTheList()
    {
        start();
        use({1, 3});
        ReportTypeNo = 0; // the final reports: 1, 3, 5, ...
        // click() does not return while the modal dialog is open, so the timer is set first and
        // fires inside the dialog's own event loop.
        QTimer::singleShot(0, [] {
            auto* w = qobject_cast<OpenRepor*>(QApplication::activeModalWidget());
            QVERIFY(w);
            w->Cmdopen_Click(); // nothing clicked: the first row, report 1
        });
        m_main->pane()->button("Open")->click();
        auto* opened = static_cast<FakeReportWindow*>(m_main->activeChild());
        QVERIFY(opened);
        QCOMPARE(opened->loadedId, 1);
        // Report 1 was opened but stays below 3. Opening from the pane's list differs: there the
        // report moves to the top, as aPaneClickOpensTheReportAsItsKind() shows.
        QCOMPARE(column0(*m_main->fg1()), listed({3, 1}));
    }

    void closeHidesThePane()
    {
        start();
        // Closing only hides the dock. The pane lives on, and its buttons can still be reached on
        // the last line.
        m_main->pane()->button("Close")->click();
        QVERIFY(!m_main->Pane1()->isVisible());
        QVERIFY(m_main->pane()->button("PushButton2")->isEnabled()); // the backup window is there
    }
};

QTEST_MAIN(TestRecentList)
#include "tst_recentlist.moc"
