/*
 * Builds particulars grids under the policy of each window and compares rows, columns, tooltips,
 * editing, lists and memo queries with expected values. The data rows name a policy and its
 * definition table as plain strings; policyNamed turns the first into a policy, while
 * addDefinition writes into the second, so the two must belong together. A grid takes in the
 * definitions at build, which is why the tests add them first and look up rows by field name
 * afterwards. The database behind all this is made new for each data row, so rows may reuse the
 * same ids.
 */
#include "DefinitionFixture.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsModel.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace vesk;
using test::Definition;

namespace Col = ParticularsCol;

// The five windows' grids: one engine, each window's differences in its policy. The other
// windows' definition tables are fixtures the test makes.
class TestParticularsPolicy : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::DefinitionDatabase> m_database;

    // Matches four fixed names and hands any other to the miscellaneous policy as its own
    // argument, so "FIR", "ENG" and "MIS" need no branch. A mistyped "motor" would therefore not
    // be rejected here: it would come back as a miscellaneous policy, and the test would fail
    // later on what the grid shows.
    static ParticularsPolicy policyNamed(const QString& name)
    {
        if (name == QLatin1String("motor"))
            return ParticularsPolicy::motor();
        if (name == QLatin1String("reinspection"))
            return ParticularsPolicy::reinspection();
        if (name == QLatin1String("theft"))
            return ParticularsPolicy::theftOpinion();
        if (name == QLatin1String("investigation"))
            return ParticularsPolicy::investigation();
        return ParticularsPolicy::miscellaneous(name);
    }

