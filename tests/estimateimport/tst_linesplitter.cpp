/*
 * Checks how the text of a pane becomes a table of cells. The smallest steps come first, a line
 * into cells and a text into lines, then whole splits, where a line of fewer than two cells joins
 * the description of the row above. In the resulting table row 0 holds the title and the column
 * boxes, column 0 the row boxes, column 1 the descriptions, and the cells start at column 2. Later
 * tests delete ticked rows and columns, check that tables are independent of their text and of
 * copies, and feed in random text.
 */
#include "estimateimport/LineSplitter.h"
#include "estimateimport/SplitTable.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

using namespace vesk;
using LineSplitter::Pass;

class TestLineSplitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsOfLine_data();
    void cellsOfLine();
    void linesOfText_data();
    void linesOfText();
    void continuationLinesJoinTheRowAbove();
    void firstLinesStayRows();
    void blankPaneGivesHeaderOnly();
    void widthFollowsTheWidestLine();
    void tickedRowsAndColumnsAreDeleted();
    void tableKeepsItsCellsWhenTheTextChanges();
    void neverFailsOnRandomInput();
};

void TestLineSplitter::cellsOfLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("labour");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("part with quantity and amount")
        << QStringLiteral("FRONT BUMPER  1  2,500.00") << false << QStringList{"FRONT BUMPER", "1", "2,500.00"};
    QTest::newRow("runs of blanks absorbed")
        << QStringLiteral("   BONNET   3200") << false << QStringList{"BONNET", "3200"};
    // Without a pair of blanks the tabs separate the cells. Once the line has a pair, as in the
    // next row, a tab is ordinary text inside a cell.
    QTest::newRow("tabs only: each later cell keeps its tab")
        << QStringLiteral("a\tb\tc") << false << QStringList{"a", "\tb", "\tc"};
    QTest::newRow("a pair of blanks wins over a tab")
        << QStringLiteral("a\tb  c") << false << QStringList{"a\tb", "c"};
    // The labour pass cuts the first digit off a leading number, 123 into 1 and 23. The next row
    // shows the part pass leaving the same number whole.
    QTest::newRow("labour line with a leading number")
        << QStringLiteral("123  PAINTING  500") << true << QStringList{"1", "23", "PAINTING", "500"};
    QTest::newRow("the same line in the part pass")
        << QStringLiteral("123  PAINTING  500") << false << QStringList{"123", "PAINTING", "500"};
    QTest::newRow("labour line led by text") << QStringLiteral("DENTING  800") << true << QStringList{"DENTING", "800"};
    QTest::newRow("single blanks stay inside") << QStringLiteral("WITH MOULDING") << false << QStringList{"WITH MOULDING"};
    // An empty or blank line gives no cells at all, not one empty cell, and a trailing pair of
    // blanks adds no empty cell either.
    QTest::newRow("empty line") << QString() << false << QStringList{};
    QTest::newRow("blanks only") << QStringLiteral("      ") << true << QStringList{};
    QTest::newRow("trailing pair of blanks") << QStringLiteral("DOOR  ") << false << QStringList{"DOOR"};
}

void TestLineSplitter::cellsOfLine()
{
    QFETCH(QString, line);
    QFETCH(bool, labour);
    QFETCH(QStringList, cells);
    QCOMPARE(LineSplitter::cellsOf(line, labour ? Pass::Labour : Pass::Part), cells);
}

void TestLineSplitter::linesOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A line end closes its line and opens no further one, so the final CR LF adds nothing. CR LF
    // counts as one line end, while empty lines between others are kept.
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR alone") << QStringLiteral("a\rb") << QStringList{"a", "b"};
    QTest::newRow("LF alone") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines count") << QStringLiteral("\r\na\r\n\r\nb") << QStringList{"", "a", "", "b"};
    QTest::newRow("nothing") << QString() << QStringList{};
}

void TestLineSplitter::linesOfText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(LineSplitter::linesOf(text), lines);
}

void TestLineSplitter::continuationLinesJoinTheRowAbove()
{
    // The second line has one cell and the third has none, so both join DOOR's description, each
    // with its own CR LF. The widest line has three cells, which makes five columns, and the
    // header has a box over each cell column but not over the description.
    const SplitTable t =
        LineSplitter::split(QStringLiteral("DOOR  2  4000\r\nWITH MOULDING\r\n\r\nBONNET  1  3200\r\n"), Pass::Part);
    QCOMPARE(t.rowCount(), 3);
    QCOMPARE(t.row(0), (QStringList{"Part", "Description", "False", "False", "False"}));
    QCOMPARE(t.row(1), (QStringList{"False", "WITH MOULDING\r\n\r\n", "DOOR", "2", "4000"}));
    QCOMPARE(t.row(2), (QStringList{"False", "", "BONNET", "1", "3200"}));
}

void TestLineSplitter::firstLinesStayRows()
{
    // An empty first line stays an empty row; a single-cell first line is a row of its own.
    const SplitTable empty = LineSplitter::split(QStringLiteral("\r\nDOOR  2"), Pass::Part);
    QCOMPARE(empty.rowCount(), 3);
    QCOMPARE(empty.cell(1, 2), QString());
    QCOMPARE(empty.cell(2, 2), QStringLiteral("DOOR"));

    const SplitTable single = LineSplitter::split(QStringLiteral("ESTIMATE NO 12\nOIL  300"), Pass::Labour);
    QCOMPARE(single.rowCount(), 3);
    QCOMPARE(single.cell(0, 0), QStringLiteral("Labour"));
    QCOMPARE(single.cell(1, 2), QStringLiteral("ESTIMATE NO 12"));
    QCOMPARE(single.cell(2, 3), QStringLiteral("300"));
}

