/*
 * Opens the full-screen assessment window from the motor window's Assessment tab, works in it as a
 * user would and then checks the tab and the tables. The report is written straight into the
 * database by insertAssessedReport, opened by openReport and brought to its Assessment tab. What
 * is to be done in the full-screen window is handed over as a lambda before the button is clicked,
 * because the click does not return until that window has closed. The checks after the click
 * therefore see the state the closed window left behind.
 */
#include "MotorFixture.h"
#include "ModalSteps.h"
#include "SheetEditing.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "assessment/AssessmentRules.h"
#include "assessment/FrmAssesessment.h"
#include "motor/MotorTabs.h"
#include "platform/grid/VeskGrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

using namespace vesk;
using namespace vesk::AssessmentCol;

// "&View Full Screen" of the motor window's Assessment tab: the full-screen window works
// the saved report's sheet, and the tab shows what was changed there once it closes.
class TestMotorFullScreen : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    // The one report number shared by the inserts, the count and the opening, so all of them speak
    // of the same report.
    static constexpr qint32 Report = 500;

    // One row for the Assessment table; the group decides which amount column and which tax the
    // row gets.
    struct Line
    {
        int subgroup;
        int group;
        const char* part;
        double estimate;
        double assessed; // metal for a part, labour otherwise
    };

    // A saved final report, metal rate 25, its tax set and a dozen lines.
    static void insertAssessedReport()
    {
        test::MotorFixture::insertReport(Report, 12, QStringLiteral("FIN"), 1, QStringLiteral("F-12/2026"),
                                         QStringLiteral("2026-03-02"));
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep) VALUES (?, 25)"), {Report});
        for (const auto& [type, description, tax1] :
             {std::tuple{1, "VAT on parts", 12.5}, std::tuple{3, "Service tax on labour", 14.0}})
            DbCon().execute(QStringLiteral("INSERT INTO AssTaxTran (Transactionno, TaxType, TaxDescription, tax1, tax2) "
                                           "VALUES (?, ?, ?, ?, 0)"),
                            {Report, type, QString::fromLatin1(description), tax1});
        const Line lines[] = {
            {1, 1, "Front bumper", 4200, 3800},         {1, 1, "Bonnet", 6500, 5900},
            {1, 1, "Head lamp assembly LH", 3100, 3100}, {1, 1, "Radiator grille", 1450, 1200},
            {3, 1, "Fog lamp RH", 980, 980},             {3, 1, "Horn assembly", 640, 0},
            {5, 1, "Front windshield glass", 5200, 5200}, {4, 1, "Radiator", 7300, 6800},
            {2, 2, "Bumper removing and refitting", 450, 400}, {2, 2, "Bonnet denting", 900, 750},
            {7, 2, "Painting of bonnet", 2800, 2500},    {9, 2, "Wheel alignment", 350, 350},
        };
        // Serial numbers count from 1 within a subgroup, since a missing key starts at 0 before
        // the increment. The four lines of subgroup 1 get 1 to 4, and Fog lamp RH, the first of
        // subgroup 3, gets 1 again.
        QHash<int, int> serials;
        // Group 1 puts the amount in AssessedXdep with tax type 1 at 12.5, the other group puts it
        // in labour with type 3 at 14, and the unused column gets 0. An assessed amount of 0 also
        // sets DELITM, which here happens for Horn assembly alone.
        for (const Line& l : lines)
            DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour, "
                                           "remark, EQty, Estimated, AQty, AssessedXdep, labour, DELITM, TaxType, Tax1, "
                                           "TaxDescription, Modlno, AddedDum) VALUES (?, ?, ?, ?, ?, 'Damaged', '1', ?, '1', "
                                           "?, ?, ?, ?, ?, ?, 0, 0)"),
                            {Report, l.subgroup, l.group, ++serials[l.subgroup], QString::fromLatin1(l.part), l.estimate,
                             l.group == 1 ? l.assessed : 0.0, l.group == 1 ? 0.0 : l.assessed, l.assessed == 0,
                             l.group == 1 ? 1 : 3, l.group == 1 ? 12.5 : 14.0,
                             QString::fromLatin1(l.group == 1 ? "VAT on parts" : "Service tax on labour")});
    }

    static int storedLines()
    {
        return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM Assessment WHERE Transactionno = ?"), {Report}).toInt();
    }

    // Hands back null when no window opened. The callers check that, as QVERIFY returns without a
    // value and cannot stand in a function that returns one.
    MotorReport* openReport()
    {
        insertAssessedReport();
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        if (w)
            w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        return w;
    }

    // The "Apply tax" box of the page, made here when the page has none of its own.
    static QCheckBox* applyTaxBox(AssessmentPage& page)
    {
        auto* box = page.findChild<QCheckBox*>(QStringLiteral("Addtax"));
        if (!box) {
            // The page becomes the box's parent and so owns it; the object name lets a later
            // search by name find this box instead of making a second.
            box = new QCheckBox(QStringLiteral("Apply tax"), &page);
            box->setObjectName(QStringLiteral("Addtax"));
        }
        return box;
    }

