/*
 * Drives a VeskGrid through its public calls and through simulated keys and mouse clicks, then
 * checks the grid's own answers against the Qt model and view beneath it. Grid rows count the
 * heading row as row 0 while the model holds it as its header, so grid row r is model and view row
 * r - 1 throughout. Sizes go in as twips and come out of the view as pixels, at 15 twips to a
 * pixel. Most tests take a grid from the fixture's makeGrid(), and cleanup() resets it afterwards,
 * so tests do not depend on their order.
 */
#include "GridFixture.h"
#include "PaintWatch.h"
#include "platform/core/VeskError.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace vesk;

// QObject has to stay the first base, as moc requires. The fixture brings the helpers used below:
// makeGrid(), lineEditor(), gridInWindow() and resetGrid().
class TestVeskGrid : public QObject, public test::GridFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and after each data row, even when a failed
    // QCOMPARE has returned early, so the reset belongs here and not at the end of the tests.
    void cleanup() { resetGrid(); }

    void shapeAndTexts()
    {
        VeskGrid& grid = makeGrid();
        QCOMPARE(grid.rows(), 6);
        QCOMPARE(grid.view()->model()->rowCount(), 5); // the heading row is the header
        QCOMPARE(grid.view()->model()->headerData(2, Qt::Horizontal).toString(), QString("H2"));
        grid.setTextMatrix(3, 1, "x");
        QCOMPARE(grid.textMatrix(3, 1), QString("x"));
        // Inserted at row 2, the new item pushes the "x" from row 3 to row 4; removing it below
        // brings the "x" back to row 3.
        grid.addItem("a\tb\tc", 2);
        QCOMPARE(grid.rows(), 7);
        QCOMPARE(grid.textMatrix(2, 2), QString("c"));
        QCOMPARE(grid.textMatrix(4, 1), QString("x"));
        grid.removeItem(2);
        QCOMPARE(grid.textMatrix(3, 1), QString("x"));
        grid.setRows(3);
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.textMatrix(9, 9), QString()); // outside reads empty
    }

    // A row written whole: its texts from the first column, the heading row as headings,
    // texts beyond the columns left out, and the view told of the cells that changed once.
    void rowTextsWrittenWhole()
    {
        VeskGrid& grid = makeGrid();
        // Written before the spy exists, so that the first column already holds its text and must
        // stay out of the reported range: the signal covers columns 1 to 2 of model row 1.
        grid.setTextMatrix(2, 0, "kept");
        QSignalSpy changed(grid.view()->model(), &QAbstractItemModel::dataChanged);
        grid.setRowTexts(2, {"kept", "b", "c"});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), grid.view()->model()->index(1, 1));
        QCOMPARE(changed.first().at(1).toModelIndex(), grid.view()->model()->index(1, 2));
        // The same texts again change no cell, so the count of signals stays at 1.
        grid.setRowTexts(2, {"kept", "b", "c"});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(grid.textMatrix(2, 1), QString("b"));
        QCOMPARE(grid.textMatrix(2, 3), QString());
        grid.setRowTexts(3, {"1", "2", "3", "4", "5", "6"});
        QCOMPARE(grid.textMatrix(3, 4), QString("5"));
        grid.setRowTexts(0, {"Name"});
        QCOMPARE(grid.view()->model()->headerData(0, Qt::Horizontal).toString(), QString("Name"));
        // A row outside the grid is ignored: it neither throws nor makes the grid grow.
        grid.setRowTexts(9, {"outside"});
        QCOMPARE(grid.rows(), 6);
    }

    void sizesInTwips()
    {
        VeskGrid& grid = makeGrid();
        // 1500 twips / 15 = 100 pixels. The grid keeps the twips it was given, so the width reads
        // back without rounding.
        grid.setColWidth(1, 1500);
        QCOMPARE(grid.colWidth(1), 1500);
        QCOMPARE(grid.view()->columnWidth(1), 100);
        // A width of 0 hides the column in the view, just as setColHidden() does for column 3.
        grid.setColWidth(2, 0);
        QVERIFY(grid.view()->isColumnHidden(2));
        grid.setColHidden(3, true);
        QVERIFY(grid.view()->isColumnHidden(3));
        grid.setRowHeight(2, 1800);
        QCOMPARE(grid.rowHeight(2), 1800);
        QCOMPARE(grid.view()->rowHeight(1), 120);
        // Unlike texts written outside the grid, a negative height or a row that does not exist is
        // an error.
        QVERIFY_THROWS_EXCEPTION(VeskError, grid.setRowHeight(2, -1));
        QVERIFY_THROWS_EXCEPTION(VeskError, grid.setRowHeight(99, 300));
        // The new row 1 pushes the tall row from 2 to 3, which is view row 2; 1800 / 15 = 120
        // pixels have to go with it in both places.
        grid.addItem("new", 1); // heights move with their rows
        QCOMPARE(grid.rowHeight(3), 1800);
        QCOMPARE(grid.view()->rowHeight(2), 120);
    }

    // Qt Test runs this first and then calls displayKeepsStoredText() once for each row, which
    // fetches the columns by these names.
    void displayKeepsStoredText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // The types travel as int to fit the "type" column and are cast back to GridDataType in
        // the test.
        const int text = int(GridDataType::Text), number = int(GridDataType::Number), date = int(GridDataType::Date),
                  tick = int(GridDataType::Boolean);
        QTest::newRow("mask, a whole number without its point") << number << "##.##" << "" << "1500" << "1500";
        QTest::newRow("mask with paise") << number << "##.##" << "" << "1500.5" << "1500.5";
        // The zeros of a mask are filled in, so "5" shows as "05.00", while the "#" places above
        // leave "1500.5" without a padded last digit.
        QTest::newRow("money") << number << "#00.00" << "" << "5" << "05.00";
        QTest::newRow("mask leaves words") << text << "#00.00" << "" << "nil" << "nil";
        // The stored ISO date is shown day first; the next row checks that a text already in that
        // form passes through unchanged.
        QTest::newRow("iso date") << date << "" << "" << "2026-03-05" << "05/03/2026";
        QTest::newRow("shown date") << date << "" << "" << "05/03/2026" << "05/03/2026";
        // The cell stores the key before the semicolon and shows the text after it: "2" shows as
        // "Labour".
        QTest::newRow("keyed list") << text << "" << "#1;Spares|#2;Labour" << "2" << "Labour";
        QTest::newRow("tick box") << tick << "" << "" << "True" << "";
    }
    void displayKeepsStoredText()
    {
        QFETCH(int, type);
        QFETCH(QString, format);
        QFETCH(QString, list);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Type, format and list change what is shown, never what is stored. displayText() and the
        // model's display data must agree, while textMatrix() still returns the text as it was
        // written.
        VeskGrid& grid = makeGrid();
        grid.setColDataType(1, GridDataType(type));
        grid.setColFormat(1, format);
        grid.setColComboList(1, list);
        grid.setTextMatrix(2, 1, stored);
        QCOMPARE(grid.displayText(2, 1), shown);
        QCOMPARE(grid.textMatrix(2, 1), stored);
        QCOMPARE(grid.view()->model()->index(1, 1).data().toString(), shown);
    }

    void cellProperties()
    {
        VeskGrid& grid = makeGrid();
        // The block runs from row 2, column 1 to row 3, column 4, both ends included. The checks
        // below read its two opposite corners and column 0 just outside it.
        grid.setCell(GridCellProp::ForeColor, 2, 1, 3, 4, QColor(255, 0, 0));
        grid.setCell(GridCellProp::FontBold, 2, 1, 3, 4, true);
        QCOMPARE(grid.cell(GridCellProp::ForeColor, 3, 4).value<QColor>(), QColor(255, 0, 0));
        QVERIFY(grid.cell(GridCellProp::FontBold, 2, 1).toBool());
        QVERIFY(!grid.cell(GridCellProp::FontBold, 2, 0).toBool());
        // Model row 1 is grid row 2, inside the block, so the bold property has to reach the view
        // through the font role.
        const QModelIndex index = grid.view()->model()->index(1, 2);
        QVERIFY(index.data(Qt::FontRole).value<QFont>().bold());
        grid.clearCellStyle(2, 1, 3, 4);
        QVERIFY(!grid.cell(GridCellProp::ForeColor, 3, 4).value<QColor>().isValid());
        // Data holds a value of the caller's beside the text, here a number that comes back as a
        // number.
        grid.setCell(GridCellProp::Data, 2, 2, QVariant(42));
        QCOMPARE(grid.cell(GridCellProp::Data, 2, 2).toInt(), 42);
    }

    void outlineHeadings()
    {
        // Seven rows are the heading row and six items, one for each entry of groups.
        VeskGrid& grid = makeGrid(7);
        const QStringList groups{"Policy", "Policy", "Vehicle", "Driver", "Vehicle", "Vehicle"};
        for (int r = 1; r <= 6; ++r) {
            grid.setTextMatrix(r, 1, groups.at(r - 1));
            grid.setTextMatrix(r, 2, QString("item %1").arg(r));
        }
        grid.setOutlineCol(0);
        // Runs are grouped in the order they stand, with no sorting. Four heading rows join the
        // six items and the grid's own heading: 1 + 6 + 4 = 11 rows. The first run then has its
        // heading in row 1 and its items in rows 2 and 3, and the next heading is row 4.
        grid.groupRuns(1, QColor(237, 239, 239));
        // Policy, Vehicle, Driver, Vehicle: four runs, the last two Vehicle runs apart
        QCOMPARE(grid.rows(), 11);
        QStringList headings;
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.isHeadingRow(r))
                headings.append(grid.textMatrix(r, 1));
        QCOMPARE(headings, (QStringList{"Policy", "Vehicle", "Driver", "Vehicle"}));
        QVERIFY(grid.isHeadingRow(1));
        QVERIFY(!grid.isHeadingRow(2));
        QVERIFY(grid.cell(GridCellProp::FontBold, 1, 1).toBool());
        QCOMPARE(grid.cell(GridCellProp::BackColor, 1, 3).value<QColor>(), QColor(237, 239, 239));
        // Model row 0 is the heading in grid row 1; it must refuse editing.
        QVERIFY(!(grid.view()->model()->flags(grid.view()->model()->index(0, 2)) & Qt::ItemIsEditable));

        grid.setCollapsed(1, true);
        QVERIFY(grid.view()->isRowHidden(1));  // rows 2 and 3 under the first heading
        QVERIFY(grid.view()->isRowHidden(2));
        QVERIFY(!grid.view()->isRowHidden(3)); // the next heading
        grid.setCollapsed(1, false);
        QVERIFY(!grid.view()->isRowHidden(1));

        // Taking the headings out restores the rows as they were before grouping, so "item 3" is
        // back in row 3.
        grid.removeHeadings();
        QCOMPARE(grid.rows(), 7);
        QCOMPARE(grid.textMatrix(3, 2), QString("item 3"));
    }

    void clickOnOutlineButtonCollapses()
    {
        VeskGrid& grid = makeGrid(4);
        grid.setTextMatrix(1, 1, "A");
        grid.setTextMatrix(2, 1, "A");
        grid.setTextMatrix(3, 1, "B");
        grid.setOutlineCol(0);
        grid.groupRuns(1);
        // Model row 0, column 0 is the first heading's cell in the outline column, where the
        // button is. The click goes to the viewport because visualRect() is given in its
        // coordinates.
        const QRect button = grid.view()->visualRect(grid.view()->model()->index(0, 0));
        QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, button.center());
        QVERIFY(grid.isCollapsed(1));
        QVERIFY(grid.view()->isRowHidden(1));
    }

    void findRow()
    {
        VeskGrid& grid = makeGrid();
        grid.setTextMatrix(0, 4, "Companycode"); // in the heading row only: not found
        grid.setTextMatrix(3, 4, "Companycode");
        grid.setTextMatrix(4, 4, "companycode");
        // The arguments after the text are the start row, the column, whether case counts and
        // whether the whole cell must match. A start of -1 searches from the top, still past the
        // heading row.
        QCOMPARE(grid.findRow("companycode", -1, 4, false), 3);
        QCOMPARE(grid.findRow("companycode", -1, 4, true), 4);
        QCOMPARE(grid.findRow("Company", -1, 4, true, false), 3);
        QCOMPARE(grid.findRow("Company", -1, 4, true, true), -1);
        // The start row itself is searched: beginning at 4 finds row 4.
        QCOMPARE(grid.findRow("companycode", 4, 4, false), 4);
    }

    void sortNumbersAndTexts()
    {
        VeskGrid& grid = makeGrid(5);
        const QStringList values{"10", "9", "100", "b"};
        // Column 2 records the original order, so that the second sort can be checked against it.
        for (int r = 1; r <= 4; ++r) {
            grid.setTextMatrix(r, 1, values.at(r - 1));
            grid.setTextMatrix(r, 2, QString::number(r));
        }
        grid.setRowHeight(3, 900); // the "100" row
        grid.setColDataType(1, GridDataType::Number);
        // As numbers the column sorts 0, 9, 10, 100; as texts "100" would come before "9". The
        // tall "100" row moves from 3 to 4, and its height of 900 / 15 = 60 pixels must follow it
        // to view row 3.
        grid.sort(1);
        QCOMPARE(grid.clip(1, 1, 4, 1), QString("b\n9\n10\n100")); // "b" reads as 0
        QCOMPARE(grid.rowHeight(4), 900);
        QCOMPARE(grid.view()->rowHeight(3), 60);
        grid.sort(2, Qt::DescendingOrder);
        QCOMPARE(grid.clip(1, 2, 4, 2), QString("4\n3\n2\n1"));
    }

    void clipAndPaste()
    {
        VeskGrid& grid = makeGrid();
        // Line ends of either kind are read, and the one at the end adds no further row. clip()
        // gives the block back with plain "\n" and none at the end.
        grid.setClip(2, 1, "a\tb\r\nc\td\r\n");
        QCOMPARE(grid.clip(2, 1, 3, 2), QString("a\tb\nc\td"));
        grid.setClip(5, 4, "x\ty\nz"); // what falls outside the grid is dropped
        QCOMPARE(grid.textMatrix(5, 4), QString("x"));
        grid.setCurrentCell(2, 1);
        // Model rows 1 to 2 are grid rows 2 to 3, the block filled above. The selection is made
        // after setCurrentCell(), which could otherwise replace it.
        grid.view()->selectionModel()->select(
            QItemSelection(grid.view()->model()->index(1, 1), grid.view()->model()->index(2, 2)),
            QItemSelectionModel::ClearAndSelect);
        grid.copyToClipboard();
        // The paste starts at the current cell and takes its size from the clipboard: rows 4 to 5,
        // columns 3 to 4, writing over the "x" left in the last cell.
        grid.setCurrentCell(4, 3);
        grid.pasteFromClipboard();
        QCOMPARE(grid.clip(4, 3, 5, 4), QString("a\tb\nc\td"));
    }

    void editingEvents()
    {
        VeskGrid& grid = makeGrid();
        QStringList events;
        // Editing is refused in all columns but 3 by setting the flag the grid passes in, so one
        // grid shows both outcomes.
        connect(&grid, &VeskGrid::beforeEdit, this, [&](int row, int col, bool* cancel) {
            events << QString("before %1,%2").arg(row).arg(col);
            *cancel = col != 3;
        });
        connect(&grid, &VeskGrid::afterEdit, this, [&](int row, int col, GridEditEnd how) {
            events << QString("after %1,%2 %3").arg(row).arg(col).arg(int(how));
        });
        grid.setCurrentCell(2, 2);
        QTest::keyClick(grid.view(), Qt::Key_X);
        QVERIFY(!grid.isEditing()); // refused before the editor opened
        QCOMPARE(grid.textMatrix(2, 2), QString());

        grid.setCurrentCell(2, 3);
        QTest::keyClick(grid.view(), Qt::Key_A); // typing opens the editor with the key
        QVERIFY(grid.isEditing());
        QTest::keyClick(lineEditor(), Qt::Key_B);
        QCOMPARE(grid.editText(), QString("ab"));
        QTest::keyClick(lineEditor(), Qt::Key_Return);
        // Closing the editor may need the event loop, so this waits instead of checking at once.
        QTRY_VERIFY(!grid.isEditing());
        QCOMPARE(grid.textMatrix(2, 3), QString("ab"));
        QCOMPARE(grid.lastEditEnd(), GridEditEnd::Enter);
        // The refused edit in column 2 leaves a "before" and no "after": an edit that never opened
        // does not report an end.
        QCOMPARE(events, (QStringList{"before 2,2", "before 2,3", QString("after 2,3 %1").arg(int(GridEditEnd::Enter))}));
        QCOMPARE(grid.row(), 2); // the grid itself does not move on
    }

    // Enter on a row of a list that takes no typing picks it as a double-click does; in an
    // editable grid it opens the cell's editor and picks nothing.
    void enterPicksTheRowOfAList_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("list") << false;
        QTest::newRow("editable grid") << true;
    }
    // Down first moves from row 2 to row 3, so the pick must name the row reached by key, "3,1",
    // and not the one set by code.
    void enterPicksTheRowOfAList()
    {
        QFETCH(bool, editable);
        VeskGrid& grid = makeGrid();
        grid.setEditable(editable);
        QStringList picked;
        connect(&grid, &VeskGrid::doubleClicked, this,
                [&](int row, int col) { picked << QString("%1,%2").arg(row).arg(col); });
        grid.setCurrentCell(2, 1);
        QTest::keyClick(grid.view(), Qt::Key_Down);
        QTest::keyClick(grid.view(), Qt::Key_Return);
        QCOMPARE(picked, editable ? QStringList() : QStringList{"3,1"});
        QCOMPARE(grid.isEditing(), editable);
    }

    // A cell typed into and committed leaves the scroll bars as they were: they are not painted anew.
    void anEditLeavesTheScrollBarsUnpainted()
    {
        VeskGrid& grid = makeGrid(60);
        grid.resize(300, 200); // narrower and shorter than the rows: both bars shown
        QScrollBar* bars[] = {grid.view()->horizontalScrollBar(), grid.view()->verticalScrollBar()};
        QTRY_VERIFY(bars[0]->isVisible() && bars[1]->isVisible());
        // Paints still pending from showing and resizing are let through before the watches exist,
        // so that they are not counted.
        QCoreApplication::processEvents();
        int paints = 0;
        PaintWatch horizontal(bars[0], [&] { ++paints; });
        PaintWatch vertical(bars[1], [&] { ++paints; });
        // Two rows, so that moving on to another cell after a commit is covered as well as the
        // edit itself.
        for (int row : {3, 4}) {
            grid.setCurrentCell(row, 2);
            QTest::keyClick(grid.view(), Qt::Key_7);
            QVERIFY(grid.isEditing());
            QTest::keyClick(lineEditor(), Qt::Key_Return);
            QTRY_VERIFY(!grid.isEditing());
            QCOMPARE(grid.textMatrix(row, 2), QString("7"));
        }
        // A repaint is delivered later through the event loop; without this wait a wrongly
        // requested one could arrive after the count was compared.
        QTest::qWait(50);
        QCOMPARE(paints, 0);
    }

    // A grid destroyed while a cell is being edited: the editor's focus and close events
    // reached the grid, and its signals the window, after the grid had stopped being one.
    void destroyedWhileEditing_data()
    {
        // The list given to the grid decides which editor opens, and the two editors send
        // different focus and close events.
        QTest::addColumn<QString>("list");
        QTest::newRow("line edit") << QString();
        QTest::newRow("drop-down") << QString("|#11;New India|#12;Oriental");
    }

    void destroyedWhileEditing()
    {
        QFETCH(QString, list);
        // The window outlives the grid and is the context of the connections, so they are still
        // live while the grid is being destroyed. With the grid as context they could fall silent
        // by themselves.
        auto window = std::make_unique<QWidget>();
        VeskGrid* grid = gridInWindow(*window, list);
        // An editor can take the keyboard focus only in an active window, and losing that focus is
        // part of what is tested.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        int reported = 0;
        const auto count = [&] { ++reported; };
        connect(grid, &VeskGrid::afterEdit, window.get(), count);
        connect(grid, &VeskGrid::changeEdit, window.get(), count);
        connect(grid, &VeskGrid::keyUpEdit, window.get(), count);
        grid->setCurrentCell(1, 1);
        grid->editCell();
        QVERIFY(grid->isEditing());
        QWidget* editor = grid->view()->indexWidget(grid->view()->currentIndex());
        QVERIFY(editor);
        editor->setFocus();
        // The typed key proves that the connections report at all; without it, the 0 after the
        // delete would mean nothing. The count is then cleared so that just the destruction is
        // measured.
        QTest::keyClick(editor, Qt::Key_A);
        QVERIFY(reported > 0);
        reported = 0;
        delete grid;
        QCOMPARE(reported, 0);
    }

    void tickBoxToggles()
    {
        VeskGrid& grid = makeGrid();
        grid.setColDataType(4, GridDataType::Boolean);
        int afterEdits = 0;
        connect(&grid, &VeskGrid::afterEdit, this, [&](int, int, GridEditEnd how) {
            // A failing QCOMPARE returns from this lambda only, before the count goes up, so the
            // test itself runs on and the failure is still recorded.
            QCOMPARE(how, GridEditEnd::Toggle);
            ++afterEdits;
        });
        grid.setTextMatrix(2, 4, "0");
        QVERIFY(!grid.isChecked(2, 4));
        const QRect rect = grid.view()->visualRect(grid.view()->model()->index(1, 4));
        // The click ticks the box and leaves its cell current, which is why Space can untick it
        // next. Both go straight into the cell as finished edits, with no editor opened.
        QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, rect.center());
        QVERIFY(grid.isChecked(2, 4));
        QTest::keyClick(grid.view(), Qt::Key_Space);
        QVERIFY(!grid.isChecked(2, 4));
        QCOMPARE(afterEdits, 2);
        QVERIFY(!grid.isEditing());
    }

    void refusedMoveStaysPut()
    {
        VeskGrid& grid = makeGrid();
        grid.setCurrentCell(2, 1);
        bool refuse = true;
        QStringList entered;
        // The handler reads refuse by reference, so the test can switch from refusing to allowing
        // without connecting again.
        connect(&grid, &VeskGrid::beforeRowColChange, this, [&](int, int, int, int, bool* cancel) { *cancel = refuse; });
        connect(&grid, &VeskGrid::cellEntered, this, [&](int r, int c) { entered << QString("%1,%2").arg(r).arg(c); });
        QTest::keyClick(grid.view(), Qt::Key_Down);
        // A move made by code asks the same question as one made by key. Both are refused, and
        // neither reports an entered cell: "3,1" comes from the later, allowed move.
        grid.setCurrentCell(4, 4);
        QCOMPARE(grid.row(), 2);
        refuse = false;
        QTest::keyClick(grid.view(), Qt::Key_Down);
        QCOMPARE(grid.row(), 3);
        QCOMPARE(entered, QStringList{"3,1"});
    }

    void refusedScrollStaysPut()
    {
        VeskGrid& grid = makeGrid(200);
        bool refuse = true;
        connect(&grid, &VeskGrid::beforeScroll, this, [&](int, int, bool* cancel) { *cancel = refuse; });
        // The refused scroll leaves the top at row 1, the first row below the heading; the same
        // call goes through once allowed.
        grid.setTopRow(100);
        QCOMPARE(grid.topRow(), 1);
        refuse = false;
        grid.setTopRow(100);
        QCOMPARE(grid.topRow(), 100);
    }

    // A list filled anew while the grid does not redraw tells its heading to measure itself
    // again only when a heading text differs from what it was.
    void headingsWrittenBackTheSameAreNotMeasuredAgain_data()
    {
        QTest::addColumn<QString>("heading");
        // How many times headerDataChanged is expected for the whole refill, clearing included.
        QTest::addColumn<int>("told");
        QTest::newRow("same") << "Insured" << 0;
        QTest::newRow("changed") << "Insurer" << 1;
    }

    void headingsWrittenBackTheSameAreNotMeasuredAgain()
    {
        QFETCH(QString, heading);
        QFETCH(int, told);
        VeskGrid grid;
        grid.setCols(3);
        grid.setRows(4);
        grid.setFixedRows(1);
        grid.setTextMatrix(0, 1, "Insured");
        grid.setTextMatrix(0, 2, "Date");
        // The spy starts after the first headings are written, so it sees the refill alone.
        QSignalSpy headings(grid.model(), &QAbstractItemModel::headerDataChanged);
        grid.setRedraw(false);
        grid.clear();
        grid.setTextMatrix(0, 1, heading);
        grid.setTextMatrix(0, 2, "Date");
        grid.setTextMatrix(1, 1, "Ram");
        // The count is read after redrawing is back on, so a notice held back until then is
        // included.
        grid.setRedraw(true);
        QCOMPARE(int(headings.size()), told);
        QCOMPARE(grid.textMatrix(0, 1), heading);
        QCOMPARE(grid.textMatrix(1, 1), QString("Ram"));
    }

    // A sheet made anew in place: no text, mark, height or hiding of the rows before is left,
    // the column widths stay, and heights set while the grid does not redraw are laid out
    // when it redraws again.
    void rowsMadeAnewWhileNotRedrawing_data()
    {
        // Both counts include the heading row, so 9 means eight rows of data.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("same count") << 6 << 6;
        QTest::newRow("more rows") << 4 << 9;
        QTest::newRow("fewer rows") << 9 << 3;
    }

    void rowsMadeAnewWhileNotRedrawing()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        VeskGrid& grid = makeGrid(before);
        // Everything a row can carry is set first: text, colour, height and hiding. Only the
        // column width and the headings may survive resetRows().
        grid.setColWidth(1, 1500);
        for (int r = 1; r < before; ++r)
            grid.setTextMatrix(r, 1, QString("old %1").arg(r));
        grid.setCell(GridCellProp::ForeColor, 1, 1, QColor(255, 0, 0));
        grid.setRowHeight(2, 1800);
        grid.setRowHidden(1, true);

        grid.setRedraw(false);
        grid.resetRows(after);
        // The range includes both ends, so after - 1 is the last row. At 600 / 15 = 40 pixels a
        // row, the new height also differs from the 1800 given to row 2 before.
        grid.setRowHeights(1, after - 1, 600);
        grid.setTextMatrix(1, 1, "new");
        grid.setRedraw(true);

        QCOMPARE(grid.rows(), after);
        QCOMPARE(grid.textMatrix(0, 1), QString("H1"));
        QCOMPARE(grid.textMatrix(1, 1), QString("new"));
        for (int r = 2; r < after; ++r)
            QCOMPARE(grid.textMatrix(r, 1), QString());
        QCOMPARE(grid.cell(GridCellProp::ForeColor, 1, 1).value<QColor>().isValid(), false);
        QVERIFY(!grid.rowHidden(1));
        QVERIFY(!grid.view()->isRowHidden(0));
        for (int r = 1; r < after; ++r) {
            QCOMPARE(grid.rowHeight(r), 600);
            QCOMPARE(grid.view()->rowHeight(r - 1), 40);
        }
        QCOMPARE(grid.view()->columnWidth(1), 100);
        // Checks positions as well as sizes: with 9 rows, the last one starts (9 - 2) * 40 = 280
        // pixels below row 1.
        QCOMPARE(grid.cellRect(after - 1, 1).top(), grid.cellRect(1, 1).top() + (after - 2) * 40);
        // Row after is one past the last row, so the range is refused. In the next call rows 1 and
        // 2 exist in all three cases, so the negative height alone is at fault.
        QVERIFY_THROWS_EXCEPTION(VeskError, grid.setRowHeights(1, after, 600));
        QVERIFY_THROWS_EXCEPTION(VeskError, grid.setRowHeights(1, 2, -1));
    }

    void cellGeometryForOverlays()
    {
        VeskGrid& grid = makeGrid();
        grid.setColWidth(0, 1500);
        grid.setColWidth(1, 3000);
        grid.setRowHeight(1, 450);
        grid.setRowHeight(2, 600);
        // Column 1 is 3000 / 15 = 200 pixels wide and row 2 is 600 / 15 = 40 high.
        const QRect rect = grid.cellRect(2, 1);
        QCOMPARE(rect.width(), 200);
        QCOMPARE(rect.height(), 40);
        // QRect's right() and bottom() name the last pixel inside the rectangle, hence the + 1 for
        // a neighbour that touches without a gap.
        QCOMPARE(rect.left(), grid.cellRect(2, 0).right() + 1);
        QCOMPARE(rect.top(), grid.cellRect(1, 1).bottom() + 1);
        // The rectangle lies below the heading, so an overlay placed by it does not cover the
        // header.
        QVERIFY(rect.top() >= grid.view()->horizontalHeader()->height());
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestVeskGrid)
#include "tst_veskgrid.moc"
