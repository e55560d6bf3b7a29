/*
 * Checks the totals of the motor report from stored lines through the engine to the summary,
 * painting, loss basis and first page figures. Nearly every test builds on one fixed report from
 * insertFinalReport, so the expected amounts can be worked out by hand from its seven lines. Edits
 * are made by signal, by typing or by the sheet helpers, and the result is read both from the
 * grids and from the database. checkSameAsFullRead compares the engine's running totals with a
 * fresh read of the stored lines, and is called after each step of the commit tests.
 */
#include "MotorFixture.h"
#include "SheetEditing.h"
#include "TypedNumbers.h"
#include "WindowGrab.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "totals/PaintStore.h"
#include "totals/PaintingPage.h"
#include "totals/SummaryPage.h"
#include "totals/TotalsEngine.h"
#include "totals/TotalsFigures.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace vesk;

// The totals of the motor report window: its "Summary" and "Painting Calc." sub-tabs and
// the figures they hand on.
class TestMotorTotals : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    test::ConfirmAnswer m_confirm;
    // The number insertFinalReport stores under and the one that stored() and openReport() look
    // up.
    static constexpr qint32 Report = 600;

    // A saved final report with taxes applied: metal rate 15, VAT 12.5 on parts, 12.36 on
    // labour and 4 on painting, an endorsed windshield, a compulsory excess and towing.
    static void insertFinalReport()
    {
        test::MotorFixture::insertReport(Report, 14, QStringLiteral("FIN"), 1, QStringLiteral("F-14/2026"),
                                         QStringLiteral("2026-04-10"));
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET LessExcess = 1000 WHERE Transactionno = ?"), {Report});
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, AddTwingchrg, AddStonlabor, "
                                       "VATonpainting, Vat, Addtax) VALUES (?, 15, 800, 12.36, 4, 12.5, 1)"),
                        {Report});
        // One assessed line. The glass, metal, rubber and fibre amounts go to the columns NilDep,
        // AssessedXdep, Assessed50dep and Assessed30dep, so the field filled decides the
        // depreciation.
        struct Line
        {
            int group, sub;
            const char* name;
            double estimate, glass, metal, rubber, fibre, labour;
            bool endorsement;
        };
        // Untaxed sums to check against: parts are estimated at 15700 and assessed at 14000,
        // labour at 6000 and 5100. Of the labour 3500 and 3000 are painting, which bears a further
        // 4 percent.
        const Line lines[] = {
            {1, 1, "Front bumper", 4500, 0, 4000, 0, 0, 0, false},
            {1, 1, "Head lamp assembly LH", 3200, 0, 0, 2800, 0, 0, false},
            {1, 1, "Front windshield glass", 6500, 6000, 0, 0, 0, 0, true},
            {1, 1, "Fog lamp RH", 1500, 0, 0, 0, 1200, 0, false},
            {2, 6, "Bumper removing and refitting", 700, 0, 0, 0, 0, 600, false},
            {2, 7, "Painting of bonnet", 3500, 0, 0, 0, 0, 3000, false},
            {2, 13, "Bonnet denting", 1800, 0, 0, 0, 0, 1500, false},
        };
        int srno = 0;
        for (const Line& l : lines)
            DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, "
                                           "EQty, AQty, Estimated, NilDep, AssessedXdep, Assessed50dep, Assessed30dep, labour, "
                                           "Endorsment, TaxType, Tax1) VALUES (?, ?, ?, ?, ?, '1', '1', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                            {Report, l.group, l.sub, ++srno, QString::fromLatin1(l.name), l.estimate, l.glass, l.metal,
                             l.rubber, l.fibre, l.labour, l.endorsement, l.group == 1 ? 1 : 3, l.group == 1 ? 12.5 : 0});
    }

    // Runs a query whose single placeholder is the report number. A NULL or a missing row reads as
    // 0, so counts and amounts can be compared alike.
    static double stored(const QString& sql)
    {
        return DbCon().scalar(sql, {Report}).toDouble();
    }

    // Selecting the Assessment tab is part of opening here; a test that needs the tab unbuilt
    // calls f.open itself. The result may be null and is checked by the caller.
    MotorReport* openReport()
    {
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        if (w)
            w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        return w;
    }

    static void showSubTab(MotorReport* w, AssessmentPage::SubTab tab)
    {
        QTabWidget* tabs = w->assessment()->C1Tab2();
        // setCurrentIndex does not emit tabBarClicked, so the signal is sent by hand, and before
        // the change of tab, as with a real click.
        Q_EMIT tabs->tabBarClicked(tab);
        tabs->setCurrentIndex(tab);
    }

    static void typePercent(MotorReport* w, int row, const QString& text)
    {
        VeskGrid* g = w->paintingPage()->Fgpaintcalc();
        // Setting the text does not count as an edit. The afterEdit signal that follows is what
        // makes the page take over the percentage.
        g->setTextMatrix(row, 3, text);
        Q_EMIT g->afterEdit(row, 3, GridEditEnd::Enter);
    }


    // Every cell's text of a grid, row by row.
    static QStringList gridTexts(const VeskGrid& g)
    {
        QStringList out;
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                out << g.textMatrix(r, c);
        return out;
    }

    // The totals the window shows after its last change, against those of a full read of
    // every stored line with the same rates: equal to the last bit.
    static void checkSameAsFullRead(MotorReport* w, const char* step)
    {
        TotalsEngine& engine = *w->totals();
        QVERIFY2(engine.totals(), step);
        // Copied before the full read, which replaces the engine's totals; a pointer kept instead
        // would compare the new totals with themselves. The painting texts are taken early for the
        // same reason.
        const AssessmentTotals shown = *engine.totals();
        const QStringList painting = gridTexts(*w->paintingPage()->fgpaintdentsummary());
        // Recomputes from the stored lines. The engine keeps this result, so the next step of a
        // test starts from freshly read totals.
        engine.Query_AssessmentSums(false);
        const AssessmentTotals full = *engine.totals();
        // Compared with == and not QCOMPARE, which allows doubles a small difference and would
        // hide sums that drift by a rounding. Index 0 is not compared, as rows and lines count
        // from 1.
        for (int row = 1; row <= AssessmentTotals::SumRows; ++row)
            QVERIFY2(shown.sum[size_t(row)] == full.sum[size_t(row)], qPrintable(QStringLiteral("%1: summary row %2").arg(step).arg(row)));
        for (int line = 1; line <= TotalLines::Count; ++line)
            QVERIFY2(shown.line[size_t(line)] == full.line[size_t(line)], qPrintable(QStringLiteral("%1: line %2").arg(step).arg(line)));
        QVERIFY2(shown.net == full.net && shown.estimateTotal == full.estimateTotal, step);
        // The full read must also leave the painting summary showing the same texts.
        QCOMPARE(gridTexts(*w->paintingPage()->fgpaintdentsummary()), painting);
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // The Summary sub-tab of a saved report shows its taxed sums by class, its lines and
    // the grand total; the first page gets the net figures.
    void summaryOfASavedReport()
    {
        insertFinalReport();
        MotorReport* w = openReport();
        QVERIFY(w);
        // Opening stores nothing; the first recomputation stores the painting summary.
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM PaintCalcSummary WHERE Transactionno = ?")), 0.0);
        showSubTab(w, AssessmentPage::Summary);
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM PaintCalcSummary WHERE Transactionno = ?")), 18.0);
        SummaryPage* s = w->summaryPage();
        QCOMPARE(w->assessment()->C1Tab2()->currentWidget(), s);
        QCOMPARE(w->assessment()->C1Tab2()->tabText(AssessmentPage::Summary), QStringLiteral("Summary"));

        VeskGrid* sum = s->fgsum();
        // The heading carries the metal rate of this report, the 15 stored in intdep.
        QCOMPARE(sum->textMatrix(0, 4), QStringLiteral("Metal 15%"));
        QCOMPARE(sum->textMatrix(1, 1), QStringLiteral("Total Parts with tax"));
        // Estimated parts with tax: 15700 * 1.125 = 17662.5. In the same way glass is 6000 * 1.125
        // = 6750 and metal 4000 * 1.125 = 4500.
        QCOMPARE(sum->textMatrix(1, 2), QStringLiteral("17662.5"));
        QCOMPARE(sum->textMatrix(1, 3), QStringLiteral("6750"));
        QCOMPARE(sum->textMatrix(1, 4), QStringLiteral("4500"));
        // Labour with tax: 5100 * 1.1236 = 5730.36, plus 4 percent of the 3000 for painting, 120,
        // gives 5850.36.
        QCOMPARE(sum->textMatrix(2, 7), QStringLiteral("5850.36"));
        // Half of the taxed rubber amount: 2800 * 1.125 = 3150, halved to 1575.
        QCOMPARE(sum->textMatrix(4, 5), QStringLiteral("1575"));
        // The endorsed windshield counts for half of its taxed 6750.
        QCOMPARE(sum->textMatrix(5, 3), QStringLiteral("3375"));
        // The cell keeps the plain number; grouping and the two decimals belong to the display
        // alone.
        QCOMPARE(sum->displayText(1, 2), QStringLiteral("17,662.50"));

        VeskGrid* total = s->fgtotal();
        // Assessed parts with tax: 6750 glass, 4500 metal, 3150 rubber and 1350 fibre make 15750.
        QCOMPARE(total->textMatrix(1, 1), QStringLiteral("15750"));
        QCOMPARE(total->textMatrix(2, 1), QStringLiteral("5850.36"));
        // Depreciation: 15 percent of 4500 is 675, half of 3150 is 1575 and 30 percent of 1350 is
        // 405, together 2655.
        QCOMPARE(total->textMatrix(4, 1), QStringLiteral("2655"));
        QCOMPARE(total->textMatrix(5, 1), QStringLiteral("3375"));
        QCOMPARE(total->textMatrix(6, 1), QStringLiteral("1000"));
        QCOMPARE(total->textMatrix(10, 1), QStringLiteral("800"));
        // 15750 + 5850.36 = 21600.36, less 2655, 3375 and 1000, plus 800 towing, gives 15370.36.
        QCOMPARE(s->FgGt()->textMatrix(0, 1), QStringLiteral("15370.36"));
        // The estimate side: 17662.5 for parts, and labour of 6000 * 1.1236 = 6741.6 plus 4
        // percent of 3500, 140. Together 24544.1.
        QCOMPARE(s->FgGt()->textMatrix(0, 2), QStringLiteral("24544.1"));

        QCOMPARE(w->fg()->valueOf(QStringLiteral("astot")), QStringLiteral("21600.36"));
        // The first page's net takes off depreciation and the compulsory excess only: 21600.36 -
        // 2655 - 1000 = 17945.36. It differs from the grand total by the endorsed half and the
        // towing.
        QCOMPARE(w->fg()->valueOf(QStringLiteral("netto")), QStringLiteral("17945.36"));
        QCOMPARE(w->fg()->valueOf(QStringLiteral("EstimateNet")), QStringLiteral("24544.1"));
        QCOMPARE(w->fg()->valueOf(QStringLiteral("Xdeptot")), QStringLiteral("675"));

        f.m_area->resize(1366, 768);
        f.m_area->activeSubWindow()->showMaximized();
        test::grabWindow(*f.m_area, QStringLiteral("MotorReport-summary-1366x768"));
    }

    // A report opened and never shown its assessment hands the first page the net figures
    // the assessment computes once shown, with its painting split, own tax set or no tax.
    void netFiguresWithTheAssessmentNeverShown_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("as stored") << QString();
        QTest::newRow("painting split") << QStringLiteral("INSERT INTO PaintCalc (Transactionno, PaintMaterialRate, "
                                                          "PaintLabourRate, DentMaterialRate, DentLabourRate) "
                                                          "VALUES (?, 40, 60, 30, 70)");
        QTest::newRow("own tax set") << QStringLiteral("INSERT INTO AssTaxTran (Transactionno, TaxType, TaxGroup, "
                                                       "TaxDescription, tax1, tax2) VALUES (?, 1, 'PARTS', 'VAT', 13.5, 0), "
                                                       "(?, 2, 'PARTS', 'CST', 2, 0), (?, 3, 'LABOUR', 'Service tax', 10.3, 0), "
                                                       "(?, 4, 'PAINT', 'Painting', 5.25, 0)");
        QTest::newRow("tax not applied") << QStringLiteral("UPDATE FinalSheet2 SET Addtax = 0 WHERE Transactionno = ?");
    }
    void netFiguresWithTheAssessmentNeverShown()
    {
        QFETCH(QString, change);
        insertFinalReport();
        if (!change.isEmpty())
            DbCon().execute(change, QVariantList(change.count(QLatin1Char('?')), Report));
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        QVERIFY(w);
        // Makes sure the figures read next were worked out without the assessment page; opening
        // through openReport would build it.
        QVERIFY(!w->isTabBuilt(MotorTabs::Assessment));
        const QStringList fields{QStringLiteral("astot"), QStringLiteral("netto"), QStringLiteral("EstimateNet"),
                                 QStringLiteral("Xdeptot")};
        QStringList atOpen;
        for (const QString& field : fields)
            atOpen << w->fg()->valueOf(field);
        // Without this, two lists of empty texts would compare equal and the test would pass on
        // nothing.
        QVERIFY(!atOpen.first().isEmpty());

        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        // Taken as soon as the tab is built and compared again after the Summary is shown, so the
        // recomputation must not change what the grids already said.
        const QStringList painting = gridTexts(*w->paintingPage()->fgpaintdentsummary());
        const QStringList summary = gridTexts(*w->summaryPage()->fgsum());
        showSubTab(w, AssessmentPage::Summary);
        QStringList shown;
        for (const QString& field : fields)
            shown << w->fg()->valueOf(field);
        QCOMPARE(atOpen, shown);
        QCOMPARE(gridTexts(*w->paintingPage()->fgpaintdentsummary()), painting);
        QCOMPARE(gridTexts(*w->summaryPage()->fgsum()), summary);
    }

    // A painting percentage recomputes the totals with the split labour and stores the
    // percentages and the summary; the report opens with them again.
    void paintingSplitIsStoredAndLoaded()
    {
        insertFinalReport();
        MotorReport* w = openReport();
        QVERIFY(w);
        // Row 1 is the material share and row 2 the labour share. The 3000 for painting splits
        // into 1200 and 1800.
        typePercent(w, 1, QStringLiteral("40"));
        typePercent(w, 2, QStringLiteral("60"));
        VeskGrid* summary = w->paintingPage()->fgpaintdentsummary();
        // Material share with tax and less 15 percent: 1200 * 1.125 = 1350, and 1350 * 0.85 =
        // 1147.5.
        QCOMPARE(summary->textMatrix(5, 3), QStringLiteral("1147.5"));
        // The labour left is 600 + 1500 + 1800 = 3900, with tax 4382.04. Adding 4 percent of 1800,
        // 72, and the material's 1147.5 gives 5601.54.
        QCOMPARE(summary->textMatrix(18, 3), QStringLiteral("5601.54"));
        QCOMPARE(summary->textMatrix(3, 2), QStringLiteral("V.A.T. On Painting Material 12.5 %"));
        QCOMPARE(w->summaryPage()->fgsum()->textMatrix(2, 7), QStringLiteral("5601.54"));
        QCOMPARE(stored(QStringLiteral("SELECT PaintLabourRate FROM PaintCalc WHERE Transactionno = ?")), 60.0);
        QCOMPARE(stored(QStringLiteral("SELECT SummaryValue FROM PaintCalcSummary WHERE Transactionno = ? "
                                       "AND FieldType = 'netlabcharges'")),
                 5601.54);

        showSubTab(w, AssessmentPage::PaintingCalc);
        f.m_area->resize(1366, 768);
        f.m_area->activeSubWindow()->showMaximized();
        test::grabWindow(*f.m_area, QStringLiteral("MotorReport-painting-1366x768"));
        w->close();
        f.m_area->closeAllSubWindows();
        // Deferred deletes wait for the event loop, so they are sent by hand. The reopened report
        // then has to take its split from the database and not from a window still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        MotorReport* again = openReport();
        QVERIFY(again);
        QCOMPARE(again->paintingPage()->percentages(), (PaintPercentages{40, 60, 0, 0}));
        // No field was set for the switch: a report with a stored split opens with it ticked.
        QVERIFY(again->paintingPage()->Chkbifurpaint()->isChecked());
        QCOMPARE(again->summaryPage()->fgsum()->textMatrix(2, 7), QStringLiteral("5601.54"));

        // Unticking the switch sets the four back to 0 and the labour to its sums.
        again->paintingPage()->Chkbifurpaint()->click();
        QCOMPARE(again->paintingPage()->percentages(), PaintPercentages{});
        QCOMPARE(again->summaryPage()->fgsum()->textMatrix(2, 7), QStringLiteral("5850.36"));
        QCOMPARE(stored(QStringLiteral("SELECT PaintMaterialRate + PaintLabourRate FROM PaintCalc WHERE Transactionno = ?")), 0.0);
        // Clearing the split sets the rates to 0 in the row that is there; the row is neither
        // deleted nor joined by a second one.
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM PaintCalc WHERE Transactionno = ?")), 1.0);
    }

    // The sub-tab strip does not move left or right whichever of its tabs is clicked, so that
    // a click lands on the tab that was under the pointer.
    void theSubTabStripStaysInPlace()
    {
        insertFinalReport();
        MotorReport* w = openReport();
        QVERIFY(w);
        QTabBar* tabs = w->C1Tab1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::Assessment).center());
        QTabBar* sub = w->assessment()->C1Tab2()->tabBar();
        QTRY_VERIFY(sub->isVisible());
        // Lets pending layout work finish, so that the first positions are the settled ones.
        QCoreApplication::processEvents();
        const auto lefts = [&] {
            QList<int> out;
            // Measured in the window's coordinates, so a shift of the page around the strip is
            // noticed as well as one inside the strip.
            for (int tab = 0; tab < sub->count(); ++tab)
                out << sub->mapTo(w, sub->tabRect(tab).topLeft()).x();
            return out;
        };
        const QList<int> first = lefts();
        // Summary and AddLessTax come twice, to be reached from different tabs as well.
        for (int tab : {AssessmentPage::Summary, AssessmentPage::AddLessTax, AssessmentPage::PaintingCalc,
                        AssessmentPage::Settings, AssessmentPage::Summary, AssessmentPage::AddLessTax}) {
            QTest::mouseClick(sub, Qt::LeftButton, {}, sub->tabRect(tab).center());
            // The click went to the tab's current centre, so another index here means that the
            // strip moved under the pointer.
            QCOMPARE(w->assessment()->C1Tab2()->currentIndex(), int(tab));
            QCoreApplication::processEvents();
            QCOMPARE(lefts(), first);
        }
    }

    // Mended: a painting percentage typed is one number or it is refused, naming the line;
    // the percentage and the stored split stay as they were.
    void typedPaintPercentChecked()
    {
        insertFinalReport();
        MotorReport* w = openReport();
        QVERIFY(w);
        // The keys typed later go to the application's focus widget, which exists only while a
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        QTabBar* tabs = w->C1Tab1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::Assessment).center());
        QTabBar* sub = w->assessment()->C1Tab2()->tabBar();
        QTest::mouseClick(sub, Qt::LeftButton, {}, sub->tabRect(AssessmentPage::PaintingCalc).center());
        VeskGrid* g = w->paintingPage()->Fgpaintcalc();
        QTRY_VERIFY(g->view()->isVisible());
        const auto typeRate = [g](const QString& text) {
            QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {},
                              g->view()->viewport()->mapFrom(g, g->cellRect(2, 3).center()));
            QTest::keyClick(g->view(), text.at(0).toLatin1());
            QTRY_VERIFY(g->isEditing());
            QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_VERIFY(!g->isEditing());
        };
        typeRate(QStringLiteral("60"));
        f.m_script->clear();
        // The second character is the letter O, not a zero. A lenient conversion might stop there
        // and take 6.
        typeRate(QStringLiteral("6O"));
        QCOMPARE(test::messagesSaid(*f.m_script),
                 QStringList{"\"PAINTING LABOUR\" cannot hold \"6O\": it is not a number."});
        // The 60 typed before is still in the cell, in the page's percentages and in the table, so
        // a refusal undoes nothing that was valid.
        QCOMPARE(g->textMatrix(2, 3), QStringLiteral("60"));
        QCOMPARE(w->paintingPage()->percentages().paintLabour, 60.0);
        QCOMPARE(stored(QStringLiteral("SELECT PaintLabourRate FROM PaintCalc WHERE Transactionno = ?")), 60.0);
    }

    // An estimate edit on the sheet recomputes the totals and stores the estimate totals.
    void estimateEditStoresTheTotals()
    {
        insertFinalReport();
        MotorReport* w = openReport();
        QVERIFY(w);
        VeskGrid* g = w->assessment()->AssessmentGrid();
        const int row = g->findRow(QStringLiteral("Front bumper"), 1, AssessmentCol::Particular);
        QVERIFY(row > 0);
        g->setTextMatrix(row, AssessmentCol::Estimate, QStringLiteral("5500"));
        Q_EMIT g->afterEdit(row, AssessmentCol::Estimate, GridEditEnd::Enter);
        // The stored estimate totals are before tax: 15700 + 1000 = 16700. The summary line shows
        // the same sum taxed, 16700 * 1.125 = 18787.5.
        QCOMPARE(stored(QStringLiteral("SELECT EstimateParts FROM FinalSheet2 WHERE Transactionno = ?")), 16700.0);
        QCOMPARE(stored(QStringLiteral("SELECT EstimateLabour FROM FinalSheet2 WHERE Transactionno = ?")), 6000.0);
        QCOMPARE(w->summaryPage()->fgtotal()->textMatrix(1, 2), QStringLiteral("18787.5"));
    }

    // The R/T/N/C Basis tab of a saved report takes the report's totals into its four
    // bases, stores the lines at once and at the page save, and shows them again on opening.
    void lossBasisOfASavedReport()
    {
        insertFinalReport();
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET isautocalculate = 1 WHERE Transactionno = ?"), {Report});
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET SumInsured = 300000 WHERE Transactionno = ?"), {Report});
        const QString lines = QStringLiteral("SELECT COUNT(*) FROM LossAssess WHERE TransactionNo = ?");
        MotorReport* w = openReport();
        QVERIFY(w);
        LossBasisPage* page = w->lossBasis();
        QCOMPARE(w->C1Tab1()->widget(MotorTabs::LossBasis), page);
        // Opening the report writes no loss lines; they are stored when the tab is first shown.
        QCOMPARE(stored(lines), 0.0);
        w->C1Tab1()->setCurrentIndex(MotorTabs::LossBasis);
        const int count = int(page->sheet().lines().size());
        QCOMPARE(stored(lines), double(count));
        VeskGrid* summary = page->summaryGrid();
        // The first basis is 15570.36 less the excess of 1000. The second and third are the sum
        // insured less the same excess, 300000 - 1000.
        const QStringList expected{"14570.36", "299000", "299000", "12195.22"};
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(summary->textMatrix(row, 2), expected[row - 1]);

        page->TotallossFooter()->setTextRtf(QStringLiteral("Salvage to be retained by the insured."));
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        w->Save_data();
        // The same count as before the save: the lines are replaced, not added a second time.
        QCOMPARE(stored(lines), double(count));
        f.m_area->resize(1366, 768);
        f.m_area->activeSubWindow()->showMaximized();
        test::grabWindow(*f.m_area, QStringLiteral("MotorReport-lossbasis-1366x768"));

        MotorReport* again = f.open(QStringLiteral("MOT"), Report);
        QVERIFY(again);
        LossBasisPage* reopened = again->lossBasis();
        QCOMPARE(reopened->TotallossFooter()->text(), QStringLiteral("Salvage to be retained by the insured."));
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(reopened->summaryGrid()->textMatrix(row, 2), expected[row - 1]);
        // The last line of the sheet carries the result of the fourth basis as its grand total.
        QCOMPARE(reopened->sheet().lines().back().grandTotal, QStringLiteral("12195.22"));
    }

    // A fraction typed into a whole-number add/less value is refused, naming the value, and
    // the cell keeps what it held; the whole number typed then is what the cell, the totals
    // line, the grand total and the loss-basis lines linked to it take at once.
    void wholeAddLessValueIsTheOneUsed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("totalLine");
        QTest::addColumn<QString>("link");
        QTest::addColumn<double>("sign");
        // Columns are the row in the add/less grid, the line in the totals grid, the field name by
        // which loss lines refer to the value, and its sign in the grand total: an excess is taken
        // off, repair charges are added.
        QTest::newRow("imposed excess") << 2 << 7 << "ImposedExcess" << -1.0;
        QTest::newRow("spot repair charges") << 6 << 11 << "Spot Charges" << 1.0;
    }
    void wholeAddLessValueIsTheOneUsed()
    {
        QFETCH(int, row);
        QFETCH(int, totalLine);
        QFETCH(QString, link);
        QFETCH(double, sign);
        insertFinalReport();
        DbCon().execute(QStringLiteral("UPDATE FinalSheet2 SET isautocalculate = 1 WHERE Transactionno = ?"),
                        {Report});
        MotorReport* w = openReport();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        const double grandBefore = w->summaryPage()->FgGt()->textMatrix(0, 1).toDouble();
        VeskGrid* g = w->assessment()->addLess().Fgaddless();
        QTRY_VERIFY(g->view()->isVisible());
        QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {},
                          g->view()->viewport()->mapFrom(g, g->cellRect(row, 2).center()));
        QCOMPARE(g->row(), row);
        const QString before = g->textMatrix(row, 2);
        const auto typeValue = [g, row](const QString& text) {
            g->setCurrentCell(row, 2);
            QTest::keyClick(g->view(), text.at(0).toLatin1());
            QTRY_VERIFY(g->isEditing());
            QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
            // Held in a QPointer, which turns null when the editor is destroyed. isEditing() would
            // not do here, as it is true again once the refused text is put back.
            const QPointer<QWidget> editor = QApplication::focusWidget();
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_VERIFY(!editor); // closed; a refused text comes back in another editor
        };
        f.m_script->clear();
        typeValue(QStringLiteral("250.6"));
        // Gives the message and the reopened editor time to arrive before they are checked.
        QCoreApplication::processEvents();
        QCOMPARE(f.m_script->shown().size(), 1);
        QVERIFY2(f.m_script->shown().first().text.startsWith(
                     QStringLiteral("\"%1\" cannot hold 250.6: it holds whole rupees, no paise.")
                         .arg(g->textMatrix(row, 1))),
                 qPrintable(f.m_script->shown().first().text));
        QCOMPARE(g->textMatrix(row, 2), before);
        // The refused text is back in the cell's editor, selected: typed over.
        QVERIFY(g->isEditing());
        QCOMPARE(g->editText(), QStringLiteral("250.6"));
        // Typing replaces the selected text; were it not selected, the cell would receive 250.6251
        // and be refused again.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("251"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!g->isEditing());

        QCOMPARE(g->textMatrix(row, 2), QStringLiteral("251"));
        QCOMPARE(w->summaryPage()->fgtotal()->textMatrix(totalLine, 1), QStringLiteral("251"));
        // From a grand total of 15370.36, an imposed excess of 251 gives 15119.36 and spot charges
        // of 251 give 15621.36.
        QCOMPARE(w->summaryPage()->FgGt()->textMatrix(0, 1).toDouble(), grandBefore + sign * 251);
        QTabBar* tabs = w->C1Tab1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::LossBasis).center());
        int linked = 0;
        for (const LossLine& line : w->lossBasis()->sheet().lines())
            if (line.fieldnm == link) {
                QCOMPARE(line.amount, QStringLiteral("251"));
                ++linked;
            }
        // The loop checks only lines that carry the link, so without this count a sheet with no
        // such line would pass.
        QVERIFY(linked > 0);
    }

    // Ticking Autocalculate on the R/T/N/C Basis tab computes the bases at once: the net
    // assessed loss and the net liability show, and the stored lines the print reads hold them.
    void autocalculateComputesAtOnce()
    {
        insertFinalReport();
        MotorReport* w = openReport();
        QVERIFY(w);
        QTabBar* tabs = w->C1Tab1()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(MotorTabs::LossBasis).center());
        LossBasisPage* page = w->lossBasis();
        QCOMPARE(w->C1Tab1()->currentWidget(), page);
        QCheckBox* box = page->isautocalculate();
        QVERIFY(!box->isChecked());
        // Aimed near the left edge, where the box itself is drawn, because the middle of a wide
        // check box may lie beyond its label.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(box->isChecked());

        // Looks up the amount in the sheet's own lines for the first basis; a missing line gives
        // an empty text, which fails the comparison.
        const auto shown = [&](int srno) {
            for (const LossLine& line : page->sheet().lines())
                if (line.lossId == 1 && line.srno == srno)
                    return line.amount;
            return QString();
        };
        const auto storedAmount = [](const char* field, int srno) {
            // Brought to single precision on both sides, so that an amount which passed through a
            // float on its way to the table still compares equal.
            return float(
                DbCon()
                    .scalar(QStringLiteral("SELECT %1 FROM LossAssess WHERE TransactionNo = ? AND LossId = 1 "
                                           "AND Srno = ?")
                                .arg(QLatin1String(field)),
                            {Report, srno})
                    .toDouble());
        };
        // Net assessed loss 15,570.36 (line 3), less the compulsory excess of 1,000 (line 10).
        QCOMPARE(shown(3), QStringLiteral("15570.36"));
        QCOMPARE(shown(10), QStringLiteral("14570.36"));
        QCOMPARE(storedAmount("rs", 3), 15570.36f);
        QCOMPARE(storedAmount("rs", 10), 14570.36f);
        QCOMPARE(storedAmount("Grandtotal", 10), 14570.36f);
        QCOMPARE(page->summaryGrid()->textMatrix(1, 2), QStringLiteral("14570.36"));
    }

    // A commit reads only its line again; after commits, a new line, sub-group and group
    // changes, a tax type picked, a delete and a refused amount the totals are still
    // exactly those of a full read of the report's lines.
    void commitsKeepTheTotalsOfAFullRead()
    {
        // The report's own rates, 3.5 to 14 with a second rate of 1.5, are used with amounts in
        // paise below, so that the sums are not round and a difference in the last bit can show.
        insertFinalReport();
        for (int type = 1; type <= 4; ++type)
            DbCon().execute(QStringLiteral("INSERT INTO AssTaxTran (Transactionno, TaxType, TaxGroup, TaxDescription, tax1, "
                                           "tax2) VALUES (?, ?, 'Own', ?, ?, 1.5)"),
                            {Report, type, QStringLiteral("Own tax %1").arg(type), type * 3.5});
        MotorReport* w = openReport();
        QVERIFY(w);
        showSubTab(w, AssessmentPage::Summary);
        AssessmentController& sheet = w->assessment()->sheet();
        VeskGrid& g = *w->assessment()->AssessmentGrid();
        using namespace AssessmentCol;
        const QString net = w->summaryPage()->FgGt()->textMatrix(0, 1);

        test::typeIntoCell(g, sheet, 1, Estimate, QStringLiteral("4750.35"));
        checkSameAsFullRead(w, "an estimate");
        QVERIFY(w->summaryPage()->FgGt()->textMatrix(0, 2) != QStringLiteral("24544.1"));
        test::typeIntoCell(g, sheet, 1, Metal, QStringLiteral("4100.15"));
        checkSameAsFullRead(w, "a metal amount");
        // Proves that the edit reached the totals; if it had been ignored, both sides of the
        // comparison would still agree.
        QVERIFY(w->summaryPage()->FgGt()->textMatrix(0, 1) != net);
        test::typeIntoCell(g, sheet, 2, Rubber, QStringLiteral("2799.99"));
        checkSameAsFullRead(w, "a rubber amount");

        // Looked up by name before each step, since a change of sub-group may move lines to other
        // rows.
        const int fog = g.findRow(QStringLiteral("Fog lamp RH"), 1, Particular);
        test::commitCell(g, sheet, fog, Under, QStringLiteral("Glass"));
        QCOMPARE(g.textMatrix(fog, Subgroupcode), QStringLiteral("5"));
        checkSameAsFullRead(w, "another sub-group");
        const int denting = g.findRow(QStringLiteral("Bonnet denting"), 1, Particular);
        test::commitCell(g, sheet, denting, Under, QStringLiteral("Painting Labour (Plastic"));
        QCOMPARE(g.textMatrix(denting, Subgroupcode), QStringLiteral("8"));
        checkSameAsFullRead(w, "a painting sub-group");
        const int lamp = g.findRow(QStringLiteral("Head lamp assembly LH"), 1, Particular);
        // This line goes from group 1 to group 2, so the update has to take it out of one group's
        // sums and bring it into the other's.
        test::commitCell(g, sheet, lamp, Under, QStringLiteral("Removing"));
        QCOMPARE(g.textMatrix(lamp, Groupcode), QStringLiteral("2"));
        checkSameAsFullRead(w, "another group");

        test::commitCell(g, sheet, 1, TaxType, QStringLiteral("Own tax 3"));
        QCOMPARE(g.textMatrix(1, TaxType), QStringLiteral("3"));
        checkSameAsFullRead(w, "a tax type");

        // The last row is the empty entry row. Its Autotrn is filled once the line is stored,
        // which is checked after the amounts are typed.
        const int entry = g.rows() - 1;
        test::typeIntoCell(g, sheet, entry, Particular, QStringLiteral("Wiper blade"));
        test::typeIntoCell(g, sheet, entry, Estimate, QStringLiteral("350.5"));
        test::typeIntoCell(g, sheet, entry, Metal, QStringLiteral("300.25"));
        QVERIFY(!g.textMatrix(entry, Autotrn).isEmpty());
        checkSameAsFullRead(w, "a new line");

        const int windshield = g.findRow(QStringLiteral("Front windshield glass"), 1, Particular);
        // The confirmation is answered from the script, so the answer is queued before the Delete
        // key is sent.
        f.m_script->answer(MsgResult::Yes);
        g.setCurrentCell(windshield, Particular);
        QTest::keyClick(g.view(), Qt::Key_Delete);
        QCOMPARE(g.findRow(QStringLiteral("Front windshield glass"), 1, Particular), -1);
        checkSameAsFullRead(w, "a deleted line");

        // An amount the database cannot hold is refused; the line stays as stored.
        const int shown = int(f.m_script->shown().size());
        // Sixty nines make a number far beyond the column. The stored line must stay as it was, so
        // the full read still agrees with the totals shown.
        test::typeIntoCell(g, sheet, 1, Metal, QStringLiteral("9").repeated(60));
        QVERIFY(f.m_script->shown().size() > shown);
        checkSameAsFullRead(w, "a refused amount");
        test::typeIntoCell(g, sheet, 1, Metal, QStringLiteral("4000"));
        checkSameAsFullRead(w, "the line again");
    }

    // A commit whose write fails midway stores nothing of it: neither the line nor the sums,
    // the error is shown once, and the sheet, its search list and the totals stay as they
    // were. The same commit goes through once the write is allowed again.
    void failedCommitStoresNothing_data()
    {
        QTest::addColumn<QString>("refusedTable");
        QTest::addColumn<bool>("newLine");
        // In both cases the refused table is written in the course of the commit beside the line
        // in Assessment, so the line's own write is not what fails.
        QTest::newRow("an estimate, its sums refused") << QStringLiteral("FinalSheet2") << false;
        QTest::newRow("a new line, the report's heading refused") << QStringLiteral("SpotFinalRegister") << true;
    }

    void failedCommitStoresNothing()
    {
        QFETCH(QString, refusedTable);
        QFETCH(bool, newLine);
        insertFinalReport();
        // The register row that keeps the report's heading, stored at every line's save.
        DbCon().execute(QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno) VALUES (?)"), {Report});
        MotorReport* w = openReport();
        QVERIFY(w);
        showSubTab(w, AssessmentPage::Summary);
        AssessmentController& sheet = w->assessment()->sheet();
        VeskGrid& g = *w->assessment()->AssessmentGrid();
        QComboBox& find = *w->assessment()->AssFind();
        using namespace AssessmentCol;
        const int row = newLine ? g.rows() - 1 : g.findRow(QStringLiteral("Front bumper"), 1, Particular);
        const int col = newLine ? Particular : Estimate;
        const QString text = newLine ? QStringLiteral("Wiper blade") : QStringLiteral("5500");
        // Counts the bumper line while its estimate is still 4500: 1 before the edit and after a
        // failure, 0 once 5500 is stored.
        const QString lineSql = QStringLiteral("SELECT COUNT(*) FROM Assessment WHERE Transactionno = ? AND "
                                               "PartLabour = 'Front bumper' AND Estimated = 4500");
        const auto storedLines = [&] {
            return QList<double>{stored(QStringLiteral("SELECT COUNT(*) FROM Assessment WHERE Transactionno = ?")),
                                 stored(lineSql),
                                 stored(QStringLiteral("SELECT EstimateParts FROM FinalSheet2 WHERE Transactionno = ?"))};
        };
        const QList<double> before = storedLines();
        const QString total = w->summaryPage()->fgtotal()->textMatrix(1, 2);
        const QString net = w->fg()->valueOf(QStringLiteral("EstimateNet"));
        const int rows = g.rows();
        const int entries = find.count();
        g.setCurrentCell(row, col);

        // RAISE(ABORT) undoes only the statement that fired the trigger. Writes made earlier in
        // the same commit disappear only if the whole commit is rolled back, which is what the
        // test is after.
        DbCon().execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON %1 BEGIN "
                                       "SELECT RAISE(ABORT, 'refused by the test'); END")
                            .arg(refusedTable));
        const qsizetype shown = f.m_script->shown().size();
        test::typeIntoCell(g, sheet, row, col, text);
        // Exactly one message, although a failing commit could report the error at more than one
        // level.
        QCOMPARE(f.m_script->shown().size(), shown + 1);
        QVERIFY(f.m_script->shown().last().text.contains(QStringLiteral("refused by the test")));
        QCOMPARE(storedLines(), before);
        QCOMPARE(g.rows(), rows);
        // A new line must not keep the key of an insert that was rolled back, and an existing line
        // must not lose its own.
        QCOMPARE(g.textMatrix(row, Autotrn).isEmpty(), newLine);
        QCOMPARE(g.row(), row);
        QCOMPARE(g.col(), col);
        QCOMPARE(find.count(), entries);
        QCOMPARE(w->summaryPage()->fgtotal()->textMatrix(1, 2), total);
        QCOMPARE(w->fg()->valueOf(QStringLiteral("EstimateNet")), net);
        checkSameAsFullRead(w, "a failed commit");

        DbCon().execute(QStringLiteral("DROP TRIGGER refuse"));
        test::typeIntoCell(g, sheet, row, col, text);
        QCOMPARE(f.m_script->shown().size(), shown + 1);
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM Assessment WHERE Transactionno = ?")), before[0] + (newLine ? 1 : 0));
        QCOMPARE(stored(lineSql), newLine ? 1.0 : 0.0);
        QCOMPARE(stored(QStringLiteral("SELECT EstimateParts FROM FinalSheet2 WHERE Transactionno = ?")),
                 newLine ? before[2] : 16700.0);
        // The search list gains an entry for the new line, which it must not have gained at the
        // failed attempt.
        QCOMPARE(find.count(), entries + (newLine ? 1 : 0));
        QVERIFY(!g.textMatrix(row, Autotrn).isEmpty());
        checkSameAsFullRead(w, "the commit again");
    }

    // A new report's totals stay as designed until it is saved.
    void newReportComputesNothing()
    {
        MotorReport* w = f.open(QStringLiteral("MOT"));
        QVERIFY(w);
        showSubTab(w, AssessmentPage::Summary);
        QCOMPARE(w->summaryPage()->fgsum()->textMatrix(1, 2), QString());
        // The engine returns null while nothing has been computed, so callers have to test the
        // pointer before reading totals.
        QVERIFY(!w->totals()->totals());
        // Even a percentage typed by hand must not create a PaintCalc row while there is no saved
        // report for it to belong to.
        typePercent(w, 1, QStringLiteral("40"));
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM PaintCalc")).toInt(), 0);
    }
};

QTEST_MAIN(TestMotorTotals)
#include "tst_motortotals.moc"
