/*
 * Takes a sample final report through the Bill Check tab: import by PushButton2, totals, edits,
 * save and loading again. Results are checked twice where it matters, in the grids and in the
 * FinalBillcheck, FinalSheet2 and FBCTaxTrn rows behind them. The tests share one report number
 * and one set of sample lines, so the expected totals follow from those amounts and change with
 * them. Messages are read from the fixture's script, except where a real message box is wanted.
 * Tests that type or click make the window active first if the result depends on focus, and wait
 * for editors to close before they read a cell.
 */
#include "ModalSteps.h"
#include "MotorFixture.h"
#include "WindowGrab.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentPage.h"
#include "assessment/BillCheckTaxes.h"
#include "assessment/TaxGrid.h"
#include "billcheck/BillCheckAddLess.h"
#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckPage.h"
#include "billcheck/BillCheckSummaryPage.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "totals/PaintingPage.h"
#include "totals/TotalsFigures.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QWheelEvent>
#include <QtTest>

using namespace vesk;
using namespace vesk::BillCheckColumns;

// The Bill Check tab of the motor report window: a sample assessment imported, its totals,
// a line stored at its commit, the texts stored by the save and all of it loaded again.
class TestMotorBillCheck : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    test::ConfirmAnswer m_confirm;
    // The sample inserts, the queries and the spot report use this one number. That works because
    // the fixture is set up again for each test and data row.
    static constexpr qint32 Report = 700;

    // A saved final report at a metal rate of 15 with taxes applied: VAT 12.5 on parts,
    // 12.36 on labour, 4 on painting; a compulsory and an imposed excess, salvage and towing.
    static void insertFinalReport()
    {
        // Goes first, since the UPDATE below needs the report's row to be there.
        test::MotorFixture::insertReport(Report, 21, QStringLiteral("FIN"), 1, QStringLiteral("F-21/2026"),
                                         QStringLiteral("2026-05-04"));
        DbCon().execute(
            QStringLiteral(
                "UPDATE PolicyMaster SET LessExcess = 1000, LessSalvage = 200 WHERE Transactionno = ?"),
            {Report});
        DbCon().execute(
            QStringLiteral(
                "INSERT INTO FinalSheet2 (Transactionno, intdep, AddTwingchrg, ImposedExcess, "
                "AddStonlabor, VATonpainting, Vat, Addtax) VALUES (?, 15, 800, 500, 12.36, 4, 12.5, 1)"),
            {Report});
        // Amounts are before tax. A line uses one of glass, metal and labour and leaves the others
        // at 0, and group decides the tax stored with it: group 1 gets type 1 at 12.5, group 2
        // type 3 at 12.36. The 4 on painting is not stored with a line; it comes from
        // VATonpainting.
        struct Line
        {
            int group, sub;
            const char* name;
            double glass, metal, labour;
            bool endorsement, deleted;
        };
        // The mirror is marked deleted, so an import brings four of these five lines and its 900
        // stays out of the totals. The windshield is the one line with an endorsement and the one
        // with a glass amount; the totals below charge half of it to the insured.
        const Line lines[] = {
            {1, 1, "Front bumper", 0, 4000, 0, false, false},
            {1, 1, "Windshield glass", 6000, 0, 0, true, false},
            {1, 1, "Side mirror", 0, 900, 0, false, true},
            {2, 6, "Bumper removing and refitting", 0, 0, 600, false, false},
            {2, 7, "Painting of bonnet", 0, 0, 3000, false, false},
        };
        // Runs on across both groups, so the lines are numbered 1 to 5 without a restart.
        int srno = 0;
        for (const Line& l : lines)
            DbCon().execute(
                QStringLiteral(
                    "INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, "
                    "AQty, NilDep, AssessedXdep, labour, Endorsment, DELITM, TaxType, Tax1, Tax2) "
                    "VALUES (?, ?, ?, ?, ?, '1', ?, ?, ?, ?, ?, ?, ?, 0)"),
                {Report, l.group, l.sub, ++srno, QString::fromLatin1(l.name), l.glass, l.metal, l.labour,
                 l.endorsement, l.deleted, l.group == 1 ? 1 : 3, l.group == 1 ? 12.5 : 12.36});
    }

    // Counts this report's rows in the database, not the grid's. The tests use it to tell an
    // import from a line that was updated, added or deleted.
    static int storedLines()
    {
        return DbCon()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM FinalBillcheck WHERE Transactionno = ?"), {Report})
            .toInt();
    }

    // A rate typed key by key into the labour tax's "Tax %" cell, clicked first, then Enter.
    static void typeRate(VeskGrid& g, const QString& text)
    {
        // Returns void because the QtTest checks leave a function by a plain return. The click is
        // mapped from the grid to the viewport, since cellRect is in the grid's coordinates and
        // the viewport receives the mouse event.
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {},
                          g.view()->viewport()->mapFrom(&g, g.cellRect(3, TaxGrid::Tax1Col).center()));
        QCOMPARE(g.row(), 3);
        // The first character goes to the view and opens the editor; the rest go to the editor,
        // which has the focus by then. With "18" the view gets 1 and the editor 8.
        QTest::keyClick(g.view(), text.at(0).toLatin1());
        QTRY_VERIFY(g.isEditing());
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        // QPointer turns null when the widget is destroyed, so waiting on it shows that this very
        // editor has gone, even if another one were opened in the cell.
        const QPointer<QWidget> editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor);
        // Runs what the commit has queued, so that callers can read the grid and the database at
        // once.
        QCoreApplication::processEvents();
    }

    // Makes no check itself, because a failed QVERIFY cannot return from a function with a result.
    // It may return null, so callers test the pointer first.
    MotorReport* openOnBillCheck()
    {
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        if (w)
            w->C1Tab1()->setCurrentIndex(MotorTabs::BillCheck);
        return w;
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void importShowsTheTotals()
    {
        insertFinalReport();
        MotorReport* w = openOnBillCheck();
        QVERIFY(w);
        BillCheckPage* page = w->billCheck();
        QCOMPARE(w->C1Tab1()->currentWidget(), page);
        QCOMPARE(page->C1Tab3()->currentIndex(), int(BillCheckPage::TaxAndAddLess));
        // The heading takes its rate from intdep, 15 in the sample.
        QCOMPARE(page->BillCheckGrid()->textMatrix(0, Metal), QStringLiteral("15% Metal"));

        // The import. It must pass without a message and store the four lines that are not
        // deleted, and the tax box must follow the report's Addtax of 1.
        page->PushButton2()->click();
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(storedLines(), 4);
        QVERIFY(w->billCheckTaxes()->AddtaxFbc()->isChecked());
        QVERIFY(!page->BillCheckGrid()->colHidden(TaxType));

        // Spares of 4,500 + 6,750 and labour 3,490.8 + 674.16 with their taxes; 675 depreciation,
        // the insured's half of the windshield; excesses 1,500 and salvage 200, towing 800.
        const VeskGrid& total = *page->summary()->fgtotal2();
        // Metal 4000 and glass 6000 at 12.5 % make 4500 + 6750 = 11250. Painting is 3000 + 370.80
        // + 120 = 3490.80 and the other labour 600 + 74.16 = 674.16, together 4164.96.
        // Depreciation is 15 % of the bumper's 4500, so 675, and half of 6750 is 3375.
        QCOMPARE(total.textMatrix(1, 1), QStringLiteral("11250"));
        QCOMPARE(total.textMatrix(2, 1), QStringLiteral("4164.96"));
        QCOMPARE(total.textMatrix(3, 1), QStringLiteral("675"));
        QCOMPARE(total.textMatrix(4, 1), QStringLiteral("3375"));
        QCOMPARE(total.textMatrix(5, 1), QStringLiteral("1700"));
        QCOMPARE(total.textMatrix(6, 1), QStringLiteral("800"));
        // 11250 + 4164.96 = 15414.96; less 675, 3375 and 1700 leaves 9664.96; with 800 for towing
        // it comes to 10464.96.
        QCOMPARE(page->summary()->fgFbcGt()->textMatrix(0, 1), QStringLiteral("10464.96"));
        // The sample sets LessSalvage in PolicyMaster and leaves FbcSalvage out, so the 200 found
        // here was carried over to the bill check's own column.
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT FbcSalvage FROM FinalSheet2 WHERE Transactionno = ?"),
                             {Report})
                     .toInt(),
                 200);

        // A commit stores its line; the save stores the texts and the date.
        VeskGrid& g = *page->BillCheckGrid();
        // The search starts at row 1, below the heading, and the result is checked because a row
        // found nowhere would not be above 0.
        const int bumper = g.findRow(QStringLiteral("Front bumper"), 1, Particular);
        QVERIFY(bumper > 0);
        // Setting the text from code is not an edit by the user, so afterEdit is emitted by hand
        // to stand for leaving the cell with Tab.
        g.setTextMatrix(bumper, BillNo, QStringLiteral("INV-3391"));
        Q_EMIT g.afterEdit(bumper, BillNo, GridEditEnd::Tab);
        QCOMPARE(
            DbCon()
                .scalar(QStringLiteral("SELECT Billno FROM FinalBillcheck WHERE PartLabour = 'Front bumper'"))
                .toString(),
            QStringLiteral("INV-3391"));
        // Still four: the commit updated the bumper's row and did not add another.
        QCOMPARE(storedLines(), 4);
        // Set before the save and read back after the window is opened again, which shows that the
        // text went through the database.
        page->fbcremark()->setPlainText(QStringLiteral("Bill checked against the assessment."));
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        w->Save_data();
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(
            DbCon()
                .scalar(QStringLiteral("SELECT FbcDate FROM FinalSheet2 WHERE Transactionno = ?"), {Report})
                .toString(),
            QDate::currentDate().toString(Qt::ISODate));

        page->C1Tab3()->setCurrentIndex(BillCheckPage::Summary);
        f.m_area->resize(1366, 768);
        f.m_area->activeSubWindow()->showMaximized();
        test::grabWindow(*f.m_area, QStringLiteral("MotorReport-billcheck-1366x768"));
        w->close();
        f.m_area->closeAllSubWindows();
        // Deletions asked for by deleteLater wait for the event loop. Running them now clears the
        // closed window away before the report is opened again, so what is checked next comes from
        // the stored rows. The pointers and references taken from the first window are not to be
        // used from here on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        MotorReport* again = openOnBillCheck();
        QVERIFY(again);
        BillCheckPage* reopened = again->billCheck();
        QVERIFY(reopened->BillCheckGrid()->findRow(QStringLiteral("INV-3391"), 1, BillNo) > 0);
        // The same total as before closing, now worked out from the stored lines, rates and
        // add/less values.
        QCOMPARE(reopened->summary()->fgFbcGt()->textMatrix(0, 1), QStringLiteral("10464.96"));
        QCOMPARE(reopened->fbcremark()->text(), QStringLiteral("Bill checked against the assessment."));
        QCOMPARE(reopened->FbcDate()->date(), QDate::currentDate());
    }

    // The Summary page's Estimate column holds the final report's estimates, as the page
    // prints them; the painting split of the bill's one amount has no estimate column.
    void estimateColumnHoldsTheEstimates()
    {
        insertFinalReport();
        DbCon().execute(QStringLiteral("UPDATE Assessment SET Estimated = CASE groupcode WHEN 1 THEN 5000 ELSE 2000 END "
                                       "WHERE Transactionno = ? AND DELITM = 0"),
                        {Report});
        MotorReport* w = openOnBillCheck();
        QVERIFY(w);
        BillCheckPage* page = w->billCheck();
        page->PushButton2()->click();
        QVERIFY(f.m_script->shown().isEmpty());
        // The expected figures come from the saved final report, worked out with the same tax
        // setting as the bill check's box.
        const TotalsFigures final = TotalsFigures::ofSavedReport(Report, w->billCheckTaxes()->AddtaxFbc()->isChecked());
        const double parts = final.totals.line[TotalLines::Parts].estimate;
        const double labour = final.totals.line[TotalLines::Labour].estimate;
        // Strictly above the bare sums of 10000 and 4000, so the figures compared below have tax
        // in them and are not empty.
        QVERIFY(parts > 10000 && labour > 4000);
        // A reference to the live grid, so the check after the change of tabs reads the refreshed
        // cell.
        const VeskGrid& sum = *page->summary()->fgsum2();
        QCOMPARE(sum.textMatrix(0, 2), QStringLiteral("Estimate"));
        QCOMPARE(sum.textMatrix(1, 2).toDouble(), parts);
        QCOMPARE(sum.textMatrix(2, 2).toDouble(), labour);
        // The sum is rounded to two decimals, half to even, before it is compared with the cell's
        // text, since adding two doubles can leave a trailing fraction.
        QCOMPARE(sum.textMatrix(5, 2).toDouble(), roundHalfEven(parts + labour, 2));
        QVERIFY(page->painting()->fgpaintdentsummary()->colHidden(5));
        // The final report's painting page may not exist at this point, so it is tested for null
        // first. Where it exists, its column 5 stays visible, unlike the bill check's.
        QVERIFY(!w->paintingPage() || !w->paintingPage()->fgpaintdentsummary()->colHidden(5));

        // An estimate changed on the assessment is the bill check's when its tab comes back.
        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        // Written straight to the database while another tab is in front. No signal tells the bill
        // check of it, so the new figure can come only from reading again when its tab returns.
        DbCon().execute(QStringLiteral("UPDATE Assessment SET Estimated = 9000 WHERE Transactionno = ? AND "
                                       "PartLabour = 'Front bumper'"),
                        {Report});
        w->C1Tab1()->setCurrentIndex(MotorTabs::BillCheck);
        const double raised = TotalsFigures::ofSavedReport(Report, true).totals.line[TotalLines::Parts].estimate;
        // The bumper rises from 5000 to 9000. This makes sure the expected figure has moved, as an
        // unchanged one would let a stale cell pass.
        QVERIFY(raised > parts);
        QCOMPARE(sum.textMatrix(1, 2).toDouble(), raised);
    }

    // Coming back to the tab fills a description box with its default only when it is empty:
    // a box holding one blank typed there keeps it.
    void aBlankIsNotEmpty()
    {
        insertFinalReport();
        // The default texts are stored before the window opens, because the first showing of the
        // tab already fills the empty boxes from them.
        DbCon().execute(QStringLiteral("INSERT OR REPLACE INTO DefaultText (DefaID, DefaultText) VALUES "
                                       "('FBCDesc', 'Bill checked against the estimate'), "
                                       "('fbcremark', 'Remarks as below')"));
        MotorReport* w = openOnBillCheck();
        QVERIFY(w);
        BillCheckPage* page = w->billCheck();
        QCOMPARE(page->FBCDesc()->text(), QStringLiteral("Bill checked against the estimate"));
        QTest::mouseClick(page->FBCDesc()->viewport(), Qt::LeftButton);
        // Select all and then Space leaves a single blank in this box. The other box gets Delete
        // and is left with no text, so the two differ by just that blank when the tab returns.
        QTest::keyClick(page->FBCDesc(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(page->FBCDesc(), Qt::Key_Space);
        QTest::mouseClick(page->fbcremark()->viewport(), Qt::LeftButton);
        QTest::keyClick(page->fbcremark(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(page->fbcremark(), Qt::Key_Delete);
        QTabBar* tabs = w->C1Tab1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::Assessment).center());
        QCOMPARE(w->C1Tab1()->currentIndex(), int(MotorTabs::Assessment));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::BillCheck).center());
        QCOMPARE(w->C1Tab1()->currentIndex(), int(MotorTabs::BillCheck));
        // The blank survives and the emptied box takes its default again. A test that trimmed the
        // text first would treat both boxes alike and fail here.
        QCOMPARE(page->FBCDesc()->text(), QStringLiteral(" "));
        QCOMPARE(page->fbcremark()->text(), QStringLiteral("Remarks as below"));
    }

    // Delete pressed on a bill-check line by mistake, then Enter on the question: the line stays.
    void enterAfterDeleteKeepsTheLine()
    {
        insertFinalReport();
        MotorReport* w = openOnBillCheck();
        QVERIFY(w);
        w->billCheck()->PushButton2()->click();
        QCOMPARE(storedLines(), 4);
        // From here on m_script is null, so nothing further in this test may read messages through
        // it.
        f.m_script.reset(); // the question is a real message box
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        VeskGrid* grid = w->billCheck()->BillCheckGrid();
        const int row = grid->findRow(QStringLiteral("Front bumper"), -1, Particular);
        QVERIFY(row > 0);
        grid->setCurrentCell(row, Particular);
        grid->view()->setFocus();
        bool asked = false;
        QString question;
        // Set up before Delete is pressed: a modal box holds keyClick until it is closed, so the
        // answer has to be waiting. Return presses the default button of the box, which therefore
        // must not be the one that deletes.
        test::whenModalShown<QMessageBox>(f.m_area.get(), asked, [&](QMessageBox& box) {
            question = box.text();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QTest::keyClick(grid->view(), Qt::Key_Delete);
        // Without this, a Delete key that did nothing at all would pass the checks below, as the
        // line would still be there.
        QVERIFY(asked);
        QCOMPARE(question, QStringLiteral("Are you sure do you want to delete this Part ?"));
        QCOMPARE(storedLines(), 4);
        QCOMPARE(grid->textMatrix(row, Particular), QStringLiteral("Front bumper"));
    }

    // Both add/less tables keep their amount column whole in view in a window of the default
    // size: what the totals take off can be read in the table.
    void addLessAmountsStayInView_data()
    {
        QTest::addColumn<bool>("billCheck");
        QTest::newRow("assessment") << false;
        QTest::newRow("bill check") << true;
    }
    void addLessAmountsStayInView()
    {
        QFETCH(bool, billCheck);
        insertFinalReport();
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        QVERIFY(w);
        QTabBar* tabs = w->C1Tab1()->tabBar();
        const int tab = billCheck ? MotorTabs::BillCheck : MotorTabs::Assessment;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        VeskGrid* g =
            billCheck ? w->billCheck()->addLess().Excessgrid() : w->assessment()->addLess().Fgaddless();
        QTRY_VERIFY(g->isVisible());
        // The window is left at the size it opens with, as a larger one could hide a column that
        // is cut off.
        const QRect view = g->view()->viewport()->rect();
        for (int row = 1; row <= 3; ++row) {
            // Moves the cell's rectangle from the grid's coordinates to the viewport's. If the
            // viewport began 20 pixels down in the grid, the offset would be -20. contains() then
            // asks for the whole cell, so a column cut by a few pixels fails.
            const QRect cell =
                g->cellRect(row, 2).translated(g->view()->viewport()->mapFrom(g, QPoint(0, 0)));
            QVERIFY2(view.contains(cell), qPrintable(QStringLiteral("row %1").arg(row)));
        }
        // Row 2 holds the imposed excess of 500 in both tables, which shows that the cells in view
        // have their amounts.
        QCOMPARE(g->displayText(2, 2), QStringLiteral("500"));
    }

    // A fraction typed into the bill check's salvage, a whole-number value, is refused, naming
    // it, and the cell keeps its value; the whole number typed then is stored, shown and taken
    // off by the less line.
    void billCheckTakesOffWhatItShows()
    {
        insertFinalReport();
        MotorReport* w = openOnBillCheck();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        BillCheckPage* page = w->billCheck();
        page->PushButton2()->click();
        VeskGrid* g = page->addLess().Excessgrid();
        // The click gives the grid the focus and makes the salvage row current, as a user would,
        // before the keys are sent.
        QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {},
                          g->view()->viewport()->mapFrom(g, g->cellRect(4, 2).center()));
        QCOMPARE(g->row(), 4);
        const QString before = g->textMatrix(4, 2);
        // F2 opens the editor on the present text, and End with three Backspaces clears a value of
        // three digits such as the sample's 200. A longer sample value would leave digits in front
        // of the typed text.
        const auto typeSalvage = [g](const QString& text) {
            g->setCurrentCell(4, 2);
            QTest::keyClick(g->view(), Qt::Key_F2);
            QTRY_VERIFY(g->isEditing());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            QTest::keyClicks(QApplication::focusWidget(), text);
            const QPointer<QWidget> editor = QApplication::focusWidget();
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!editor); // closed; a refused text comes back in another editor
        };
        f.m_script->clear();
        typeSalvage(QStringLiteral("250.6"));
        // Lets queued work run, so that the message and the editor opened again are there to be
        // checked.
        QCoreApplication::processEvents();
        // Exactly one message: a refusal repeated when the editor comes back would be counted
        // here.
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text,
                 QStringLiteral("\"Salvage Value\" cannot hold 250.6: it holds whole rupees, no paise."));
        QCOMPARE(g->textMatrix(4, 2), before);
        // The refused text is back in the cell's editor, selected: Escape, then typed again.
        QVERIFY(g->isEditing());
        QCOMPARE(g->editText(), QStringLiteral("250.6"));
        // Drops the refused text, so the second try starts from the kept value of 200, whose three
        // digits the helper clears.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!g->isEditing());
        typeSalvage(QStringLiteral("251"));
        QCOMPARE(g->textMatrix(4, 2), QStringLiteral("251"));
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT FbcSalvage FROM FinalSheet2 WHERE Transactionno = ?"),
                             {Report})
                     .toInt(),
                 251);
        // The compulsory 1,000, the imposed 500 and the salvage of 251.
        QCOMPARE(page->summary()->fgtotal2()->textMatrix(5, 1), QStringLiteral("1751"));
        // 51 less than with the salvage of 200: 10464.96 - 51 = 10413.96.
        QCOMPARE(page->summary()->fgFbcGt()->textMatrix(0, 1), QStringLiteral("10413.96"));
    }

    // "18" typed as the bill check's labour tax, as a person types it: the set and the
    // report's labour tax of the bill check are stored, nothing is said.
    void typedTaxRateIsStored()
    {
        insertFinalReport();
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        QTabBar* tabs = w->C1Tab1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::BillCheck).center());
        VeskGrid* g = w->billCheckTaxes()->Fbctax();
        QTRY_VERIFY(g->isVisible());
        typeRate(*g, QStringLiteral("18"));
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(g->textMatrix(3, TaxGrid::Tax1Col), QStringLiteral("18"));
        // One rate was typed, but the whole set of five tax rows is stored.
        QCOMPARE(
            DbCon()
                .scalar(QStringLiteral("SELECT COUNT(*) FROM FBCTaxTrn WHERE Transactionno = ?"), {Report})
                .toInt(),
            5);
        // The row's id is read from the last column of the grid and leads to the stored row of the
        // typed rate, so the check does not depend on the order of the rows in the table.
        QCOMPARE(
            DbCon()
                .scalar(QStringLiteral("SELECT tax1 FROM FBCTaxTrn WHERE Transactionno = ? AND idno = ?"),
                        {Report, g->textMatrix(3, TaxGrid::LastCol)})
                .toDouble(),
            18.0);
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT ServiceTaxLab FROM FinalSheet2 WHERE Transactionno = ?"),
                             {Report})
                     .toDouble(),
                 18.0);
    }

    // A spot report has no bill check: walking its tabs with the arrow keys or the wheel
    // passes over the final report's tabs, so the bill check's tax grid is never shown
    // and nothing of it is stored.
    void spotReportWalksPastTheBillCheck_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("arrow keys") << QStringLiteral("arrow");
        QTest::newRow("wheel") << QStringLiteral("wheel");
    }
    void spotReportWalksPastTheBillCheck()
    {
        QFETCH(QString, how);
        // A spot report needs its rows in SpotFinalRegister and SpotSheet2 besides the common one.
        // It uses the same number as the final report of the other tests, which is not inserted
        // here.
        test::MotorFixture::insertReport(Report, 5, QStringLiteral("SPO"), 2, QStringLiteral("MS-5/2026"));
        DbCon().execute(QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno) VALUES (?)"), {Report});
        DbCon().execute(QStringLiteral("INSERT INTO SpotSheet2 (Transactionno) VALUES (?)"), {Report});
        MotorReport* w = f.open(QStringLiteral("SPO"), Report);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        QTabBar* tabs = w->C1Tab1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::Particulars).center());
        QList<int> walked;
        // The number of tabs bounds the walk, so a step that does not move ends in a failed
        // comparison and not in an endless loop.
        for (int step = 0; step < MotorTabs::Count; ++step) {
            if (how == QLatin1String("arrow")) {
                QTest::keyClick(tabs, Qt::Key_Right);
            } else {
                const QPointF at = tabs->tabRect(tabs->currentIndex()).center();
                // An angle delta of -120 is one notch of the wheel towards the user, which moves
                // the tab bar one tab forward, as the Right key does.
                QWheelEvent wheel(at, tabs->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(tabs, &wheel);
            }
            // A tab is noted when the current one changes, so a step that stays put adds nothing.
            // The first pass finds the list empty and adds an entry, which makes last() valid
            // below.
            if (walked.isEmpty() || walked.last() != w->C1Tab1()->currentIndex())
                walked << w->C1Tab1()->currentIndex();
            if (walked.last() == MotorTabs::SurveyBill)
                break;
        }
        const QList<int> spotTabs{MotorTabs::SpotDamages, MotorTabs::EndRemark, MotorTabs::AttachLetter,
                                  MotorTabs::AttachPhotos, MotorTabs::SurveyBill};
        // Compares order as well as content: a final report's tab visited on the way, even for one
        // step, would appear in the list.
        QCOMPARE(walked, spotTabs);
        // Pages are built when needed, so a tab that was passed over must not have been built at
        // all. Its title is given on failure.
        for (int tab : {MotorTabs::Assessment, MotorTabs::LossBasis, MotorTabs::BillCheck})
            QVERIFY2(!w->isTabBuilt(tab), qPrintable(w->C1Tab1()->tabText(tab)));
        // The tax grid can be asked for although its tab was not built, so its visibility is
        // checked on its own. The count below takes in the whole table and must be 0.
        QVERIFY(!w->billCheckTaxes()->Fbctax()->isVisible());
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM FBCTaxTrn")).toInt(), 0);
    }

    // A new report stores nothing from the tab.
    void newReportStoresNothing()
    {
        MotorReport* w = f.open(QStringLiteral("MOT"));
        QVERIFY(w);
        w->C1Tab1()->setCurrentIndex(MotorTabs::BillCheck);
        // Import and add are both pressed on a report that has not been saved. Neither may store a
        // line or bring a message, and the count has no report number in it, so a row stored under
        // some other number would show too.
        w->billCheck()->PushButton2()->click();
        w->billCheck()->Cmdadd()->click();
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM FinalBillcheck")).toInt(), 0);
        QVERIFY(f.m_script->shown().isEmpty());
    }
};

QTEST_MAIN(TestMotorBillCheck)
#include "tst_motorbillcheck.moc"