private Q_SLOTS:
    // QTest calls this before each data row, not once per test function, so a definition added by
    // one row is not there for the next.
    void init()
    {
        m_database = std::make_unique<test::DefinitionDatabase>();
        // SpotFinalMaster is not in this list although the motor rows write to it: they count on
        // the new database having it already. A policy that reads a further table needs that table
        // added here.
        for (const char* table : {"ReinspectionMaster", "TheftOpinionMaster", "InvistagationMaster", "HeadingMacEle"})
            test::createDefinitionTable(QString::fromLatin1(table));
    }
    // QTest calls this after a failed row too. The row's grid is a local of the test function, so
    // it is gone before its database is released, and init never holds two databases at once.
    void cleanup() { m_database.reset(); }

    void eachWindowReadsItsTableInItsOrder_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("table");
        // Rows from top to bottom, a category heading in square brackets and a definition by its
        // field name.
        QTest::addColumn<QStringList>("shown");
        // Rows: (id, page, category number, sequence, category) = (1, SF1, 2, 3, B), (2, XX1, 1, 2, A),
        // (3, FIR, 1, 1, A), (4, ENG, 2, 0, B).
        QTest::newRow("re-inspection: every page, category then sequence")
            << "reinspection" << "ReinspectionMaster" << QStringList{"[A]", "R3", "R2", "[B]", "R4", "R1"};
        QTest::newRow("investigation: the same order")
            << "investigation" << "InvistagationMaster" << QStringList{"[A]", "R3", "R2", "[B]", "R4", "R1"};
        // By sequence the rows come as R4 (0), R3 (1), R2 (2), R1 (3), with categories B, A, A, B.
        // A heading is due wherever the category changes from the row before, so B is expected
        // twice.
        QTest::newRow("theft opinion: sequence alone, a category split in two")
            << "theft" << "TheftOpinionMaster" << QStringList{"[B]", "R4", "[A]", "R3", "R2", "[B]", "R1"};
        // Only R3 is on one of these pages; R1 (SF1), R2 (XX1) and R4 (ENG) drop out, and category
        // B gets no heading because none of its rows is left.
        QTest::newRow("fire: pages POL, MEM, FIR in the table's order")
            << "FIR" << "HeadingMacEle" << QStringList{"[A]", "R3"};
        // R4 joins through its page ENG. It follows R3 although its sequence is 0 and that of R3
        // is 1, so a sort by sequence alone would fail here.
        QTest::newRow("engineering: ELM and ENG as well")
            << "ENG" << "HeadingMacEle" << QStringList{"[A]", "R3", "[B]", "R4"};
    }
    void eachWindowReadsItsTableInItsOrder()
    {
        QFETCH(QString, policy);
        QFETCH(QString, table);
        QFETCH(QStringList, shown);
        // The four rows go in by id, an order that differs from the one expected of the windows
        // showing all of them, so a grid that merely kept the order of insertion would fail there.
        test::addDefinition(table, {.id = 1, .page = "SF1", .catId = 2, .srno = 3, .category = "B", .field = "R1"});
        test::addDefinition(table, {.id = 2, .page = "XX1", .catId = 1, .srno = 2, .category = "A", .field = "R2"});
        test::addDefinition(table, {.id = 3, .page = "FIR", .catId = 1, .srno = 1, .category = "A", .field = "R3"});
        test::addDefinition(table, {.id = 4, .page = "ENG", .catId = 2, .srno = 0, .category = "B", .field = "R4"});
        ParticularsGrid grid(policyNamed(policy));
        // Were this argument followed, R1 would be the only row, yet every expected list contains
        // R3.
        grid.build({"SF1"}); // the pages a motor window would ask for; these windows have their own
        QCOMPARE(test::shownRows(grid), shown);
    }

    void columnsLabelsAndHeadingsOfEachDesign_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("columns");
        // The definition's label is "Policy No." in every row; the leading spaces are the indent
        // each policy adds, two for motor and four for the others.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("captions"); // row 0 over columns 1 to 3
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<QColor>("headingBack");
        QTest::newRow("motor") << "motor" << "SpotFinalMaster" << 19 << "  Policy No." << QStringList{"", "", ""} << 4770
                               << QColor(237, 239, 239);
        QTest::newRow("re-inspection") << "reinspection" << "ReinspectionMaster" << 18 << "    Policy No."
                                       << QStringList{"Catogary", "Heading", "Details"} << 5385 << QColor(237, 239, 239);
        QTest::newRow("theft opinion") << "theft" << "TheftOpinionMaster" << 18 << "    Policy No."
                                       << QStringList{"", "Catagory", "Heading"} << 3660 << QColor(237, 239, 239);
        QTest::newRow("investigation") << "investigation" << "InvistagationMaster" << 18 << "    Policy No."
                                       << QStringList{"Catogary", "Heading", "Details"} << 4710 << QColor(237, 239, 239);
        QTest::newRow("miscellaneous") << "MIS" << "HeadingMacEle" << 18 << "    Policy No."
                                       << QStringList{"Category", "Heading", "Details"} << 4845 << QColor(247, 255, 242);
    }
    void columnsLabelsAndHeadingsOfEachDesign()
    {
        QFETCH(QString, policy);
        QFETCH(QString, table);
        QFETCH(int, columns);
        QFETCH(QString, label);
        QFETCH(QStringList, captions);
        QFETCH(int, labelWidth);
        QFETCH(QColor, headingBack);
        // The table holds this one definition, so row 0 has the captions, row 1 the category
        // heading and the definition comes below them.
        test::addDefinition(table, {.id = 1, .page = "POL", .label = "Policy No.", .field = "PolicyNo"});
        ParticularsGrid grid(policyNamed(policy));
        grid.build({"POL"});
        VeskGrid* g = grid.grid();
        QCOMPARE(g->cols(), columns);
        // The row is looked up by field name, which works only after build.
        QCOMPARE(g->textMatrix(grid.rowOf("PolicyNo"), Col::Label), label);
        QCOMPARE((QStringList{g->textMatrix(0, 1), g->textMatrix(0, 2), g->textMatrix(0, 3)}), captions);
        QCOMPARE(g->colWidth(Col::Label), labelWidth);
        // Row 1 is the category heading. Miscellaneous is the one policy here with another
        // background colour for it.
        QCOMPARE(g->cell(GridCellProp::BackColor, 1, Col::Category).value<QColor>(), headingBack);
    }

    void tooltipOverTheValueCellByPolicy_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        // Compared character by character, so the runs of spaces before and inside the label
        // count; an empty tip means that the policy shows none.
        QTest::addColumn<QString>("tip");
        QTest::newRow("motor Combo") << "motor" << "SpotFinalMaster" << "Combo" << "Makeno" << "Make"
                                     << "Press F2 Key To Add New    Make";
        QTest::newRow("motor Lists") << "motor" << "SpotFinalMaster" << "Lists" << "Placeofsurvy" << "Place"
                                     << "Press F2 Key To Add New    Place";
        // The tip for this field is a fixed text: the label "Office" does not occur in it.
        QTest::newRow("motor issuing office") << "motor" << "SpotFinalMaster" << "List" << "PolicyIssuAuth" << "Office"
                                              << " Click And Type Here Policy Issuing Office ";
        QTest::newRow("motor Texts") << "motor" << "SpotFinalMaster" << "Texts" << "PolicyNo" << "Policy No."
                                     << "Click and type here   Policy No.";
        // The doubled space inside the label has to reach the tip unchanged, while the four spaces
        // of indent that this policy puts before labels in the grid must not.
        QTest::newRow("re-inspection") << "reinspection" << "ReinspectionMaster" << "Combo" << "Makeno"
                                       << "Make of  vehicle" << "Please Enter Make of  vehicle";
        QTest::newRow("investigation") << "investigation" << "InvistagationMaster" << "Texts" << "PolicyNo"
                                       << "Policy No." << "Please Enter Policy No.";
        QTest::newRow("theft opinion: none") << "theft" << "TheftOpinionMaster" << "Texts" << "PolicyNo"
                                             << "Policy No." << "";
        QTest::newRow("miscellaneous: none") << "MIS" << "HeadingMacEle" << "Texts" << "PolicyNo" << "Policy No."
                                             << "";
    }
    void tooltipOverTheValueCellByPolicy()
    {
        QFETCH(QString, policy);
        QFETCH(QString, table);
        QFETCH(QString, type);
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, tip);
        test::addDefinition(table, {.id = 1, .page = "POL", .label = label, .field = field, .type = type});
        ParticularsGrid grid(policyNamed(policy));
        grid.build({"POL"});
        VeskGrid* g = grid.grid();
        const int r = grid.rowOf(field);
        // Emitting the grid's own signal takes the place of a real pointer move, so the grid need
        // not be shown and no cell position has to be worked out.
        Q_EMIT g->mouseMoved(r, Col::Value);
        QCOMPARE(g->toolTipText(), tip);
        // None over the label, a hidden column or a heading row.
        for (const auto& [row, col] : {std::pair{r, int(Col::Label)}, std::pair{r, int(Col::FieldName)}, std::pair{1, int(Col::Value)}}) {
            // The first pass starts with the value cell's tip still set, if the policy has one, so
            // it proves that moving to the label clears it. The later passes start from an empty
            // tip and prove that none is set.
            Q_EMIT g->mouseMoved(row, col);
            QVERIFY(g->toolTipText().isEmpty());
        }
    }

    // Every key typed goes into an "Int" row's editor, whatever the window; the text is checked
    // whole when the edit ends.
    void intRowsTakeEveryKey_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("table");
        QTest::newRow("motor") << "motor"
                               << "SpotFinalMaster";
        QTest::newRow("re-inspection") << "reinspection"
                                       << "ReinspectionMaster";
    }
    void intRowsTakeEveryKey()
    {
        QFETCH(QString, policy);
        QFETCH(QString, table);
        test::addDefinition(table, {.id = 1, .page = "POL", .field = "Amount", .type = "Int"});
        ParticularsGrid grid(policyNamed(policy));
        grid.build({"POL"});
        // The editor is found through the application's focus widget, and there is one only while
        // a window of the program is active.
        QVERIFY(test::showActive(grid));
        grid.grid()->setCurrentCell(grid.rowOf("Amount"), Col::Value);
        grid.grid()->editCell();
        // The cast gives null when the focus is on anything but a line edit, so the check below
        // also proves that editCell opened an editor and gave it the focus.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // The letter in the middle is the point: an editor that let in digits alone would end with
        // "12".
        QTest::keyClicks(editor, "1a2");
        QCOMPARE(editor->text(), QStringLiteral("1a2"));
    }

    void listsThatNeedTheRowAboveByPolicy_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("table");
        // Whether the Modlno row gets its list at build. Branchautocode is expected to have none
        // under both policies, so it needs no column.
        QTest::addColumn<bool>("modelHasList");
        QTest::newRow("re-inspection") << "reinspection" << "ReinspectionMaster" << false;
        QTest::newRow("miscellaneous") << "MIS" << "HeadingMacEle" << true;
    }
    void listsThatNeedTheRowAboveByPolicy()
    {
        QFETCH(QString, policy);
        QFETCH(QString, table);
        QFETCH(bool, modelHasList);
        // With a make in the table the query has something to return, so an empty list below means
        // that the policy held it back.
        DbCon().execute("INSERT INTO Make (Makeno, Make) VALUES (1, 'Bajaj')");
        const QString sql = QStringLiteral("SELECT Makeno, Make FROM Make");
        test::addDefinition(table, {.id = 1, .page = "POL", .field = "Branchautocode", .type = "Combo", .sql = sql, .listField = "Make", .keyField = "Makeno"});
        // Both rows carry the same type, query and fields, so any difference between their lists
        // comes from the field name and the policy.
        test::addDefinition(table, {.id = 2, .page = "POL", .srno = 2, .field = "Modlno", .type = "Combo", .sql = sql, .listField = "Make", .keyField = "Makeno"});
        ParticularsGrid grid(policyNamed(policy));
        grid.build({"POL"});
        QVERIFY(grid.field("Branchautocode")->list.isEmpty());
        // An entry is written as "#key;text": Makeno 1 and Make "Bajaj" give "#1;Bajaj".
        QCOMPARE(grid.field("Modlno")->list, modelHasList ? QStringLiteral("#1;Bajaj") : QString());
        // The window fills a dependent list with the parent's key bound.
        DbCon().execute("INSERT INTO Make (Makeno, Make) VALUES (2, 'Ashok')");
        // Added after the first build, so the grid does not know this row until build runs again.
        // Its query has a placeholder for the parent's key.
        test::addDefinition(table, {.id = 3, .page = "POL", .srno = 3, .field = "Dependent", .type = "Lists",
                                    .sql = "SELECT Makeno, Make FROM Make WHERE Makeno = ?", .listField = "Make", .keyField = "Makeno"});
        grid.build({"POL"});
        // Key 2 is bound to the placeholder, so of the two makes only Ashok comes back; Bajaj in
        // the list would mean the key was not used. The expected text starts with "|", which the
        // Combo list above does not have.
        grid.rebuildList("Dependent", {2});
        QCOMPARE(grid.field("Dependent")->list, QStringLiteral("|#2;Ashok"));
        // The list is kept in two places, the field and the hidden column of its grid row, and
        // rebuildList has to bring both up to date.
        QCOMPARE(grid.grid()->textMatrix(grid.rowOf("Dependent"), Col::List), QStringLiteral("|#2;Ashok"));
    }

    void memoHistoryQueryByPolicy_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::newRow("motor cause") << "motor" << "Causeandnarure"
                                     << "SELECT Causeandnarure FROM SpotFinalRegister WHERE Causeandnarure <> ?"
                                     << QVariantList{QString()};
        // An empty query is how a policy says that the field has no history to offer.
        QTest::newRow("motor other memo") << "motor" << "Remark" << "" << QVariantList{};
        QTest::newRow("re-inspection: earlier remarks") << "reinspection" << "Anything"
                                                        << "SELECT Remark FROM PolicyMaster WHERE Shiftto = ?"
                                                        << QVariantList{QStringLiteral("RIN")};
        QTest::newRow("investigation: none") << "investigation" << "Anything" << "" << QVariantList{};
    }
    void memoHistoryQueryByPolicy()
    {
        QFETCH(QString, policy);
        QFETCH(QString, field);
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        // No definition is added and no grid is built: zoomFor answers from the policy and the
        // field name alone.
        const ParticularsZoom zoom = policyNamed(policy).zoomFor(field);
        QCOMPARE(zoom.sql, sql);
        QCOMPARE(zoom.params, params);
        // The value is dropped, since the tables may well be empty; what counts is that the
        // database accepts the statement with its parameters. Policies without a query have
        // nothing to run.
        if (!sql.isEmpty())
            DbCon().scalar(zoom.sql, zoom.params); // runs on the schema
    }
};

// With Qt Widgets this main makes a QApplication, which the grids need before any of them is
// constructed.
QTEST_MAIN(TestParticularsPolicy)
#include "tst_particularspolicy.moc"
