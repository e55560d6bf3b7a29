/*
 * Drives the assessment sheet of the motor report window through real clicks and keys, then
 * compares grid cells, message texts, database rows and the Summary's net figure. Most tests
 * either insert a saved final report and open it by its number, or open a new report that has no
 * stored lines. The fixture holds the window area and the message script, which is read to see
 * what was shown or that nothing was. Keys reach an editor through the focus widget, so the tests
 * that type into cells first make the window active. Rows ending in _data supply the cases for the
 * test of the same name.
 */
#include "MotorFixture.h"
#include "WindowGrab.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "assessment/AssessmentRules.h"
#include "motor/MotorTabs.h"
#include "platform/grid/VeskGrid.h"
#include "totals/SummaryPage.h"

#include <QPaintEvent>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace vesk;
using namespace vesk::AssessmentCol;

// The assessment sheet on the Assessment tab of the motor report window.
class TestMotorAssessment : public QObject
{
    Q_OBJECT

    test::MotorFixture f;

    // A saved final report with a dozen assessment lines, metal rate 25 and its add/less values.
    static void insertFinalReport(qint32 trn)
    {
        // The report row has to exist before the UPDATE below, which changes nothing when no row
        // has this Transactionno. The excess of 1000 and the towing charge of 800 are read back
        // from the add/less grid, and intdep 25 from the Metal heading.
        test::MotorFixture::insertReport(trn, 12, QStringLiteral("FIN"), 1, QStringLiteral("F-12/2026"), QStringLiteral("2026-03-02"));
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET LessExcess = 1000, LessSalvage = 250.5 WHERE Transactionno = ?"), {trn});
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, AddTwingchrg) VALUES (?, 25, 800)"), {trn});
        const QStringList parts{"Front bumper", "Bonnet", "Head lamp assembly LH", "Radiator grille", "Front windshield glass",
                                "Fog lamp RH", "Wiper blade", "Door mirror LH"};
        const QStringList labour{"Bumper removing and refitting", "Bonnet denting", "Painting of bonnet", "Wheel alignment"};
        // Counts from 1 within a group. The values are listed in braces, which C++ evaluates left
        // to right, so ++srno has taken effect before the amounts use it: the third part gets srno
        // 3, an estimate of 3000 and 2700 assessed. The fifth part, the windshield, is the one
        // stored with DELITM set.
        int srno = 0;
        for (const QString& part : parts)
            DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour, remark, "
                                           "EQty, Estimated, AQty, AssessedXdep, DELITM, TaxType, Tax1) VALUES (?, 1, 1, ?, ?, "
                                           "'Damaged', '1', ?, '1', ?, ?, 1, 12.5)"),
                            {trn, ++srno, part, 1000.0 * srno, 900.0 * srno, srno == 5});
        // Numbering starts again for labour, so its last line has srno 4. The entry row's expected
        // number, 5, rests on this restart and on the four labour items.
        srno = 0;
        for (const QString& item : labour)
            DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour, EQty, "
                                           "Estimated, labour, TaxType) VALUES (?, 2, 2, ?, ?, '1', ?, ?, 3)"),
                            {trn, ++srno, item, 450.0 * srno, 400.0 * srno});
    }

