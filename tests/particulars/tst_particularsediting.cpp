/*
 * Drives the built grid with real key and mouse events and checks what ends up in the cells, the
 * model and the focus. init inserts ten definition rows, builds the grid and makes its window
 * active, without which focusWidget would not name the open editor. Editing takes three routes:
 * the grid's own cell editor, a date editor and a memo editor laid over the cell. Tests compare
 * valueOf with the cell text, because both have to follow an edit. Where the grid acts after the
 * key has been handled, they wait or process events first.
 */
#include "DefinitionFixture.h"
#include "PacedTyping.h"
#include "common/AppState.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsMemoEditor.h"
#include "particulars/ParticularsModel.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "textservices/ZOOM1.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

using namespace vesk;

namespace Col = ParticularsCol;

// Editing in the motor particulars grid over a small fixture: two categories, one row of
// each editor type, a read-only row and a read-only memo.
class TestParticularsEditing : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DefinitionDatabase> m_database;
    // Declared after the database so that it is destroyed before it if cleanup does not run.
    std::unique_ptr<ParticularsGrid> m_grid;

    VeskGrid* g() const { return m_grid->grid(); }
    int row(const char* field) const { return m_grid->rowOf(QString::fromLatin1(field)); }

    // Opens the grid's own editor on the field's value cell; the widget holding the text.
    QWidget* openEditor(const char* field)
    {
        // Null means that the grid's own editor did not open, as on a locked row or a date row,
        // which has a separate editor. Otherwise the focus has moved into the editor, a line edit
        // or a combo box, and that widget takes the keys.
        g()->setCurrentCell(row(field), Col::Value);
        g()->editCell();
        if (!g()->isEditing())
            return nullptr;
        return QApplication::focusWidget();
    }
    QPoint valueCellCentre(const char* field) const
    {
        // cellRect is measured in the grid's coordinates while mouse events go to the viewport of
        // the view, so the point has to be mapped.
        const QRect cell = g()->cellRect(row(field), Col::Value);
        return g()->view()->viewport()->mapFrom(g(), cell.center());
    }

