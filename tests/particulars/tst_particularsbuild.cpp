/*
 * Checks how definition rows become grid rows. Each test starts on an empty SpotFinalMaster; a
 * typical one inserts the rows it needs, makes a grid under the motor policy, calls build with the
 * page codes and compares rows, cells or lists. The insertions have to come before build, since
 * that call reads the table. The limit test stops at ParticularsModel, which works out the rows
 * without a grid, and the column test looks at a grid that was never built.
 */
#include "DefinitionFixture.h"
#include "VeskAsserts.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QRegularExpression>
#include <QTest>

using namespace vesk;
using test::Definition;

namespace Col = ParticularsCol;

// Building the motor particulars grid from SpotFinalMaster rows the test inserts.
class TestParticularsBuild : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DefinitionDatabase> m_database;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so rows
    // inserted with the same id in two data rows do not collide.
    void init() { m_database = std::make_unique<test::DefinitionDatabase>(); }
    void cleanup() { m_database.reset(); }

    void pagesOfEachModeInCategoryThenSrnoOrder_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("fields");
        // Both modes share page SF1 and differ in the first page code, which brings in the one row
        // of category 2, F1 or S1, between the SF1 rows of categories 1 and 3.
        QTest::newRow("final") << QStringList{"FP2", "SF1"} << QStringList{"A1", "A2", "F1", "B1"};
        QTest::newRow("spot") << QStringList{"SP2", "SF1"} << QStringList{"A1", "A2", "S1", "B1"};
    }
    void pagesOfEachModeInCategoryThenSrnoOrder()
    {
        QFETCH(QStringList, pages);
        QFETCH(QStringList, fields);
        // Inserted out of order: the category number sorts first, Srno second.
        test::addMotorDefinition({.id = 1, .catId = 3, .srno = 1, .category = "Other", .field = "B1"});
        test::addMotorDefinition({.id = 2, .catId = 1, .srno = 2, .field = "A2"});
        test::addMotorDefinition({.id = 3, .catId = 1, .srno = 1, .field = "A1"});
        test::addMotorDefinition({.id = 4, .page = "FP2", .catId = 2, .category = "Final", .field = "F1"});
        test::addMotorDefinition({.id = 5, .page = "SP2", .catId = 2, .category = "Spot", .field = "S1"});
        // This page is in neither list. With the default category 1 and Srno 1 the row would stand
        // among the first ones if the page filter let it through.
        test::addMotorDefinition({.id = 6, .page = "XX9", .field = "Z1"});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build(pages);
        QCOMPARE(test::shownFields(grid), fields);
    }

    void hiddenRowsAreNeverLoaded()
    {
        test::addMotorDefinition({.id = 1, .field = "Shown"});
        test::addMotorDefinition({.id = 2, .srno = 2, .field = "Hidden", .hide = true});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        QCOMPARE(test::shownFields(grid), QStringList{"Shown"});
        QCOMPARE(grid.grid()->rows(), 3); // heading row, category heading, one row
        // A field without a row gives -1 from rowOf and a null result from field, so callers have
        // to check before using either.
        QCOMPARE(grid.rowOf("Hidden"), -1);
        QVERIFY(!grid.field("Hidden"));
    }

    void repeatedCaptionsThatAreNotAdjacentGetTwoHeadings()
    {
        test::addMotorDefinition({.id = 1, .catId = 1, .category = "Vehicle", .field = "V1"});
        test::addMotorDefinition({.id = 2, .catId = 2, .category = "Driver", .field = "D1"});
        test::addMotorDefinition({.id = 3, .catId = 3, .category = "Vehicle", .field = "V2"});
        // V2 and V3 share a category and stand next to each other, so they get one heading between
        // them; V1 has the same caption but Driver lies in between.
        test::addMotorDefinition({.id = 4, .catId = 3, .srno = 2, .category = "Vehicle", .field = "V3"});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        QCOMPARE(test::shownHeadings(grid), (QStringList{"Vehicle", "Driver", "Vehicle"}));
        VeskGrid* g = grid.grid();
        // The heading stands directly above the first row of its category. The rows are 0 column
        // headings, 1 Vehicle, 2 V1, 3 Driver, 4 D1, 5 Vehicle, 6 V2 and 7 V3, so this is row 5.
        const int heading = grid.rowOf("V2") - 1;
        QVERIFY(g->isHeadingRow(heading));
        QCOMPARE(g->cell(GridCellProp::BackColor, heading, Col::Category).value<QColor>(), QColor(237, 239, 239));
        QVERIFY(g->cell(GridCellProp::FontBold, heading, Col::Category).toBool());
        // A heading row carries no field name and no model row, which is how code walking the grid
        // can tell it from a data row.
        QVERIFY(g->textMatrix(heading, Col::FieldName).isEmpty());
        QVERIFY(!grid.rowAt(heading));
        // The outline buttons fold a category.
        g->setCollapsed(heading, true);
        // The view does not count the column heading row, so its index is one less: V3 is grid row
        // 7 and view row 6.
        QVERIFY(g->view()->isRowHidden(grid.rowOf("V3") - 1));
    }

    void emptyTableLeavesOnlyTheHeadingRow()
    {
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        QCOMPARE(grid.grid()->rows(), 1);
        QCOMPARE(grid.model().count(), 0);
    }

    void nullCategoryStopsTheBuildAndKeepsTheGrid()
    {
        test::addMotorDefinition({.id = 1, .field = "Kept"});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        // Inserted only after the first build, so the grid already holds a good row when the
        // second build meets the NULL caption.
        test::addMotorDefinition({.id = 2, .srno = 2, .category = QVariant(), .field = "NoCategory"});
        QVERIFY_VESK_ERROR_SAYING(grid.build({"SF1"}), ErrNo::InvalidUseOfNull, "Catogary");
        // The error must leave the earlier rows in place and the busy state ended; a grid left
        // busy would no longer mark its current row.
        QCOMPARE(test::shownFields(grid), QStringList{"Kept"});
        QVERIFY(!grid.isBusy());
    }

    void listOnlyForAQueryLongerThanTenCharacters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("hasList");
        // The second space makes the difference: both texts are the same query with one column x,
        // 10 and 11 characters long, so only the length decides whether a list is made.
        QTest::newRow("10 characters") << "SELECT 1 x" << false;
        QTest::newRow("11 characters") << "SELECT 1  x" << true;
        QTest::newRow("empty") << "" << false;
    }
    void listOnlyForAQueryLongerThanTenCharacters()
    {
        QFETCH(QString, sql);
        QFETCH(bool, hasList);
        test::addMotorDefinition({.id = 1, .field = "F", .type = "List", .sql = sql, .listField = "x"});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        QCOMPARE(!grid.field("F")->list.isEmpty(), hasList);
        // The hidden List column repeats the model's list, and the two have to agree.
        QCOMPARE(grid.grid()->textMatrix(grid.rowOf("F"), Col::List), grid.field("F")->list);
    }

    void listNotationByRowType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("list");
        // Entries are parted by a bar, and "#2;" in front of an entry gives the key stored for it.
        // A bar at the very start means that text outside the list may be typed.
        QTest::newRow("Combo: keyed, pick only") << "Combo" << "Makeno" << "#2;Ashok|#1;Bajaj";
        QTest::newRow("Texts: typing allowed") << "Texts" << "" << "|Ashok|Bajaj";
        QTest::newRow("Lists: keyed, typing allowed") << "Lists" << "Makeno" << "|#2;Ashok|#1;Bajaj";
        // A key field named Combolist is treated like an empty one: the entries come out without
        // keys, as in the Texts row above.
        QTest::newRow("Combolist marker is no key") << "List" << "Combolist" << "|Ashok|Bajaj";
    }
    void listNotationByRowType()
    {
        QFETCH(QString, type);
        QFETCH(QString, keyField);
        QFETCH(QString, list);
        // Bajaj goes in first but the query sorts by name, so Ashok, with key 2, leads the
        // expected lists.
        DbCon().execute("INSERT INTO Make (Makeno, Make) VALUES (1, 'Bajaj'), (2, 'Ashok')");
        test::addMotorDefinition({.id = 1, .field = "Makeno", .type = type, .sql = "SELECT Makeno, Make FROM Make ORDER BY Make",
                                  .listField = "Make", .keyField = keyField});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        QCOMPARE(grid.field("Makeno")->list, list);
    }

    void rowsWhoseListNeedsTheRowAboveAndFailingQueriesGetNone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sql");
        QTest::newRow("Branchautocode") << "Branchautocode" << "SELECT Make FROM Make";
        QTest::newRow("Modlno") << "Modlno" << "SELECT Make FROM Make";
        // The table does not exist, so the query raises a database error while the list is being
        // made.
        QTest::newRow("failing query") << "Other" << "SELECT Nothing FROM NoSuchTable";
    }
    void rowsWhoseListNeedsTheRowAboveAndFailingQueriesGetNone()
    {
        QFETCH(QString, field);
        QFETCH(QString, sql);
        test::addMotorDefinition({.id = 1, .field = field, .type = "Combo", .sql = sql, .listField = "Make"});
        // This row sorts after the one under test, so finding it shows that the build went on past
        // that row.
        test::addMotorDefinition({.id = 2, .srno = 2, .field = "After"});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"}); // a failing list query does not stop the build
        QVERIFY(grid.field(field)->list.isEmpty());
        QVERIFY(grid.field("After"));
    }

    void storedQueryThatWritesIsNotRun_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("DELETE") << "DELETE FROM Make";
        QTest::newRow("UPDATE") << "UPDATE Make SET Make = 'Gone'";
        // This text and the next start as a reading query does, so looking at the first word alone
        // would not be enough to refuse them.
        QTest::newRow("SELECT then DELETE") << "SELECT Make FROM Make; DELETE FROM Make";
        QTest::newRow("WITH ... DELETE") << "WITH m AS (SELECT 1) DELETE FROM Make";
    }
    void storedQueryThatWritesIsNotRun()
    {
        QFETCH(QString, sql);
        DbCon().execute("INSERT INTO Make (Makeno, Make) VALUES (1, 'Bajaj'), (2, 'Ashok')");
        test::addMotorDefinition({.id = 1, .field = "Makeno", .type = "Combo", .sql = sql, .listField = "Make"});
        // Has to be announced before build. Qt Test fails the test if the message does not come,
        // so this also checks that the refusal is logged with the field name and the error number.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Build_GridRowList: Makeno: error %1: ")
                                                    .arg(ErrNo::NotUpdatable)));
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        QVERIFY(grid.field("Makeno")->list.isEmpty());
        // Both names in key order show that nothing was deleted and nothing renamed; an UPDATE
        // that ran would give "Gone,Gone".
        QCOMPARE(DbCon().scalar("SELECT group_concat(Make, ',') FROM (SELECT Make FROM Make ORDER BY Makeno)").toString(),
                 QString("Bajaj,Ashok"));
    }

    void rowCellsFollowTheDefinition()
    {
        // The two rows differ in the properties compared below: this one is bold, locked and has a
        // limit and a starting value, while the Memo row keeps the defaults.
        test::addMotorDefinition({.id = 7, .catId = 4, .category = "Vehicle", .label = "Registration No.",
                                  .field = "RegnNo", .type = "Texts", .tag = "SFR", .maxlen = 12, .cancelEdit = true,
                                  .bold = true, .initial = "MH-"});
        test::addMotorDefinition({.id = 8, .catId = 4, .srno = 2, .category = "Vehicle", .label = "Remark",
                                  .field = "Remark", .type = "Memo"});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        VeskGrid* g = grid.grid();
        QCOMPARE(g->cols(), 19);
        const int r = grid.rowOf("RegnNo");
        // The grid puts two spaces in front of the label, so the cell text is not equal to the
        // label in the definition.
        QCOMPARE(g->textMatrix(r, Col::Label), QStringLiteral("  Registration No."));
        QVERIFY(g->cell(GridCellProp::FontBold, r, Col::Label).toBool());
        QVERIFY(!g->cell(GridCellProp::FontBold, grid.rowOf("Remark"), Col::Label).toBool());
        // The initial text of the definition becomes the value of the row, both in the cell and
        // through valueOf.
        QCOMPARE(g->textMatrix(r, Col::Value), QStringLiteral("MH-"));
        QCOMPARE(grid.valueOf("RegnNo"), QStringLiteral("MH-"));
        QCOMPARE(g->textMatrix(r, Col::Category), QStringLiteral("Vehicle"));
        QCOMPARE(g->textMatrix(r, Col::RowType), QStringLiteral("Texts"));
        QCOMPARE(g->textMatrix(r, Col::Recordset), QStringLiteral("SFR"));
        QCOMPARE(g->textMatrix(r, Col::Maxlen), QStringLiteral("12"));
        QCOMPARE(g->textMatrix(r, Col::IdNo), QStringLiteral("7"));
        QCOMPARE(g->textMatrix(r, Col::Page), QStringLiteral("SF1"));
        // Checked because addDefinition writes SaveData as true for every row.
        QVERIFY(g->isChecked(r, Col::Save));
        QVERIFY(g->isChecked(r, Col::CancelEdit));
        QCOMPARE(g->rowHeight(r), 400);
        // A memo row is made taller, 1800 against 400, as its cell has to show several lines of
        // text.
        QCOMPARE(g->rowHeight(grid.rowOf("Remark")), 1800);
    }

    void columnsAndHeadingsOfTheMotorGrid()
    {
        ParticularsGrid grid(ParticularsPolicy::motor());
        VeskGrid* g = grid.grid();
        // The entry -1 takes the value column out of the exact comparison; its width varies with
        // the window and is held only to a minimum after the loop.
        const int widths[] = {270, 510, 4770, -1, 1830, 960, 960, 960, 960, 960, 960, 960, 960, 960, 960, 960, 1140, 1140, 1140};
        const char* headings[] = {"", "", "", "", "Field Name", "RowTypes", "Save", "Bold", "Sqlstring", "Recordset",
                                  "Maxlen", "idno", "Listfield", "KeyField", "Page", "List", "Boundtext", "Rtf",
                                  "Iscanceledit"};
        for (int c = 0; c < 19; ++c) {
            if (widths[c] > 0)
                QCOMPARE(g->colWidth(c), widths[c]);
            QCOMPARE(g->textMatrix(0, c), QString::fromLatin1(headings[c]));
            // Only the columns up to the value are for the user. The ones to its right carry the
            // definition of each row and stay hidden.
            QCOMPARE(g->colHidden(c), c > Col::Value);
        }
        QVERIFY(g->colWidth(Col::Value) >= 3870); // the value column takes the window's room
    }

    void editorLimitIsMaxlenElseTheTargetFieldsSize_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("maxlen");
        QTest::addColumn<int>("limit");
        // A maxlen above zero wins: 8 is the limit although the field itself takes 50, as the next
        // row shows.
        QTest::newRow("maxlen") << "PolicyNo" << "Pol" << 8 << 8;
        QTest::newRow("field size") << "PolicyNo" << "Pol" << 0 << 50;
        // Without a maxlen the size comes from the field in the table the tag stands for. An
        // unknown tag, a field the table lacks and a date field all end at 0, which sets no limit.
        QTest::newRow("unknown tag") << "PolicyNo" << "XYZ" << 0 << 0;
        QTest::newRow("field the table lacks") << "NoSuchField" << "Pol" << 0 << 0;
        QTest::newRow("a date field") << "PeriodFromdate" << "Pol" << 0 << 0;
    }
    void editorLimitIsMaxlenElseTheTargetFieldsSize()
    {
        QFETCH(QString, field);
        QFETCH(QString, tag);
        QFETCH(int, maxlen);
        QFETCH(int, limit);
        test::addMotorDefinition({.id = 1, .field = field, .tag = tag, .maxlen = maxlen});
        ParticularsModel model;
        model.load(ParticularsPolicy::motor(), {"SF1"});
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.at(0).maxLength, limit);
    }

    void keysAndNumbersAreNotNarrowed()
    {
        // 70000 does not fit in 16 bits, where it would wrap to 4464, so a narrowed id or limit
        // would show in the comparisons.
        test::addMotorDefinition({.id = 70000, .field = "Big", .maxlen = 70000});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        QCOMPARE(grid.field("Big")->definition.idNo, qint64(70000));
        QCOMPARE(grid.field("Big")->maxLength, 70000);
        QCOMPARE(grid.grid()->textMatrix(grid.rowOf("Big"), Col::IdNo), QStringLiteral("70000"));
    }

    void rebuildingReplacesRowsAndHeadings()
    {
        test::addMotorDefinition({.id = 1, .field = "A"});
        ParticularsGrid grid(ParticularsPolicy::motor());
        grid.build({"SF1"});
        grid.build({"SF1"});
        // The column heading row, one category heading and one data row. A second build that
        // appended to the first would leave more rows and a repeated heading.
        QCOMPARE(grid.grid()->rows(), 3);
        QCOMPARE(test::shownHeadings(grid), QStringList{"Policy Particulars"});
    }
};

// The grid is a widget and needs the QApplication this macro sets up. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestParticularsBuild)
#include "tst_particularsbuild.moc"
