/*
 * Tests the field settings window against a small SpotFinalMaster table that is emptied and
 * refilled before each test. The tests change cells through the grid calls and signals, or in one
 * case by real keystrokes, then call Save_data() and read the table back with SQL, so what counts
 * is what reached the database. Which rows a save covers depends on the current tab, so tests
 * about the second grid switch the tab first. Rows are addressed by IDno and looked up in the grid
 * each time, because category heading rows shift the positions.
 */
#include "PacedTyping.h"
#include "TestProgramFolder.h"
#include "VeskAsserts.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "settings/spotFinalseating.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace vesk;

// The first-page field settings over a small fixture: two page SF1 rows (one hidden) shared
// by both tabs, one row of the final and one of the spot page.
class TestFirstPageSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    // Declared after the folder, so it would also be destroyed before it; cleanup() keeps the same
    // order by hand.
    std::unique_ptr<spotFinalseating> m_window;

    // RightFirstColum starts as an empty text, so a default text found there later was put there
    // by a save. FieldNameS is made from the id, so id 21 gets "F21" and the rows stay distinct.
    static void addRow(int id, const char* page, int catId, int srno, const char* cat, const char* left,
                       bool hide)
    {
        DbCon().execute(
            QStringLiteral("INSERT INTO SpotFinalMaster (IDno, PgNo, CatogaryId, Srno, Catogary, LeftColum, "
                           "RightFirstColum, FieldNameS, Ishide) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?)"),
            {id, QString::fromLatin1(page), catId, srno, QString::fromLatin1(cat), QString::fromLatin1(left),
             QStringLiteral("F%1").arg(id), hide});
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text, and only the
    // id is bound. The result is compared as text, which is why the tests expect Ishide as "0" or
    // "1".
    static QString stored(int id, const char* field)
    {
        return DbCon()
            .scalar(QStringLiteral("SELECT %1 FROM SpotFinalMaster WHERE IDno = ?").arg(QLatin1String(field)),
                    {id})
            .toString();
    }
    // Gives -1 for an id the grid does not list, and the tests use that to show that a row belongs
    // to the other page. The search starts at 1 because row 0 holds the column titles, and it
    // skips the category headings.
    static int gridRow(VeskGrid* grid, int id)
    {
        for (int r = 1; r < grid->rows(); ++r)
            if (!grid->isHeadingRow(r) && grid->textMatrix(r, spotFinalseating::IdCol).toInt() == id)
                return r;
        return -1;
    }
    // An edit of a cell as the grid's editor ends it.
    static void editCell(VeskGrid* grid, int id, int col, const QString& text)
    {
        const int row = gridRow(grid, id);
        // The text has to be in the cell before afterEdit goes out, since a listener that reads
        // the cell on the signal would otherwise find the old value.
        grid->setTextMatrix(row, col, text);
        Q_EMIT grid->afterEdit(row, col, GridEditEnd::Enter);
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        // Clears whatever the table already holds, because the tests count on exact row numbers
        // and on these four ids alone.
        DbCon().execute(QStringLiteral("DELETE FROM SpotFinalMaster"));
        addRow(11, "SF1", 1, 1, "Policy Particulars", "Policy No.", false);
        addRow(12, "SF1", 1, 2, "Policy Particulars", "Cover Note", true);
        addRow(21, "FP2", 2, 1, "Final Details", "Bill No.", false);
        addRow(31, "SP2", 2, 1, "Spot Details", "Spot Place", false);
        // Built last: the listing test reads the grids with no reload in between, so the rows must
        // be in the table by now.
        m_window = std::make_unique<spotFinalseating>();
    }
    void cleanup()
    {
        // The window goes first, while the folder and the connection made through it still exist.
        m_window.reset();
        m_folder.reset();
    }

    void listsEachTabsRowsUnderCategoryHeadings()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Spot Final Fields Setting"));
        QCOMPARE(m_window->tabs()->tabText(0), QStringLiteral("Final"));
        // The expected order is: row 0 titles, row 1 "Policy Particulars", rows 2 and 3 the ids 11
        // and 12, row 4 "Final Details", row 5 the id 21. That makes six.
        VeskGrid* fg = m_window->fg();
        // heading row, 2 heading rows + 3 rows
        QCOMPARE(fg->rows(), 6);
        QVERIFY(fg->isHeadingRow(1));
        QCOMPARE(fg->textMatrix(1, spotFinalseating::CatogaryCol), QStringLiteral("Policy Particulars"));
        QCOMPARE(fg->textMatrix(2, spotFinalseating::LeftCol), QStringLiteral("Policy No."));
        QVERIFY(fg->isChecked(gridRow(fg, 12), spotFinalseating::HideCol)); // hidden rows are listed, ticked
        QVERIFY(fg->isHeadingRow(4));
        QCOMPARE(fg->textMatrix(4, spotFinalseating::CatogaryCol), QStringLiteral("Final Details"));
        // Id 31 sits on page SP2, so it must be missing here and present in the other grid; id 21
        // is checked the other way round below.
        QCOMPARE(gridRow(fg, 31), -1);
        QCOMPARE(fg->textMatrix(0, spotFinalseating::HideCol), QStringLiteral("Show/Hide"));
        QCOMPARE(fg->textMatrix(0, spotFinalseating::DefaultCol), QStringLiteral("By Default value"));
        QVERIFY(fg->colHidden(spotFinalseating::IdCol));
        QCOMPARE(fg->rowHeight(2), 400);
        QVERIFY(gridRow(m_window->fg2(), 31) > 0);
        QCOMPARE(gridRow(m_window->fg2(), 21), -1);
        // Categories collapse.
        fg->setCollapsed(1, true);
        // The view does not count the title row, so its rows are one lower than the grid's.
        // Collapsing grid row 1 hides view row 1 (id 11), while view row 3, the next category
        // heading, must stay visible.
        QVERIFY(fg->isCollapsed(1));
        QVERIFY(fg->view()->isRowHidden(1)); // grid row 2 under the header row
        QVERIFY(!fg->view()->isRowHidden(3));
        fg->setCollapsed(1, false);
        QVERIFY(!fg->view()->isRowHidden(1));
    }

    void opensWithRoomForItsColumnsAndAnIcon()
    {
        // The window made by init() already exists at this point, so this test builds a second one
        // to see the icons.
        m_folder->installResources();
        QMdiArea area;
        area.resize(1400, 1000);
        auto* window = new spotFinalseating; // after the resources, for its icon
        // The subwindow takes over the window and the area owns the subwindow, so the plain new is
        // matched when the area goes out of scope.
        QMdiSubWindow* sub = area.addSubWindow(window);
        area.show();
        sub->show();
        // The layout must have run before widths and heights mean anything, hence the wait for
        // exposure.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QTableView* view = window->fg()->view();
        // Adds up the visible columns only. If the viewport is at least that wide, no column has
        // to be scrolled to; the hidden id column must not count.
        int columns = 0;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                columns += view->columnWidth(c);
        QVERIFY2(view->viewport()->width() >= columns,
                 qPrintable(QStringLiteral("%1 < %2, hint %3").arg(view->viewport()->width()).arg(columns).arg(window->sizeHint().width())));
        // View row 1 is the first field row under a heading, so its height stands for an ordinary
        // line, and ten of them have to fit.
        QVERIFY(view->viewport()->height() >= 10 * view->rowHeight(1));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(!sub->windowIcon().isNull());
    }

    void editingCannotStartOnAHeadingRow()
    {
        VeskGrid* fg = m_window->fg();
        bool cancel = false;
        Q_EMIT fg->beforeEdit(1, spotFinalseating::LeftCol, &cancel);
        QVERIFY(cancel);
        // Reset by hand, because the answer comes back through the pointer and a handler that
        // allows the edit may leave the flag untouched.
        cancel = false;
        Q_EMIT fg->beforeEdit(2, spotFinalseating::LeftCol, &cancel);
        QVERIFY(!cancel);
    }

    void hiddenRowShownAgainAndRelabelledFromFinal()
    {
        VeskGrid* fg = m_window->fg();
        const int row = gridRow(fg, 12);
        // Id 12 starts hidden, so its tick is set. Clearing it and then sending afterEdit with
        // Toggle does for a tick what editCell() does for a text.
        fg->setChecked(row, spotFinalseating::HideCol, false);
        Q_EMIT fg->afterEdit(row, spotFinalseating::HideCol, GridEditEnd::Toggle);
        editCell(fg, 21, spotFinalseating::LeftCol, QStringLiteral("Repairer Bill No."));
        editCell(fg, 21, spotFinalseating::DefaultCol, QStringLiteral("NIL"));
        // No tab has been chosen, so the save works on the one the window opened with.
        m_window->Save_data();
        QCOMPARE(stored(12, "Ishide"), QStringLiteral("0"));
        QCOMPARE(stored(21, "LeftColum"), QStringLiteral("Repairer Bill No."));
        QCOMPARE(stored(21, "RightFirstColum"), QStringLiteral("NIL"));
    }

    void sharedRowEditedOnOneTabIsWhatTheOtherSaves()
    {
        editCell(m_window->fg(), 11, spotFinalseating::LeftCol, QStringLiteral("Policy Number"));
        // The Spot tab shows the edit at once ...
        VeskGrid* fg2 = m_window->fg2();
        // Id 11 belongs to page SF1 and is listed in both grids, so the edit made in one has to be
        // copied to the other before any save.
        QCOMPARE(fg2->textMatrix(gridRow(fg2, 11), spotFinalseating::LeftCol),
                 QStringLiteral("Policy Number"));
        // ... and saving it there writes the new label, not a stale copy.
        m_window->tabs()->setCurrentIndex(1);
        m_window->Save_data();
        QCOMPARE(stored(11, "LeftColum"), QStringLiteral("Policy Number"));
        // Saving again from the first tab shows that neither grid puts the old "Policy No." back
        // over the new label.
        m_window->tabs()->setCurrentIndex(0);
        m_window->Save_data();
        QCOMPARE(stored(11, "LeftColum"), QStringLiteral("Policy Number"));
    }

    void savingTheSpotTabWritesOnlyItsRows()
    {
        // This edit stays pending in the grid of the other tab; the save below must leave id 21 at
        // "Bill No.".
        editCell(m_window->fg(), 21, spotFinalseating::LeftCol, QStringLiteral("Not saved"));
        editCell(m_window->fg2(), 31, spotFinalseating::LeftCol, QStringLiteral("Place of Spot"));
        m_window->tabs()->setCurrentIndex(1);
        m_window->Save_data();
        QCOMPARE(stored(21, "LeftColum"), QStringLiteral("Bill No."));
        QCOMPARE(stored(31, "LeftColum"), QStringLiteral("Place of Spot"));
    }

    void aRowGoneSinceOpeningFailsTheWholeSave()
    {
        // Id 11 has a valid edit while id 21 vanishes from the table behind the window's back. If
        // the save kept the part it managed, id 11 would read "Changed"; the last check wants the
        // old "Policy No.", so the updates must stand or fall together.
        editCell(m_window->fg(), 11, spotFinalseating::LeftCol, QStringLiteral("Changed"));
        DbCon().execute(QStringLiteral("DELETE FROM SpotFinalMaster WHERE IDno = 21"));
        QVERIFY_VESK_ERROR(m_window->Save_data(), ErrNo::NoCurrentRecord);
        QCOMPARE(stored(11, "LeftColum"), QStringLiteral("Policy No."));
    }
    // Typed through by the keyboard alone: Tab runs along each line's tick, label and default
    // text and on to the next line, over the category headings; a key lands in the cell Tab
    // came to and nothing lands in the outline or grouping columns.
    void linesTypedAlongByTab()
    {
        m_window->show();
        // Keystrokes only arrive in an active window, so it is activated and waited for before the
        // grid gets the focus.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->fg()->setFocus(Qt::TabFocusReason);
        // The first blank ticks id 11, then its label and "P/" follow. The next blank unticks id
        // 12, which gets "Cover". Of the three tabs after that, one passes to its default text,
        // one to the tick of id 21 and one to its label, where "Bill Number" goes.
        test::typeAhead(QStringLiteral(" \tInsurance Policy No.\tP/\t \tCover\t\t\tBill Number\t"));
        // Polls, since the keys may still be under way when the call returns. The last text typed
        // is the one awaited, so the earlier cells have had their keys by then.
        QTRY_COMPARE(m_window->fg()->textMatrix(gridRow(m_window->fg(), 21), spotFinalseating::LeftCol),
                     QStringLiteral("Bill Number"));
        m_window->Save_data();
        // Id 11 began shown and id 12 hidden, so both ticks must have turned over, each by its own
        // blank.
        QCOMPARE(stored(11, "Ishide"), QStringLiteral("1"));
        QCOMPARE(stored(11, "LeftColum"), QStringLiteral("Insurance Policy No."));
        QCOMPARE(stored(11, "RightFirstColum"), QStringLiteral("P/"));
        QCOMPARE(stored(12, "Ishide"), QStringLiteral("0"));
        QCOMPARE(stored(12, "LeftColum"), QStringLiteral("Cover"));
        QCOMPARE(stored(21, "LeftColum"), QStringLiteral("Bill Number"));
    }
};

QTEST_MAIN(TestFirstPageSettings)
#include "tst_firstpagesettings.moc"