private Q_SLOTS:
    // QtTest runs init and cleanup around each test function and each of its data rows, so a case
    // starts from a fixture set up afresh.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // A new final report refuses a line before its editor opens: the key typed into the
    // clicked cell brings the message and nothing is typed that the sheet would not keep.
    void newReportRefusesTypedLinesBeforeTheEdit()
    {
        MotorReport* w = f.open(QStringLiteral("MOT"));
        QVERIFY(w && w->isNewReport());
        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        // Keys are sent to QApplication::focusWidget(), which is null unless a window of the
        // application is active.
        QApplication::setActiveWindow(f.m_area.get());
        VeskGrid* grid = w->assessment()->AssessmentGrid();
        f.m_script->clear();
        grid->showCell(1, Particular);
        QWidget* viewport = grid->view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(grid, grid->cellRect(1, Particular).center()));
        // The click alone must stay silent; the refusal belongs to the attempt to edit.
        QVERIFY(f.m_script->shown().isEmpty());
        // The focus widget is looked up again for each character, because a key that opened an
        // editor would move the focus and the following keys would have to go there.
        for (const QChar c : QStringLiteral("Bumper"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QVERIFY(!grid->isEditing());
        QVERIFY(!f.m_script->shown().isEmpty());
        // Six keys may bring more than one message, so the number is left open and each one is
        // held to the same text, title and icon.
        for (const ShownMessage& shown : f.m_script->shown()) {
            QCOMPARE(shown.text, AssessmentRules::EditRefused);
            QCOMPARE(shown.title, QStringLiteral("Vesk "));
            QCOMPARE(shown.icon, MsgIcon::Information);
        }
        QCOMPARE(grid->textMatrix(1, Particular), QString());
        // F3 would open the description or copy the estimate: refused the same way.
        grid->setTextMatrix(1, Estimate, QStringLiteral("1200"));
        for (const int col : {int(Particular), int(Metal)}) {
            f.m_script->clear();
            grid->setCurrentCell(1, col);
            QTest::keyClick(grid->view(), Qt::Key_F3);
            QCOMPARE(f.m_script->shown().size(), 1);
            QCOMPARE(f.m_script->shown().first().text, AssessmentRules::EditRefused);
        }
        QVERIFY(!w->assessment()->findChild<QWidget*>(QStringLiteral("Descrip"))->isVisible());
        QCOMPARE(grid->textMatrix(1, Metal), QString());
    }

    void savedFinalReportShowsItsSheet()
    {
        insertFinalReport(500);
        MotorReport* w = f.open(QStringLiteral("MOT"), 500);
        QVERIFY(w);
        AssessmentPage* page = w->assessment();
        VeskGrid* grid = page->AssessmentGrid();
        // One heading row, twelve stored lines and one entry row make 14. The eight parts take
        // rows 1 to 8, which puts the first labour item in row 9.
        QCOMPARE(grid->rows(), 14);
        QCOMPARE(grid->textMatrix(1, Particular), QStringLiteral("Front bumper"));
        QCOMPARE(grid->textMatrix(9, Particular), QStringLiteral("Bumper removing and refitting"));
        QCOMPARE(grid->textMatrix(0, Metal), QStringLiteral("Metal 25%"));
        QCOMPARE(page->addLess().Fgaddless()->textMatrix(1, 2), QStringLiteral("1000"));
        QCOMPARE(page->addLess().Fgaddless()->textMatrix(5, 2), QStringLiteral("800"));
        // The find list counts the stored lines, without the entry row.
        QCOMPARE(page->AssFind()->count(), 12);

        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        QVERIFY(page->sheet().isTabReady());
        // Row 13 is the entry row. Its number follows the last labour line: 4 + 1 = 5. It is read
        // after the tab has been opened and reports itself ready.
        QCOMPARE(grid->textMatrix(13, SrNo), QStringLiteral("5"));

        f.m_area->resize(1366, 768);
        f.m_area->activeSubWindow()->showMaximized();
        test::grabWindow(*f.m_area, QStringLiteral("MotorReport-assessment-1366x768"));
    }

    // A change stored without an edit, the estimate copied by F3 or a box ticked, shows in
    // the Summary's figures at once.
    void storedChangeShowsInTheSummary_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::newRow("F3 in Metal") << int(Metal) << int(Qt::Key_F3);
        QTest::newRow("End 23 clicked") << int(End23) << 0;
        QTest::newRow("End 23 by the space bar") << int(End23) << int(Qt::Key_Space);
    }
    void storedChangeShowsInTheSummary()
    {
        QFETCH(int, col);
        QFETCH(int, key);
        insertFinalReport(500);
        MotorReport* w = f.open(QStringLiteral("MOT"), 500);
        QVERIFY(w);
        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        VeskGrid* grid = w->assessment()->AssessmentGrid();
        // Taken before the change as the figure to differ from. An empty cell here would let the
        // last check pass as soon as a first figure appeared.
        const QString net = w->summaryPage()->FgGt()->textMatrix(0, 1);
        QVERIFY(!net.isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        grid->setCurrentCell(1, col);
        grid->view()->setFocus();
        if (key == 0) {
            const QRect cell = grid->cellRect(1, col);
            QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {},
                              grid->view()->viewport()->mapFrom(grid, cell.center()));
        } else {
            QTest::keyClick(grid->view(), Qt::Key(key));
        }
        const qint64 key1 = grid->textMatrix(1, Autotrn).toLongLong();
        if (col == Metal)
            QCOMPARE(DbCon().scalar(QStringLiteral("SELECT AssessedXdep FROM Assessment WHERE Auttran = ?"), {key1}).toDouble(),
                     1000.0);
        else
            QVERIFY(grid->isChecked(1, col));
        QVERIFY(w->summaryPage()->FgGt()->textMatrix(0, 1) != net);
    }

    // An estimate typed into a line and ended by Enter or Tab repaints that line only, not the
    // rest of the sheet.
    void committedEstimateRepaintsItsLineOnly_data()
    {
        QTest::addColumn<int>("endKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void committedEstimateRepaintsItsLineOnly()
    {
        QFETCH(int, endKey);
        insertFinalReport(500);
        MotorReport* w = f.open(QStringLiteral("MOT"), 500);
        QVERIFY(w);
        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        VeskGrid* grid = w->assessment()->AssessmentGrid();
        QTableView* view = grid->view();
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        constexpr int row = 3;
        grid->setCurrentCell(row, Estimate);
        view->setFocus();
        // Lets the repaints caused by the new current cell and the focus finish before the log
        // starts; they may lie outside the line.
        QTest::qWait(50);

        // Gathers the areas the viewport is asked to repaint. The filter returns false, so the
        // events go on to the viewport and it paints as usual.
        struct PaintLog : QObject
        {
            QRegion painted;
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint) {
                    painted += static_cast<QPaintEvent*>(event)->region();
                    ++paints;
                }
                return false;
            }
        } cells;
        view->viewport()->installEventFilter(&cells);
        for (const QChar c : QStringLiteral("4321"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(endKey));
        // The editor may close after the key returns. The wait that follows gives late repaints
        // time to reach the log, so a repaint of the whole sheet is not missed.
        QTRY_VERIFY(!grid->isEditing());
        QTest::qWait(50);
        view->viewport()->removeEventFilter(&cells);

        const qint64 line = grid->textMatrix(row, Autotrn).toLongLong();
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Estimated FROM Assessment WHERE Auttran = ?"), {line}).toDouble(), 4321.0);
        const QRect cell = grid->cellRect(row, Estimate);
        // The line's strip across the full viewport width. cellRect is in the grid's coordinates
        // and paint regions are in the viewport's, hence the mapping.
        const QRect band(0, view->viewport()->mapFrom(grid, cell.topLeft()).y(), view->viewport()->width(), cell.height());
        QVERIFY(cells.paints > 0);
        // The bounding rectangle covers everything painted, so one cell repainted in another row
        // stretches it beyond the strip and fails. The message gives the height in whole rows.
        QVERIFY2(band.contains(cells.painted.boundingRect()),
                 qPrintable(QStringLiteral("painted %1 rows' height").arg(cells.painted.boundingRect().height() / cell.height())));
    }

    // A spot report and a new final report load no lines; a new one keeps one entry row.
    void otherReportsLoadNoLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("new final") << "MOT";
        QTest::newRow("new spot") << "SPO";
    }
    void otherReportsLoadNoLines()
    {
        QFETCH(QString, kind);
        MotorReport* w = f.open(kind);
        QVERIFY(w);
        // The heading row and the entry row.
        QCOMPARE(w->assessment()->AssessmentGrid()->rows(), 2);
        QCOMPARE(w->assessment()->AssFind()->count(), 0);
    }
};

// Defines main() with a QApplication. The moc output is included below it because the Q_OBJECT
// class is declared in this source and not in a header.
QTEST_MAIN(TestMotorAssessment)
#include "tst_motorassessment.moc"