void TestLineSplitter::blankPaneGivesHeaderOnly()
{
    for (const QString& text : {QString(), QStringLiteral("     ")}) {
        const SplitTable t = LineSplitter::split(text, Pass::Part);
        QCOMPARE(t.rowCount(), 1);
        // With no cells to hold, the table keeps only its two fixed columns, so the header has no
        // column boxes.
        QCOMPARE(t.row(0), (QStringList{"Part", "Description"}));
    }
}

void TestLineSplitter::widthFollowsTheWidestLine()
{
    // B has four cells, and with the box and description columns that makes six; shorter rows are
    // filled up to that width. C joins row 2 and gets a CR LF in the description although the text
    // ends without one.
    const SplitTable t = LineSplitter::split(QStringLiteral("A  1\r\nB  2  3  4\r\nC"), Pass::Part);
    QCOMPARE(t.colCount(), 6);
    for (const QStringList& row : t.rows())
        QCOMPARE(row.size(), 6);
    QCOMPARE(t.cell(2, 1), QStringLiteral("C\r\n"));
}

void TestLineSplitter::tickedRowsAndColumnsAreDeleted()
{
    SplitTable t = LineSplitter::split(QStringLiteral("A  1  10\r\nB  2  20\r\nC  3  30"), Pass::Part);
    // Two neighbouring rows are ticked on purpose, since a deletion that steps on after removing
    // one would miss the next. Dropping column 3 as well takes out the quantities, so C is left
    // with its amount 30.
    t.setCell(1, 0, QStringLiteral("True"));
    t.setCell(2, 0, QStringLiteral("True"));
    t.setCell(0, 3, QStringLiteral("True"));
    t.deleteTickedRows();
    t.deleteTickedColumns();
    QCOMPARE(t.rowCount(), 2);
    QCOMPARE(t.row(1), (QStringList{"False", "", "C", "30"}));

    SplitTable untouched = LineSplitter::split(QStringLiteral("A  1"), Pass::Part);
    const SplitTable before = untouched;
    untouched.deleteTickedColumns();
    QCOMPARE(untouched.rows(), before.rows());

    // The header is ticked along with the other rows and must survive, as the table never goes
    // below one row.
    for (int row = 0; row < t.rowCount(); ++row)
        t.setCell(row, 0, QStringLiteral("True"));
    t.deleteTickedRows();
    QCOMPARE(t.rowCount(), 1);
}

void TestLineSplitter::tableKeepsItsCellsWhenTheTextChanges()
{
    QString text = QStringLiteral("DOOR  2  4000\r\nWITH MOULDING\r\nBONNET  1");
    SplitTable t = LineSplitter::split(text, Pass::Part);
    // The text is changed and then emptied after the split. A table that only pointed into it
    // would now show DXXR or nothing instead of DOOR.
    text.replace(u'O', u'X');
    text = QString();
    QCOMPARE(t.row(1), (QStringList{"False", "WITH MOULDING\r\n", "DOOR", "2", "4000"}));

    // A copy is a table of its own; an edited description grows on from what it held.
    SplitTable copy = t;
    copy.setCell(2, 1, QStringLiteral("NEW"));
    copy.appendToLastDescription(u" PART");
    // Column 6 lies beyond the five there are, so the copy widens to seven and fills the gap with
    // empty cells. This is why the copy's row 1 is compared by its first five cells, while the
    // original stays at five columns.
    copy.setCell(2, 6, QStringLiteral("X"));
    QCOMPARE(copy.row(2), (QStringList{"False", "NEW PART", "BONNET", "1", "", "", "X"}));
    QCOMPARE(copy.row(1).mid(0, 5), t.row(1));
    QCOMPARE(t.row(2), (QStringList{"False", "", "BONNET", "1", ""}));
    QCOMPARE(t.colCount(), 5);
}

void TestLineSplitter::neverFailsOnRandomInput()
{
    // Random texts of blanks, tabs, line ends, digits and letters: every split ends, every
    // row has the table's width, and no cell starts or ends with a blank.
    QRandomGenerator random(20261216);
    // The blank stands twice, which makes it twice as likely as any other character and pairs of
    // blanks more frequent.
    const QString alphabet = QStringLiteral("  \t\r\n0123456789.,AB-\u00e9\u20b9");
    QElapsedTimer clock;
    clock.start();
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // The upper bound is excluded, so lengths run from 0 to 199 and empty texts can occur.
        const int length = int(random.bounded(200));
        for (int i = 0; i < length; ++i)
            text += alphabet.at(int(random.bounded(int(alphabet.size()))));
        for (Pass pass : {Pass::Part, Pass::Labour}) {
            const SplitTable t = LineSplitter::split(text, pass);
            QVERIFY(t.rowCount() >= 1);
            const QList<QStringList> rows = t.rows();
            for (const QStringList& row : rows)
                QCOMPARE(row.size(), t.colCount());
            // Starts at row 1 and column 2 to look only at split cells, leaving out the header,
            // the boxes and the descriptions. Only blanks are ruled out at the edges, because a
            // cell may keep the tab before it.
            for (int r = 1; r < t.rowCount(); ++r)
                for (int c = 2; c < t.colCount(); ++c) {
                    const QString& cell = rows.at(r).at(c);
                    QVERIFY(!cell.startsWith(u' ') && !cell.endsWith(u' '));
                }
        }
    }
    QVERIFY2(clock.elapsed() < 60000, "the splitter took far too long on short random texts");
}

// No widgets are used, so the guiless main with its QCoreApplication is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestLineSplitter)
#include "tst_linesplitter.moc"
