/*
 * Tests how damage lines of an earlier spot report are taken over, from the search and the merge
 * as plain functions, through the pick window alone, to the whole way from the button on the
 * damages tab to the stored rows. Every test starts from the same seven reports: four that the
 * search can find and three that each miss one condition for it. The expected texts rest on these
 * rows, so a change in storeReports changes them too.
 */
#include "MasterFixture.h"
#include "ModalSteps.h"
#include "SpotFixture.h"
#include "WindowGrab.h"
#include "motor/ImportSpot.h"
#include "motor/MotorTabs.h"
#include "motor/SpotDamagePage.h"
#include "motor/SpotLines.h"
#include "motor/SpotReportSearch.h"
#include "platform/grid/VeskGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace vesk;
using Col = SpotDamagePage::Col;

namespace {

// The report that receives the lines. The search lists it as well, so it appears among the
// expected numbers.
constexpr qint32 Target = 700;

void exec(const QString& sql, const QVariantList& params = {})
{
    DbCon().execute(sql, params);
}

// Shiftto is 'SPO' whatever the policy code, so a final report stored here differs from a spot
// report by PolicyCode alone. An empty registration stores no SpotFinalRegister row.
void storeSpot(qint32 tn, const QVariant& reportNo, const QVariant& reportText, const QString& date, const QString& insured,
               const QString& policyNo, const QString& registration, int policyCode = 2, int insurer = 5)
{
    exec("INSERT INTO PolicyMaster (Transactionno, Reportno, Reporttext, ReportDate, INSURED, PolicyNo, Companycode, "
         "Shiftto, PolicyCode) VALUES (?, ?, ?, ?, ?, ?, ?, 'SPO', ?)",
         {tn, reportNo, reportText, date, insured, policyNo, insurer, policyCode});
    if (!registration.isEmpty())
        exec("INSERT INTO SpotFinalRegister (Transactionno, RegistereNo) VALUES (?, ?)", {tn, registration});
}

// Answers the new row's trnauto, read as the highest in the table, which holds while the numbers
// rise and nothing else inserts. The description goes into the RTF unescaped, so keep braces and
// backslashes out of it.
qint64 storeLine(qint32 tn, int srno, const QString& heading, const QString& description)
{
    exec("INSERT INTO SpotSheet3 (Transactionno, SRNO, Heading, Description, DescriptionRTF, HeadingNumber) "
         "VALUES (?, ?, ?, ?, ?, ?)",
         {tn, srno, heading, description, QString("{\\rtf1 %1}").arg(description), 10 + srno});
    return DbCon().scalar("SELECT MAX(trnauto) FROM SpotSheet3").toLongLong();
}

// Earlier spot reports beside the target, a final report, a spot report without its vehicle
// row and one of an insurer that is gone.
void storeReports()
{
    exec("INSERT INTO Companymaster (Companycode, CompanyName) VALUES (5, 'Acme General')");
    // 600 has report number 2 and 601 has number 1, so the expected "601,600" shows an order by
    // report number, not by insertion.
    storeSpot(600, 2, "MS-2/2014", "2014-11-03", "A. Shah", "P-100", "MH-12 XY 9");
    storeSpot(601, 1, "MS-1/2014", "2014-12-20", "R. Kulkarni", "P-200%", "GJ-05 AA 1");
    storeSpot(602, 3, QVariant(), "2015-01-07", "B. Rao", "P-300", "MH-14 ZZ 2");
    // 603 to 605 share their insured with 601. A search for that name that finds 601 alone shows
    // that each of the three is kept out.
    storeSpot(603, 5, "MF-5/2014", "2014-12-21", "R. Kulkarni", "P-201", "MH-12 XY 8", 1);
    storeSpot(604, 6, "MS-6/2014", "2014-12-22", "R. Kulkarni", "P-202", QString());
    storeSpot(605, 7, "MS-7/2014", "2014-12-23", "R. Kulkarni", "P-203", "MH-12 XY 7", 2, 99);
    storeSpot(Target, 4, "MS-4/2015", "2015-01-10", "T. Owner", "P-400", "MH-12 AB 1234");
    exec("INSERT INTO SpotSheet2 (Transactionno) VALUES (?)", {Target});
    exec("INSERT INTO Companysub (Branchautocode, CompanyCode, BRDIV) VALUES (8, 5, 'DO 2')");
    exec("UPDATE PolicyMaster SET Branchautocode = 8 WHERE Transactionno = ?", {Target});
    // The first two headings differ only in case, which the merge has to tell apart. 602 gets no
    // lines at all, for the empty case of the pick window.
    storeLine(600, 1, "Bumper", "Cracked");
    storeLine(600, 2, "bumper", "Scratched");
    storeLine(600, 3, "Bonnet", "Dented");
    for (int i = 1; i <= 5; ++i)
        storeLine(601, i, QString("Part %1").arg(i), "Bent");
}

// Takes the first text of each row as its number, so a row must not be empty. No rows give an
// empty text, as the "nothing" case expects.
QString transactionnos(const QList<QStringList>& rows)
{
    QStringList numbers;
    for (const QStringList& row : rows)
        numbers << row.first();
    return numbers.join(',');
}

// Rows as "heading=description:id|...".
QList<SpotLines::Line> linesOf(const QString& text)
{
    // "Bumper=old:11" gives heading Bumper, description old and trnauto 11. A missing id becomes
    // 0, and an empty text gives no lines.
    QList<SpotLines::Line> lines;
    for (const QString& item : text.split('|', Qt::SkipEmptyParts)) {
        SpotLines::Line line;
        const QString head = item.section(':', 0, 0);
        line.heading = head.section('=', 0, 0);
        // Takes all that follows the first '=', so a description may hold one itself; a ':' would
        // cut it short.
        line.description = head.section('=', 1);
        line.trnauto = item.section(':', 1).toLongLong();
        lines << line;
    }
    return lines;
}

// Writes the form linesOf reads, with heading, description and id only; a difference in another
// field of a line does not show.
QString textOf(const QList<SpotLines::Line>& lines)
{
    QStringList items;
    for (const SpotLines::Line& line : lines)
        items << QString("%1=%2:%3").arg(line.heading, line.description).arg(line.trnauto);
    return items.join('|');
}

QStringList column(const VeskGrid& grid, int col)
{
    return test::gridColumn(grid, col);
}

} // namespace