private Q_SLOTS:
    // Runs before each test function and each data row, so the inserts with the fixed number 500
    // do not meet rows of an earlier run.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // A new row, an amount changed and a row deleted in the full-screen window are on the
    // tab's sheet after it closed.
    void editsThereAreShownOnTheTab()
    {
        MotorReport* w = openReport();
        QVERIFY(w);
        AssessmentPage& page = *w->assessment();
        VeskGrid& tab = *page.AssessmentGrid();
        // The heading, the twelve inserted lines and the empty entry row at the end: 1 + 12 + 1.
        QCOMPARE(tab.rows(), 14);
        QVERIFY(page.CmdFullScreen()->isEnabled());
        bool seen = false;
        test::whenModalShown<FrmAssesessment>(this, seen, [&](FrmAssesessment& fs) {
            VeskGrid& grid = *fs.AssessmentGrid();
            QCOMPARE(grid.rows(), 14);
            QCOMPARE(grid.textMatrix(0, Metal), QStringLiteral("Metal 25%"));
            test::typeIntoCell(grid, fs.sheet(), 1, Estimate, QStringLiteral("4350"));
            // The answer is lined up before the delete button is clicked, because the question
            // comes up within that click. The current cell picks the row that goes: row 2, the
            // Bonnet line.
            f.m_script->answer(MsgResult::Yes);
            grid.setCurrentCell(2, Particular);
            fs.CmdRowDel()->click();
            // Read after the deletion, which moved the entry row up from 13 to 12. Typing into it
            // makes a line of it and a new entry row follows, so the tab is back at 14 rows.
            const int entry = grid.rows() - 1;
            test::typeIntoCell(grid, fs.sheet(), entry, Particular, QStringLiteral("Wiper motor"));
            fs.CmdClose()->click();
        });
        page.CmdFullScreen()->click();
        QVERIFY(seen);
        // Twelve lines, less the deleted one, plus the added one.
        QCOMPARE(storedLines(), 12);
        QCOMPARE(tab.rows(), 14);
        QCOMPARE(tab.textMatrix(1, Particular), QStringLiteral("Front bumper"));
        QCOMPARE(tab.textMatrix(1, Estimate), QStringLiteral("4350"));
        // The sheet still holds "Bonnet denting", so -1 also rests on the search matching the
        // whole cell and not its beginning.
        QCOMPARE(tab.findRow(QStringLiteral("Bonnet"), 1, Particular), -1);
        const int added = tab.findRow(QStringLiteral("Wiper motor"), 1, Particular);
        QVERIFY(added > 0);
        // The added line has a positive Autotrn, while the last row is still the entry row and has
        // none.
        QVERIFY(tab.textMatrix(added, Autotrn).toLongLong() > 0);
        QCOMPARE(tab.textMatrix(tab.rows() - 1, Autotrn), QString());
    }

    void newReportIsRefused()
    {
        MotorReport* w = f.open(QStringLiteral("MOT"));
        QVERIFY(w);
        // Drops the messages shown while the window opened, so the count of one below belongs to
        // the click.
        f.m_script->clear();
        w->assessment()->CmdFullScreen()->click();
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, AssessmentRules::FullScreenRefused);
        QCOMPARE(f.m_script->shown().first().title, QStringLiteral("VESK"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The tax-type column is hidden in the window unless "Apply tax" is ticked.
    void taxColumnFollowsApplyTax_data()
    {
        QTest::addColumn<bool>("applyTax");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void taxColumnFollowsApplyTax()
    {
        QFETCH(bool, applyTax);
        MotorReport* w = openReport();
        QVERIFY(w);
        applyTaxBox(*w->assessment())->setChecked(applyTax);
        bool seen = false;
        // Starts as the opposite of the expected result, so the comparison cannot pass on a value
        // that was never read from the window.
        bool hidden = applyTax;
        test::whenModalShown<FrmAssesessment>(this, seen, [&](FrmAssesessment& fs) {
            hidden = fs.AssessmentGrid()->colHidden(TaxType);
            // Escape closes the window from the grid; the click that opened it returns only after
            // that.
            QTest::keyClick(fs.AssessmentGrid()->view(), Qt::Key_Escape);
        });
        w->assessment()->CmdFullScreen()->click();
        QVERIFY(seen);
        QCOMPARE(hidden, !applyTax);
    }
};

// The generated moc source is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestMotorFullScreen)
#include "tst_motorfullscreen.moc"