private Q_SLOTS:
    void init()
    {
        m_database = std::make_unique<test::DefinitionDatabase>();
        using test::Definition;
        // The rows come out as 1 heading, 2 PolicyNo, 3 Suminsured, 4 PeriodFromdate, 5 Locked, 6
        // Claimno, 7 heading, 8 Makeno, 9 dateofregistration, 10 Causeandnarure, 11 OldRemark, 12
        // Last. The tests count on these neighbours, so a row added here can change where Enter,
        // Tab and the arrows are expected to land.
        test::addMotorDefinition({.id = 1, .catId = 1, .srno = 1, .label = "Policy No.", .field = "PolicyNo", .maxlen = 5});
        // The tag names no known table, so this row has neither a maxlen nor a field size to limit
        // it.
        test::addMotorDefinition({.id = 2, .catId = 1, .srno = 2, .label = "Sum Insured", .field = "Suminsured", .type = "Int", .tag = "XYZ"});
        test::addMotorDefinition({.id = 3, .catId = 1, .srno = 3, .label = "Period From", .field = "PeriodFromdate", .type = "Dtp"});
        test::addMotorDefinition({.id = 4, .catId = 1, .srno = 4, .label = "Locked", .field = "Locked", .cancelEdit = true, .initial = "fixed"});
        test::addMotorDefinition({.id = 10, .catId = 1, .srno = 5, .label = "Claim No.", .field = "Claimno"});
        test::addMotorDefinition({.id = 5, .catId = 2, .srno = 1, .category = "Vehicle", .label = "Make", .field = "Makeno",
                                  .type = "Combo", .sql = "SELECT Makeno, Make FROM Make ORDER BY Make", .listField = "Make",
                                  .keyField = "Makeno"});
        test::addMotorDefinition({.id = 6, .catId = 2, .srno = 2, .category = "Vehicle", .label = "Date of Registration",
                                  .field = "dateofregistration", .type = "Dtp"});
        test::addMotorDefinition({.id = 7, .catId = 2, .srno = 3, .category = "Vehicle", .label = "Cause", .field = "Causeandnarure", .type = "Memo"});
        test::addMotorDefinition({.id = 8, .catId = 2, .srno = 4, .category = "Vehicle", .label = "Old Remark", .field = "OldRemark",
                                  .type = "Memo", .cancelEdit = true});
        test::addMotorDefinition({.id = 9, .catId = 2, .srno = 5, .category = "Vehicle", .label = "Last", .field = "Last"});
        // The Make rows have to be there before build, which runs the query of the Makeno row and
        // keeps the result as its list.
        DbCon().execute("INSERT INTO Make (Makeno, Make) VALUES (1, 'Bajaj'), (2, 'Ashok')");
        m_grid = std::make_unique<ParticularsGrid>(ParticularsPolicy::motor());
        m_grid->build({"SF1"});
        m_grid->resize(900, 700);
        // Keys and focus reach the editors only in an active window, so a window that does not
        // become active fails the test here and not later in a confusing place.
        QVERIFY(test::showActive(*m_grid));
    }
    void cleanup()
    {
        // The grid goes first, while the database its rows came from is still open.
        m_grid.reset();
        m_database.reset();
    }

    void onlyTheValueOfAnEditableDataRowOpensAnEditor_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("rowOffset"); // -1: the heading row above the field
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("opens");
        QTest::newRow("value cell") << "PolicyNo" << 0 << Col::Value << true;
        QTest::newRow("label cell") << "PolicyNo" << 0 << Col::Label << false;
        QTest::newRow("hidden column") << "PolicyNo" << 0 << Col::FieldName << false;
        // One row above PolicyNo is the heading of the first category.
        QTest::newRow("heading row") << "PolicyNo" << -1 << Col::Value << false;
        QTest::newRow("Iscanceledit row") << "Locked" << 0 << Col::Value << false;
    }
    void onlyTheValueOfAnEditableDataRowOpensAnEditor()
    {
        QFETCH(QString, field);
        QFETCH(int, rowOffset);
        QFETCH(int, col);
        QFETCH(bool, opens);
        g()->setCurrentCell(m_grid->rowOf(field) + rowOffset, col);
        g()->editCell();
        QCOMPARE(g()->isEditing(), opens);
        // Closing the editor after each try makes the next one start from a plain cell; otherwise
        // a leftover editor would count as opened.
        g()->cancelEditing();
        // Enter and typing on the grid go through the same refusal.
        QTest::keyClick(g()->view(), Qt::Key_Return);
        QCOMPARE(g()->isEditing(), opens);
        g()->cancelEditing();
        QTest::keyClick(g()->view(), Qt::Key_X);
        QCOMPARE(g()->isEditing(), opens);
        g()->cancelEditing();
        // Only the Locked row meets this condition. Its value must still be the starting text
        // after Enter and a typed letter were refused.
        if (!opens && rowOffset == 0 && col == Col::Value)
            QCOMPARE(m_grid->valueOf(field), QStringLiteral("fixed"));
    }

    // Every key goes into the editor; an "Int" row, even one stored nowhere, takes one number
    // only: anything else is refused in words, the row keeping its value.
    void everyKeyGoesIntoTheEditor_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        // The row starts empty, so an empty kept value means the refused text never reached the
        // model.
        QTest::newRow("Int, letters") << "Suminsured"
                                      << "1a2-b+.3 x"
                                      << ""
                                      << "\"Sum Insured\" cannot hold \"1a2-b+.3 x\": it is not a number.";
        // The comma is not taken as grouping here. Dropping it would turn 1250,50 into 125050, a
        // hundred times the amount, so the text is refused.
        QTest::newRow("Int, a decimal comma")
            << "Suminsured"
            << "1250,50"
            << ""
            << "\"Sum Insured\" cannot hold \"1250,50\": it is not a number.";
        // Spaces at the ends and commas between groups are dropped, also with groups of two
        // digits: 1,25,000 is stored as 125000.
        QTest::newRow("Int, grouping commas") << "Suminsured"
                                              << " 1,25,000 "
                                              << "125000"
                                              << "";
        QTest::newRow("Texts") << "Last"
                               << "1a2-b"
                               << "1a2-b"
                               << "";
    }
    void everyKeyGoesIntoTheEditor()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        // Set up before the edit so that the refusal is recorded here and does not wait for
        // someone to close a message box.
        MessageBoxScript script;
        QWidget* editor = openEditor(field.toLatin1().constData());
        QVERIFY(editor);
        QTest::keyClicks(editor, typed);
        // Checked before the edit ends: nothing is filtered while typing, and the number check
        // comes only with finishEditing.
        QCOMPARE(g()->editText(), typed);
        g()->finishEditing();
        QCOMPARE(m_grid->valueOf(field), kept); // the model follows the cell
        // The refusal is shown from the event loop after the edit has ended, so the events have to
        // run before the messages are counted.
        QCoreApplication::processEvents();
        QCOMPARE(script.shown().size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty()) {
            QCOMPARE(script.shown().at(0).text, refusal);
            QVERIFY(g()->isEditing()); // the typed text back, to be mended
            QCOMPARE(g()->editText(), typed);
        }
    }

    void enterEndsTheEditAndMovesToTheNextValue_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next");
        QTest::newRow("next row of the category") << "PolicyNo" << "Suminsured";
        // Claimno is row 6 and Makeno row 8; the heading at row 7 is passed over.
        QTest::newRow("over the next category's heading") << "Claimno" << "Makeno";
        QTest::newRow("last row stays") << "Last" << "Last";
    }
    void enterEndsTheEditAndMovesToTheNextValue()
    {
        QFETCH(QString, field);
        QFETCH(QString, next);
        const int edited = m_grid->rowOf(field);
        // Stays -1 if the signal never comes, which the comparison at the end would catch. The
        // slot notes the current row at the moment of the signal.
        int currentAtEditEnd = -1;
        connect(m_grid.get(), &ParticularsGrid::editEnded, this, [&](int r) {
            QCOMPARE(r, edited);
            currentAtEditEnd = g()->row();
        });
        QWidget* editor = openEditor(field.toLatin1().constData());
        QVERIFY(editor);
        QTest::keyClicks(editor, "ab");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!g()->isEditing());
        // The move may come through the event loop after the editor has closed, so the row is
        // waited for and not read at once.
        QTRY_COMPARE(g()->row(), m_grid->rowOf(next));
        QCOMPARE(g()->col(), Col::Value);
        QCOMPARE(currentAtEditEnd, edited); // the window's reactions run before the move
        QCOMPARE(m_grid->valueOf(field), QStringLiteral("ab"));
    }

    // Up and Down never stop on a heading, which takes no typing: what is typed after them
    // lands in the next row that takes it.
    void upAndDownSkipTheHeadings_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("Down over the next category's heading") << "Claimno" << int(Qt::Key_Down) << "Makeno";
        QTest::newRow("Up over the category's own heading") << "Makeno" << int(Qt::Key_Up) << "Claimno";
        // Above PolicyNo there is only a heading, so there is no value to go to and the cursor
        // keeps its row.
        QTest::newRow("Up from the first row stays") << "PolicyNo" << int(Qt::Key_Up) << "PolicyNo";
    }
    void upAndDownSkipTheHeadings()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        g()->setCurrentCell(m_grid->rowOf(from), Col::Value);
        g()->setFocus();
        QTest::keyClick(g()->view(), Qt::Key(key));
        QCOMPARE(g()->row(), m_grid->rowOf(to));
        QCOMPARE(g()->col(), Col::Value);
        if (to == QLatin1String("Makeno"))
            return; // a list row: its own tests
        // The first key goes to the view and opens the editor, which takes the focus. The focus
        // widget is therefore asked for again before each key.
        for (const char c : {'C', '7', '7'})
            QTest::keyClick(QApplication::focusWidget(), c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!g()->isEditing());
        QCOMPARE(m_grid->valueOf(to), QStringLiteral("C77"));
    }

    // Tab and Shift+Tab go from value to value, over the headings, an editor open or not: what
    // is typed next lands in that row.
    void tabAndShiftTabGoFromValueToValue_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("editor"); // "", "text" or "date"
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("to");
        QTest::newRow("Tab on a cell") << "PolicyNo" << "" << false << "Suminsured";
        QTest::newRow("Shift+Tab on a cell") << "Suminsured" << "" << true << "PolicyNo";
        QTest::newRow("Tab over the next category's heading") << "Claimno" << "" << false << "Makeno";
        QTest::newRow("Shift+Tab over the category's own heading") << "Makeno" << "" << true << "Claimno";
        // With an editor open, Tab has to end the edit and keep the text as well as move, which
        // the test checks through the stored value.
        QTest::newRow("Tab in the cell editor") << "PolicyNo" << "text" << false << "Suminsured";
        QTest::newRow("Shift+Tab in the cell editor") << "Claimno" << "text" << true << "Locked";
        // Locked takes no typing but is still a stop for Tab; only headings and folded rows are
        // passed by.
        QTest::newRow("Tab in the date editor") << "PeriodFromdate" << "date" << false << "Locked";
        QTest::newRow("Shift+Tab in the date editor") << "PeriodFromdate" << "date" << true << "Suminsured";
    }
    void tabAndShiftTabGoFromValueToValue()
    {
        QFETCH(QString, from);
        QFETCH(QString, editor);
        QFETCH(bool, back);
        QFETCH(QString, to);
        g()->setCurrentCell(m_grid->rowOf(from), Col::Value);
        g()->view()->setFocus();
        if (editor == QLatin1String("text")) {
            // This key opens the editor and is its first character, so the stored value expected
            // below is a small "a".
            QTest::keyClick(g()->view(), Qt::Key_A);
            QVERIFY(g()->isEditing());
        } else if (editor == QLatin1String("date")) {
            QTest::keyClick(g()->view(), Qt::Key_Return);
            QVERIFY(m_grid->dateEditor()->isVisible());
        }
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier.
        if (back)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(!g()->isEditing() && !m_grid->dateEditor()->isVisible());
        if (editor == QLatin1String("text"))
            QCOMPARE(m_grid->valueOf(from), QStringLiteral("a"));
        QCOMPARE(g()->row(), m_grid->rowOf(to));
        QCOMPARE(g()->col(), Col::Value);
        // The focus returns to the view and no editor opens on the new row; the next key typed
        // there would open one.
        QCOMPARE(QApplication::focusWidget(), g()->view());
    }

    // Under a collapsed heading the rows are passed by too.
    void downPassesACollapsedCategory()
    {
        // The heading of the second category stands directly above its first row, Makeno.
        const int heading = m_grid->rowOf("Makeno") - 1;
        QVERIFY(g()->isHeadingRow(heading));
        g()->setCollapsed(heading, true);
        g()->setCurrentCell(row("Locked"), Col::Value);
        g()->setFocus();
        QTest::keyClick(g()->view(), Qt::Key_Down);
        QCOMPARE(g()->row(), row("Claimno"));
        // Every row below Claimno belongs to the folded category, so there is nowhere to go and
        // the cursor stays.
        QTest::keyClick(g()->view(), Qt::Key_Down);
        QCOMPARE(g()->row(), row("Claimno"));
    }

    // Tab from the box above into the grid: the first row's value is current, so that the
    // value typed lands there; Left and Home keep the cursor off the captions.
    void tabIntoTheGridStartsOnTheFirstValue()
    {
        // The grid from init is dropped because this test needs one below another box in the same
        // window. The database and its rows stay in use.
        m_grid.reset();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* refNo = new QLineEdit(&window);
        auto* grid = new ParticularsGrid(ParticularsPolicy::motor(), &window);
        layout->addWidget(refNo);
        layout->addWidget(grid);
        grid->build({"SF1"});
        window.resize(900, 700);
        QVERIFY(test::showActive(window));
        refNo->setFocus();
        // Only Tab puts the focus in the grid here. No cell was chosen before, so the current row
        // and column checked next are the grid's own choice.
        QTest::keyClick(refNo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid->grid()->view());
        QCOMPARE(grid->grid()->row(), grid->rowOf("PolicyNo"));
        QCOMPARE(grid->grid()->col(), Col::Value);
        QTest::keyClick(grid->grid()->view(), Qt::Key_Left);
        QTest::keyClick(grid->grid()->view(), Qt::Key_Home);
        QCOMPARE(grid->grid()->col(), Col::Value);
        // Five characters, just what the maxlen of PolicyNo allows, and then Enter to end the
        // edit.
        test::typeAtPace(QStringLiteral("FPOL1\r"), 15);
        QTRY_VERIFY(!grid->grid()->isEditing());
        QCOMPARE(grid->valueOf("PolicyNo"), QStringLiteral("FPOL1"));
    }

    void anEditLeftByAClickStaysOnTheClickedCell()
    {
        QWidget* editor = openEditor("PolicyNo");
        QVERIFY(editor);
        QTest::keyClicks(editor, "a");
        QTest::keyClick(editor, Qt::Key_Return); // this edit moves on
        QTRY_VERIFY(!g()->isEditing());
        editor = openEditor("Claimno");
        QVERIFY(editor);
        QTest::keyClicks(editor, "b");
        // The click ends the edit of Claimno. A move left pending from the Enter before could take
        // the cursor on to another row, so the clicked row must still be current afterwards.
        QTest::mouseClick(g()->view()->viewport(), Qt::LeftButton, {}, valueCellCentre("Last"));
        QTRY_VERIFY(!g()->isEditing());
        QCOMPARE(g()->row(), row("Last"));
        QCOMPARE(m_grid->valueOf("Claimno"), QStringLiteral("b"));
    }

    void aPickedComboEntryStoresItsKey()
    {
        // The spy has to be connected before the edit, as the signal comes when the entry is
        // taken.
        QSignalSpy picked(m_grid.get(), &ParticularsGrid::comboPicked);
        auto* combo = qobject_cast<QComboBox*>(openEditor("Makeno"));
        QVERIFY(combo);
        // The list of a Combo row has no leading bar, so the box offers its two entries and takes
        // no free text.
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->count(), 2);
        // The entries are sorted by name: index 0 is Ashok with key 2, index 1 is Bajaj with key
        // 1. Position and key differ, so storing the index would give the right answer only by
        // chance.
        combo->setCurrentIndex(1);
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_VERIFY(!g()->isEditing());
        QCOMPARE(m_grid->valueOf("Makeno"), QStringLiteral("Bajaj"));
        QCOMPARE(m_grid->keyOf("Makeno"), QStringLiteral("1"));
        // The cell shows the name while the key goes to the hidden BoundText column; keyOf and the
        // column have to agree.
        QCOMPARE(g()->textMatrix(row("Makeno"), Col::BoundText), QStringLiteral("1"));
        QCOMPARE(picked.count(), 1);
        // The second argument of the signal is the key, not the name.
        QCOMPARE(picked.at(0).at(1).toString(), QStringLiteral("1"));
    }

    void theDateEditorStoresDayMonthYear()
    {
        QSignalSpy edited(m_grid.get(), &ParticularsGrid::dateEdited);
        g()->setCurrentCell(row("dateofregistration"), Col::Value);
        g()->editCell();
        ParticularsDateEditor* date = m_grid->dateEditor();
        QVERIFY(date->isVisible());
        // The date editor is a widget of the particulars grid and not the grid's own cell editor,
        // so isEditing stays false. Code asking whether something is being edited has to look at
        // both.
        QVERIFY(!g()->isEditing());
        const QRect cell = g()->cellRect(row("dateofregistration"), Col::Value);
        QCOMPARE(date->geometry().topLeft(), cell.topLeft());
        QCOMPARE(date->height(), cell.height());
        // The editor fills the height of the cell but may be narrower: the cell of this row also
        // has the "To be verified" box in it.
        QVERIFY(date->width() <= cell.width());
        date->setDate(QDate(2026, 3, 5));
        QTest::keyClick(date, Qt::Key_Return);
        QVERIFY(!date->isVisible());
        // 5 March gives 05/03/2026, day first and with leading zeros; a swapped order would read
        // 03/05/2026.
        QCOMPARE(m_grid->valueOf("dateofregistration"), QStringLiteral("05/03/2026"));
        QCOMPARE(g()->textMatrix(row("dateofregistration"), Col::Value), QStringLiteral("05/03/2026"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0).toInt(), row("dateofregistration"));
        QCOMPARE(g()->row(), row("Causeandnarure")); // one row down
        // Opened again, the editor shows the cell's date.
        g()->setCurrentCell(row("dateofregistration"), Col::Value);
        g()->editCell();
        // Reading the text back must give the same day, so the stored form has to be parsed day
        // first too.
        QCOMPARE(date->date(), QDate(2026, 3, 5));
    }

    void escapeInTheDateEditorPutsBackTheCellsOwnDate_data()
    {
        QTest::addColumn<QString>("stored");
        // An editor opened on an empty cell has a date to offer, and Escape must not let that date
        // into the cell.
        QTest::newRow("empty cell stays empty") << QString();
        QTest::newRow("a date") << QStringLiteral("01/02/2020");
    }
    void escapeInTheDateEditorPutsBackTheCellsOwnDate()
    {
        QFETCH(QString, stored);
        m_grid->setValue("PeriodFromdate", stored);
        g()->setCurrentCell(row("PeriodFromdate"), Col::Value);
        g()->editCell();
        ParticularsDateEditor* date = m_grid->dateEditor();
        QVERIFY(date->isVisible());
        // A date different from both stored values, so that Escape has a change to throw away.
        date->setDate(QDate(2030, 7, 9));
        QTest::keyClick(date, Qt::Key_Escape);
        QVERIFY(!date->isVisible());
        QCOMPARE(m_grid->valueOf("PeriodFromdate"), stored);
        QCOMPARE(g()->textMatrix(row("PeriodFromdate"), Col::Value), stored);
        QCOMPARE(QApplication::focusWidget(), g()->view());
    }

    // Typing on a selected date row, as into a form, gives the date typed, with or without
    // the slashes; an impossible date is refused with one message and the cell keeps its
    // date; only a row opened without typing offers today's date.
    void typingOnADateRowGivesTheTypedDate_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed"); // empty: opened by Enter
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QTest::newRow("with slashes") << "PeriodFromdate" << "01/01/2000" << "15/06/2021" << "15/06/2021" << false;
        QTest::newRow("without slashes") << "PeriodFromdate" << "01/01/2000" << "15062021" << "15/06/2021" << false;
        QTest::newRow("into an empty cell") << "dateofregistration" << "" << "10/05/1985" << "10/05/1985" << false;
        // Eight digits are read as two for the day, two for the month and four for the year, so
        // the zero in front must survive: 01052026 is 1 May.
        QTest::newRow("leading zeros") << "dateofregistration" << "01/01/2000" << "01052026" << "01/05/2026" << false;
        QTest::newRow("impossible date") << "PeriodFromdate" << "01/01/2000" << "31/02/2020" << "01/01/2000" << true;
        QTest::newRow("a place typed") << "PeriodFromdate"
                                       << "01/01/2000"
                                       << "Nashik"
                                       << "01/01/2000" << true;
        // Enter opens the editor and a second Enter takes what it offers, which for an empty cell
        // is the current day.
        QTest::newRow("opened empty, nothing typed") << "PeriodFromdate" << "" << "" << today << false;
        // Opening and accepting without a change must not cut the value down to its date part.
        QTest::newRow("a time of day kept") << "PeriodFromdate" << "10/07/2024 12:00" << "" << "10/07/2024 12:00" << false;
        // Only the day is typed; the 12:00 already in the cell is carried over to the new value.
        QTest::newRow("a new date keeps the time") << "PeriodFromdate" << "10/07/2024 12:00" << "11072024"
                                                   << "11/07/2024 12:00" << false;
    }
    void typingOnADateRowGivesTheTypedDate()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        MessageBoxScript script;
        const int dateRow = m_grid->rowOf(field);
        m_grid->setValue(field, before);
        g()->setCurrentCell(dateRow, Col::Value);
        g()->view()->setFocus();
        // Enter is pressed only when nothing will be typed. In the other cases the first character
        // opens the editor itself and must not be lost.
        if (typed.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        for (const QChar c : typed) // each key to where the focus is
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        ParticularsDateEditor* date = m_grid->dateEditor();
        QVERIFY(date->isVisible());
        QCOMPARE(g()->row(), dateRow);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!date->isVisible());
        QCOMPARE(m_grid->valueOf(field), stored);
        QCOMPARE(g()->textMatrix(dateRow, Col::Value), stored);
        QCoreApplication::processEvents(); // a refusal is said once the key is done
        QCOMPARE(script.shown().size(), refused ? 1 : 0);
        if (refused) {
            // The refusal names the row's caption, the text as typed and a reason. The leading 3
            // picks out the row with 31/02/2020, which has the form of a date but is no day of the
            // calendar; "Nashik" gets the hint about the form.
            QCOMPARE(script.shown().at(0).text,
                     QStringLiteral("\"%1\" cannot hold \"%2\": %3.")
                         .arg(m_grid->field(field)->caption(), typed,
                              typed.startsWith(u'3')
                                  ? QStringLiteral("31/02/2020 does not exist")
                                  : QStringLiteral("it is not a date; type it as dd/mm/yyyy")));
            QCOMPARE(g()->row(), dateRow); // to be typed again
            QVERIFY(date->isVisible());
            QCOMPARE(date->text(), typed);
            // The whole text is selected, so the next key typed replaces it.
            QCOMPARE(date->selectedText(), typed);
        }
    }

    // Escape after typing leaves the cell as it was.
    void escapeAfterTypingKeepsTheCellsDate()
    {
        m_grid->setValue("PeriodFromdate", QStringLiteral("01/01/2000"));
        g()->setCurrentCell(row("PeriodFromdate"), Col::Value);
        g()->view()->setFocus();
        // A day and a month without a year: the text is unfinished when Escape comes, and must be
        // dropped with the old date kept.
        for (const QChar c : QStringLiteral("1506"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_grid->dateEditor()->isVisible());
        QCOMPARE(m_grid->valueOf("PeriodFromdate"), QStringLiteral("01/01/2000"));
        QCOMPARE(QApplication::focusWidget(), g()->view());
    }

    // Alt+Down opens the calendar on the editor's date; the day picked there is the date.
    void aDatePickedFromTheCalendar()
    {
        m_grid->setValue("PeriodFromdate", QStringLiteral("05/03/2026"));
        g()->setCurrentCell(row("PeriodFromdate"), Col::Value);
        g()->editCell();
        ParticularsDateEditor* date = m_grid->dateEditor();
        QVERIFY(date->isVisible());
        // The calendar opens as a popup, so it is found through activePopupWidget and not through
        // the focus.
        QTest::keyClick(date, Qt::Key_Down, Qt::AltModifier);
        auto* calendar = qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget());
        QVERIFY(calendar);
        QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 5));
        // Right goes one day on, from 5 to 6 March, and Enter picks it. Picking only changes the
        // date in the editor; the cell gets it with the Enter sent to the editor afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!calendar->isVisible());
        QVERIFY(date->isVisible()); // the editor stays open with the picked day
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(m_grid->valueOf("PeriodFromdate"), QStringLiteral("06/03/2026"));
    }

    void scrollingTakesTheDateAndHidesTheDateEditor()
    {
        // At this height not all rows fit, which gives the scroll bar a range. The short wait lets
        // the new layout take effect before the bar is used.
        m_grid->resize(900, 200);
        QTest::qWait(1);
        g()->setTopRow(1);
        g()->setCurrentCell(row("PeriodFromdate"), Col::Value);
        g()->editCell();
        ParticularsDateEditor* date = m_grid->dateEditor();
        QVERIFY(date->isVisible());
        // Not confirmed with Enter, so it reaches the cell only if scrolling itself takes the
        // date.
        date->setDate(QDate(2026, 12, 1));
        QScrollBar* bar = g()->view()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // One step is enough: the editor lies over a cell, and after any scroll it would stand
        // over the wrong row.
        bar->setValue(bar->value() + 1);
        QVERIFY(!date->isVisible());
        QCOMPARE(m_grid->valueOf("PeriodFromdate"), QStringLiteral("01/12/2026"));
    }

    void theMemoEditorWritesRichAndPlainTextBack()
    {
        m_grid->resize(900, 260); // room for less than every row, so the grid could scroll
        QTest::qWait(1);
        // The row lies low in the list and the grid is small now, so it has to be scrolled into
        // view before its editor can be laid over it.
        g()->showCell(row("Causeandnarure"), Col::Value);
        g()->setCurrentCell(row("Causeandnarure"), Col::Value);
        g()->editCell();
        ParticularsMemoEditor* memo = m_grid->memoEditor();
        QVERIFY(memo->isVisible());
        QCOMPARE(memo->geometry(), g()->cellRect(row("Causeandnarure"), Col::Value));
        // This global points to the memo editor while that is open, so code reading it acts on the
        // text being edited.
        QCOMPARE(CurRichText.data(), memo);
        QTest::keyClicks(memo, "Brake failure");
        // The grid does not scroll under an open memo editor.
        const int before = g()->view()->verticalScrollBar()->value();
        // The attempt to scroll has to be undone at once; the bar reads the same value as before.
        g()->view()->verticalScrollBar()->setValue(before + 1);
        QCOMPARE(g()->view()->verticalScrollBar()->value(), before);
        // Leaving the editor is what stores the text. There is no key to confirm, as Enter belongs
        // to the text of a memo.
        g()->view()->setFocus(); // leaving the editor
        QVERIFY(!memo->isVisible());
        QCOMPARE(m_grid->valueOf("Causeandnarure"), QStringLiteral("Brake failure"));
        QVERIFY(m_grid->rtfOf("Causeandnarure").startsWith(QLatin1String("{\\rtf")));
        // Each memo is kept twice, as plain text in the value column and as rich text in the
        // hidden Rtf column. Both have to come from the same edit.
        QCOMPARE(g()->textMatrix(row("Causeandnarure"), Col::Rtf), m_grid->rtfOf("Causeandnarure"));
        QCOMPARE(g()->textMatrix(row("Causeandnarure"), Col::Value), QStringLiteral("Brake failure"));
        // The one memo editor serves all memo rows, so it is emptied on closing and text of one
        // row cannot turn up in another.
        QVERIFY(memo->toPlainText().isEmpty());
        // Opened again, it holds the stored text.
        g()->editCell();
        QCOMPARE(memo->toPlainText(), QStringLiteral("Brake failure"));
        // Closes the editor by a call, for when the focus does not leave it by itself.
        m_grid->commitOpenEditor();
        QVERIFY(!memo->isVisible());
    }

    // Typing on a selected memo row, as into a form, opens its editor with the typed text:
    // nothing typed is lost and the selection stays on the row.
    void typingOnAMemoRowBeginsItsText()
    {
        const int memoRow = row("Causeandnarure");
        g()->showCell(memoRow, Col::Value);
        g()->setCurrentCell(memoRow, Col::Value);
        g()->view()->setFocus();
        // The first letter opens the editor from the view and the rest go to the editor. Spaces
        // are part of the text and must arrive as well.
        for (const QChar c : QStringLiteral("Brake failure")) // each key to where the focus is
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        ParticularsMemoEditor* memo = m_grid->memoEditor();
        QVERIFY(memo->isVisible());
        QCOMPARE(memo->toPlainText(), QStringLiteral("Brake failure"));
        QCOMPARE(g()->row(), memoRow);
        g()->view()->setFocus(); // leaving the editor
        QCOMPARE(m_grid->valueOf("Causeandnarure"), QStringLiteral("Brake failure"));
        QCOMPARE(g()->row(), memoRow);
    }

    void theZoomEditorsTextIsWhatTheMemoStores()
    {
        g()->setCurrentCell(row("Causeandnarure"), Col::Value);
        g()->editCell();
        ParticularsMemoEditor* memo = m_grid->memoEditor();
        QVERIFY(memo->isVisible());
        QString history;
        // Queued before the key is sent, because the zoom dialog is modal and the key call returns
        // only after it closes. The timer runs inside the dialog's own event loop and works it
        // from there.
        QTimer::singleShot(0, this, [&] {
            auto* zoom = qobject_cast<ZOOM1*>(QApplication::activeModalWidget());
            QVERIFY(zoom);
            // Copied while the dialog is open and compared afterwards: the query has to be the one
            // the motor policy gives for this field.
            history = ZoomSql;
            QVERIFY(memo->isVisible()); // the memo editor stays open under the zoom editor
            zoom->RichTextBox1()->setPlainText(QStringLiteral("Written in the zoom editor"));
            // This button closes the dialog and hands its text to the memo editor. The cell gets
            // the text later, when the memo editor loses the focus.
            zoom->Navigat1(0)->click();
        });
        QTest::keyClick(memo, Qt::Key_F2);
        QCOMPARE(history, ParticularsPolicy::motor().zoomFor("Causeandnarure").sql);
        QVERIFY(memo->isVisible());
        QApplication::setActiveWindow(m_grid.get()); // what the window system does when the dialog closes
        QTRY_COMPARE(QApplication::focusWidget(), memo);
        g()->view()->setFocus();
        QCOMPARE(m_grid->valueOf("Causeandnarure"), QStringLiteral("Written in the zoom editor"));
    }

    void doubleClickOpensOnlyAnEditableMemo_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("opens");
        QTest::newRow("editable") << "Causeandnarure" << true;
        QTest::newRow("Iscanceledit") << "OldRemark" << false;
    }
    void doubleClickOpensOnlyAnEditableMemo()
    {
        QFETCH(QString, field);
        QFETCH(bool, opens);
        // Setting the rich text also sets the plain value, "kept". The last comparison then shows
        // that opening and committing, or being refused, leaves it alone.
        m_grid->setRtf(field, "{\\rtf1 kept}");
        const QPoint at = valueCellCentre(field.toLatin1().constData());
        QTest::mouseClick(g()->view()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g()->view()->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_grid->memoEditor()->isVisible(), opens);
        // editRow names the row whose editor is open, so it is only asked for where one opened.
        if (opens)
            QCOMPARE(m_grid->editRow(), m_grid->rowOf(field));
        m_grid->commitOpenEditor();
        QCOMPARE(m_grid->valueOf(field), QStringLiteral("kept"));
    }

    void everyCellEnteredGetsItsOwnLimit()
    {
        // maxlen 5, then a row without maxlen and without a known table: no limit is kept.
        QLineEdit* editor = qobject_cast<QLineEdit*>(openEditor("PolicyNo"));
        QVERIFY(editor);
        QCOMPARE(editor->maxLength(), 5);
        // Eight letters are typed into a limit of five, and the cell keeps the first five.
        QTest::keyClicks(editor, "ABCDEFGH");
        g()->finishEditing();
        QCOMPARE(m_grid->valueOf("PolicyNo"), QStringLiteral("ABCDE"));
        g()->setCurrentCell(row("Suminsured"), Col::Value);
        // 0 stands for no limit. It is set on entering the cell, before an editor opens, so the 5
        // of PolicyNo is not carried over.
        QCOMPARE(g()->editMaxLength(), 0);
        editor = qobject_cast<QLineEdit*>(openEditor("Suminsured"));
        QVERIFY(editor);
        // With no limit the line edit is free to take its large default length.
        QVERIFY(editor->maxLength() > 5);
    }

    // A text typed or pasted into a cell past its row's limit is cut to the limit, and the
    // cell says so while the editor keeps the focus: the next key goes on into the cell.
    // A paste on the cell itself, without its editor open, goes through the editor too: it
    // is cut and said the same, and what the cell then shows is what is stored.
    void aCellSaysWhenItCutsTheText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed") << "typed";
        QTest::newRow("pasted in the editor") << "pasted";
        QTest::newRow("pasted on the cell") << "on the cell";
    }
    void aCellSaysWhenItCutsTheText()
    {
        QFETCH(QString, how);
        // A tip left over from the data row before would satisfy the wait for a tip further down.
        QToolTip::hideText();
        QApplication::clipboard()->setText(QStringLiteral("Private car package policy"));
        QTest::mouseClick(g()->view()->viewport(), Qt::LeftButton, {}, valueCellCentre("PolicyNo"));
        // Ctrl+V on the cell opens the editor with the clipboard text in it, while Enter opens it
        // for the other two ways, which then type or paste inside.
        QTest::keyClick(QApplication::focusWidget(), how == "on the cell" ? Qt::Key_V : Qt::Key_Return,
                        how == "on the cell" ? Qt::ControlModifier : Qt::NoModifier);
        QVERIFY(g()->isEditing());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        if (how == "pasted")
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        else if (how == "typed")
            QTest::keyClicks(editor, QStringLiteral("Private"));
        else
            QCOMPARE(editor->text(), QStringLiteral("Priva"));
        // The tip may come a moment after the key, so it is waited for.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("This box holds at most 5 characters."));
        QCOMPARE(QApplication::focusWidget(), editor);
        // All three ways leave "Priva". Backspace makes it "Priv" and the next key "Privy", five
        // characters again, so nothing more is cut. This works only if the cursor stands at the
        // end of the text and the editor kept the focus.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Y);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!g()->isEditing());
        QCOMPARE(m_grid->valueOf("PolicyNo"), QStringLiteral("Privy"));
        QToolTip::hideText();
    }

    void theCurrentRowsLabelIsMarked()
    {
        const QColor marked(201, 205, 254);
        g()->setCurrentCell(row("PolicyNo"), Col::Value);
        QCOMPARE(g()->cell(GridCellProp::BackColor, row("PolicyNo"), Col::Label).value<QColor>(), marked);
        QVERIFY(g()->cell(GridCellProp::FontBold, row("PolicyNo"), Col::Label).toBool());
        QCOMPARE(m_grid->markedRow(), row("PolicyNo"));
        g()->setCurrentCell(row("Last"), Col::Value);
        // An invalid colour means the cell has no background of its own. The old mark has to be
        // cleared in full, bold included, or two labels would look current.
        QVERIFY(!g()->cell(GridCellProp::BackColor, row("PolicyNo"), Col::Label).value<QColor>().isValid());
        QVERIFY(!g()->cell(GridCellProp::FontBold, row("PolicyNo"), Col::Label).toBool());
        QCOMPARE(g()->cell(GridCellProp::BackColor, row("Last"), Col::Label).value<QColor>(), marked);
        QCOMPARE(m_grid->markedRow(), row("Last"));
    }

    void toBeVerifiedStandsBesideTheRegistrationDate()
    {
        QCheckBox* box = m_grid->plverifyBox();
        QCOMPARE(box->text(), QStringLiteral("To be verified"));
        g()->setCurrentCell(row("dateofregistration"), Col::Value);
        // The box appears only while the registration date row is current, within that row's value
        // cell.
        QVERIFY(box->isVisible());
        QVERIFY(g()->cellRect(row("dateofregistration"), Col::Value).contains(box->geometry().topLeft()));
        m_grid->setPlVerify(true);
        QVERIFY(m_grid->plVerify());
        // Moving to another row hides the box but must not reset what was ticked.
        g()->setCurrentCell(row("Last"), Col::Value);
        QVERIFY(!box->isVisible());
        QVERIFY(m_grid->plVerify()); // the state stays for the window to store
    }

    void f2InTheCellEditorAsksTheWindowForALookup()
    {
        QSignalSpy lookup(m_grid.get(), &ParticularsGrid::lookupRequested);
        // A keyed combo row: F2 here opens nothing by itself and only sends a signal with the row,
        // leaving the answer to whoever is connected.
        QWidget* editor = openEditor("Makeno");
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_F2);
        QCOMPARE(lookup.count(), 1);
        QCOMPARE(lookup.at(0).at(0).toInt(), row("Makeno"));
        // The row stays known while the request is handled, so an answer can be put into the right
        // cell.
        QCOMPARE(m_grid->editRow(), row("Makeno"));
    }

    void busyGridLeavesTheCurrentRowUnmarked()
    {
        // While busy, a change of the current cell does not move the mark. Code that steps through
        // the cells can so avoid repainting labels, but has to end the busy state afterwards.
        m_grid->setBusy(true);
        g()->setCurrentCell(row("Last"), Col::Value);
        // 0 is the column heading row, which is never a data row, so it serves as "none marked".
        QCOMPARE(m_grid->markedRow(), 0);
        m_grid->setBusy(false);
    }
};

QTEST_MAIN(TestParticularsEditing)
#include "tst_particularsediting.moc"