// The reuse of an earlier spot report's damage lines: the search of spot reports, the lines
// of the report clicked with their tick boxes, and their merge into the damages grid.
class TestImportSpot : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    // Checked after the click that opens the pick window: had the window not appeared, the checks
    // inside it would not have run and the test would otherwise miss that.
    bool m_seen = false;

private Q_SLOTS:
    // Qt Test runs this before each data row too, so no row sees what another one changed.
    void init()
    {
        f.setUp();
        storeReports();
    }
    void cleanup() { f.tearDown(); }

    void searchOfSpotReports_data()
    {
        using C = SpotReportSearch::Criterion;
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("found");
        QTest::newRow("no word: every spot report") << int(C::ReportNumber) << "" << "601,600,602,700";
        QTest::newRow("report number") << int(C::ReportNumber) << "ms-2" << "600";
        // The order follows the registration here: MH-12 AB, MH-12 XY, MH-14.
        QTest::newRow("vehicle number") << int(C::VehicleNumber) << "mh-1" << "700,600,602";
        QTest::newRow("insured name") << int(C::InsuredName) << "KULKARNI" << "601";
        // As a wildcard the % would let "0%" find P-100, P-300 and P-400 too; taken as typed, it
        // is only in P-200%.
        QTest::newRow("policy number, % as typed") << int(C::PolicyNumber) << "0%" << "601";
        // The word is matched against the date as shown: 2014-12-20 reads 20/12/2014.
        QTest::newRow("report date as shown") << int(C::ReportDate) << "/12/2014" << "601";
        QTest::newRow("report date, day and month") << int(C::ReportDate) << "07/01" << "602";
        QTest::newRow("nothing") << int(C::InsuredName) << "Nobody" << "";
    }
    void searchOfSpotReports()
    {
        QFETCH(int, criterion);
        QFETCH(QString, word);
        QFETCH(QString, found);
        const QList<QStringList> rows = SpotReportSearch::rows(SpotReportSearch::Criterion(criterion), word);
        QCOMPARE(transactionnos(rows), found);
        // Where 600 is the only hit its whole row is compared, including the stored 2014-11-03
        // turned into 03/11/2014.
        if (found == "600")
            QCOMPARE(rows.first(), QStringList({"600", "MS-2/2014", "P-100", "MH-12 XY 9", "03/11/2014", "A. Shah", "",
                                                "Acme General"}));
    }

    // A line goes into the first row of its heading, letter for letter, else into a new row at
    // the end; the row keeps its record id.
    void mergeByHeading_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QList<int>>("taken");
        // Bumper is found at index 0 and keeps id 11; bumper matches no row and is added at index
        // 2 with id 0.
        QTest::newRow("Bumper and bumper") << "Bumper=old:11|Bonnet=:12" << "Bumper=Cracked:0|bumper=Scratched:0"
                                           << "Bumper=Cracked:11|Bonnet=:12|bumper=Scratched:0" << QList<int>{0, 2};
        // The first Roof adds row 1 and the second then finds that row and overwrites it, so index
        // 1 is listed once and "first" is gone.
        QTest::newRow("the same heading twice") << "Door=:0" << "Roof=first:0|Roof=second:0"
                                                << "Door=:0|Roof=second:0" << QList<int>{1};
        // The line's own id 9 is dropped: the row keeps 1, and the second Roof stays as it was.
        QTest::newRow("the first of two rows") << "Roof=a:1|Roof=b:2" << "Roof=c:9" << "Roof=c:1|Roof=b:2"
                                               << QList<int>{0};
        QTest::newRow("no lines") << "Door=:5" << "" << "Door=:5" << QList<int>{};
    }
    void mergeByHeading()
    {
        QFETCH(QString, rows);
        QFETCH(QString, lines);
        QFETCH(QString, merged);
        QFETCH(QList<int>, taken);
        QList<SpotLines::Line> target = linesOf(rows);
        // merge changes target in place, so it has to run before the rows are compared. Its
        // indexes count from 0, while the grid's lines start at row 1.
        QCOMPARE(SpotLines::merge(target, linesOf(lines)), taken);
        QCOMPARE(textOf(target), merged);
    }

    // "Import Previous report" on the spot report: the lines of an earlier report found by its
    // number, two of them ticked, merged into the damages and stored by the next save.
    void importedLinesAreMergedAndStoredBySave()
    {
        // Bumper also occurs in report 600 and Door does not, so one row is overwritten and the
        // other has to stay.
        const qint64 bumper = storeLine(Target, 1, "Bumper", "Old text");
        storeLine(Target, 2, "Door", "Scratched");
        MotorReport* w = f.open("SPO", Target);
        QApplication::setActiveWindow(f.m_area.get());
        QTabBar* tabs = w->C1Tab1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::SpotDamages).center());
        QCOMPARE(w->C1Tab1()->currentIndex(), int(MotorTabs::SpotDamages));
        VeskGrid* grid = w->spotDamages()->Spot3Grid();
        QVERIFY(w->spotDamages()->ImPort_prv()->isEnabled());

        // Set up before the click below, which returns only when the modal window has closed.
        test::whenModalShown<ImportSpot>(this, m_seen, [&](ImportSpot& pick) {
            QCOMPARE(pick.windowTitle(), QString("Import Previous Report Data"));
            QTest::keyClicks(pick.SerchBy(), "ms-2");
            // The heading row and report 600.
            QCOMPARE(pick.SerchFg()->rows(), 2);
            test::clickCell(*pick.SerchFg(), 1, 1);
            QCOMPARE(column(*pick.ImpoGrd(), ImportSpot::HeadingCol), QStringList({"Bumper", "bumper", "Bonnet"}));
            // Bonnet stays unticked, so it must not turn up in the damages.
            test::clickCell(*pick.ImpoGrd(), 1, ImportSpot::SelectionCol);
            test::clickCell(*pick.ImpoGrd(), 2, ImportSpot::SelectionCol);
            QTest::mouseClick(pick.Cmdimpo(), Qt::LeftButton);
        });
        QTest::mouseClick(w->spotDamages()->ImPort_prv(), Qt::LeftButton);
        QVERIFY(m_seen);
        // Bumper took the new text in its place, Door kept its own, and bumper came in as a third
        // row.
        QCOMPARE(column(*grid, Col::HeadingCol), QStringList({"Bumper", "Door", "bumper"}));
        QCOMPARE(column(*grid, Col::DescriptionCol), QStringList({"Cracked", "Scratched", "Scratched"}));
        QCOMPARE(column(*grid, Col::IdCol).at(0), QString::number(bumper));
        // The added row has no record id until it is saved.
        QCOMPARE(column(*grid, Col::IdCol).at(2), QString());
        QCOMPARE(grid->rowHeight(1), int(SpotDamagePage::RowHeight));
        QCOMPARE(grid->rowHeight(3), int(SpotDamagePage::RowHeight));
        // The import changes the grid only: the database still holds the two lines stored at the
        // start.
        QCOMPARE(test::SpotRows::count("SELECT COUNT(*) FROM SpotSheet3 WHERE Transactionno = ?", {Target}), 2);

        test::ConfirmAnswer answer; // the plausibility warnings
        w->Save_data();
        QList<QString> stored;
        for (const SpotLines::Line& line : SpotLines::stored(Target))
            stored << QString("%1 %2 %3").arg(line.srno, line.heading, line.description);
        // Door and bumper both have number 2, as bumper does in report 600, so line numbers need
        // not be unique within a report.
        QCOMPARE(stored, QList<QString>({"1 Bumper Cracked", "2 Door Scratched", "2 bumper Scratched"}));
        // The same id as before shows that the row was updated, not deleted and stored anew.
        QCOMPARE(SpotLines::stored(Target).first().trnauto, bumper);
    }

    // The pick window: each report clicked shows its own lines without ticks (a report without
    // lines none); "Select All" ticks and clears them; nothing ticked imports nothing.
    void eachLoadShowsItsLinesUnticked()
    {
        SpotDamagePage page;
        test::SpotRows rows;
        // The link reads the number from rows through a pointer, so rows has to stay alive while
        // page uses it.
        rows.transactionno = Target;
        page.setReport(rows.link());
        page.Load_SpotGrid();
        ImportSpot pick(page);
        pick.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pick));
        // The list is filled before a word is typed, with the same four reports as a search for an
        // empty word.
        QCOMPARE(column(*pick.SerchFg(), 0), QStringList({"601", "600", "602", "700"}));
        test::clickCell(*pick.SerchFg(), 1, 0); // 601: five lines
        QCOMPARE(pick.ImpoGrd()->rows(), 6);
        // This tick gives the next load something to clear: if it were kept, it would fall on row
        // 2 of report 600.
        test::clickCell(*pick.ImpoGrd(), 2, ImportSpot::SelectionCol);
        QVERIFY(pick.ImpoGrd()->isChecked(2, ImportSpot::SelectionCol));
        test::clickCell(*pick.SerchFg(), 2, 0); // 600: three lines
        QCOMPARE(pick.ImpoGrd()->rows(), 4);
        QCOMPARE(pick.tickedLines().size(), 0);
        QTest::mouseClick(pick.Check1(), Qt::LeftButton);
        QCOMPARE(pick.tickedLines().size(), 3);
        test::grabWindow(pick, "ImportSpot");
        QTest::mouseClick(pick.Check1(), Qt::LeftButton);
        QCOMPARE(pick.tickedLines().size(), 0);
        test::clickCell(*pick.SerchFg(), 3, 0); // 602: none
        // Only the heading row is left.
        QCOMPARE(pick.ImpoGrd()->rows(), 1);
        // Taken before the import, to show that the damages grid stays the same.
        const QStringList before = column(*page.Spot3Grid(), Col::HeadingCol);
        QTest::mouseClick(pick.Cmdimpo(), Qt::LeftButton);
        // With nothing ticked the window still closes as accepted.
        QCOMPARE(pick.result(), int(QDialog::Accepted));
        QCOMPARE(column(*page.Spot3Grid(), Col::HeadingCol), before);
    }

    // Another criterion waits for the next change of the word.
    void searchFollowsTheTypedWord()
    {
        SpotDamagePage page;
        ImportSpot pick(page);
        pick.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pick));
        QCOMPARE(pick.Combo1()->currentText(), QString("Report Number"));
        pick.Combo1()->setFocus();
        QTest::keyClick(pick.Combo1(), Qt::Key_Down);
        QCOMPARE(pick.Combo1()->currentText(), QString("Vehicle Number"));
        // The heading row and four reports, as before the criterion changed; the vehicle search
        // starts with the first letter typed.
        QCOMPARE(pick.SerchFg()->rows(), 5);
        // Sent key by key as a user types. 601 drops out, as its registration begins with GJ.
        QTest::keyClicks(pick.SerchBy(), "mh-1");
        QCOMPARE(column(*pick.SerchFg(), 0), QStringList({"700", "600", "602"}));
        QTest::keyClick(pick.SerchBy(), Qt::Key_Backspace);
        QCOMPARE(column(*pick.SerchFg(), 0), QStringList({"700", "600", "602"})); // "mh-" is in each
    }
};

// The test class is declared in a .cpp, so its moc output has to be included after it, or the
// program does not link.
QTEST_MAIN(TestImportSpot)
#include "tst_importspot.moc"
