/*
 * Prints motor reports through the report window and checks what follows: whether a preview opens,
 * which questions and messages appear, and which layout sections are suppressed. A typical test
 * stores rows, opens the report with the fixture and prints through print(), which hooks the modal
 * preview before making the call that shows it. Results come from values a callback copies out of
 * the open preview, from global print state such as PrintLetterId, and from flags left on the
 * catalogue's layouts. As that state outlives a single print, init() resets it and builds the
 * layouts anew before each test.
 */
#include "MotorFixture.h"
#include "ModalSteps.h"
#include "TestLayouts.h"
#include "assessment/AssessmentPage.h"
#include "claimreport/BillPrintSections.h"
#include "common/PrintState.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/MotorTabs.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"
#include "motor/PrintPreparation.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportSection.h"
#include "platform/reportengine/ReportViewer.h"
#include "printing/LayoutCatalog.h"
#include "printing/layouts/MotorFinalLayout.h"
#include "printpreview/PrintPreview.h"
#include "printpreview/PrintPreviewMotor.h"
#include "totals/PaintingPage.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vesk;

namespace {

// Answers the confirmation window with the queued answers (OK when none is left), keeping
// what it asked.
struct ConfirmAnswers
{
    QStringList texts;
    QList<bool> answers;
    QTimer timer;

    // The confirmation window blocks the code that asks, so the answer has to come from a timer
    // that fires in the event loop while the window waits. Every 5 ms it looks whether the shared
    // dialog is visible, and does nothing otherwise.
    ConfirmAnswers()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            Dialog& dialog = Dialog::instance();
            if (!dialog.isVisible())
                return;
            // The text is kept before the click, because the click closes the question and a next
            // one may reuse the same dialog.
            texts << dialog.Text1->toPlainText();
            // With no answer left the question is agreed to, so an unexpected one does not hang
            // the test but shows up in the count of texts. Command1 agrees; OKButton is the one
            // that refuses here.
            const bool ok = answers.isEmpty() || answers.takeFirst();
            (ok ? dialog.Command1 : dialog.OKButton)->click();
        });
        timer.start(5);
    }
};

// Overwrites the three dates the print compares. A null variant, as none() makes it, stores NULL
// for a missing date.
void setDates(qint32 transactionno, const QVariant& from, const QVariant& to, const QVariant& accident)
{
    DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET PeriodFromdate = ?, Periodtodate = ?, Dateandtimeofaccident = ? "
                                   "WHERE Transactionno = ?"),
                    {from, to, accident, transactionno});
}

// A null value that still has the type QString, so it can sit in a test data column and be bound
// as SQL NULL.
QVariant none()
{
    return QVariant(QMetaType::fromType<QString>());
}

// The flag exists only on MotorFinalLayout, so the name has to be that of such a layout.
bool lossHidden(const QString& layout)
{
    return dynamic_cast<MotorFinalLayout*>(LayoutCatalog::layout(layout))->IsLossHide;
}

// Reads the state left on the catalogue's layout object, which stays readable after the preview
// has closed.
bool suppressed(const QString& layout, const QString& section)
{
    return LayoutCatalog::layout(layout)->section(section).suppress();
}

} // namespace

// The print steps are driven from the outside, through the window, except for the tests that call
// PrintPreparation directly for its texts, flag and letter number.
class TestMotorPrint : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    // Held by pointer so that each test gets a new set, with no suppression left over from the one
    // before.
    std::unique_ptr<test::TestLayoutSet> m_layouts;
    bool m_seen = false;

    // Registers the layouts the prints look up, each with the sections whose suppression the tests
    // read. The two final report layouts need none, as only their loss flag is looked at.
    void addLayouts()
    {
        m_layouts = std::make_unique<test::TestLayoutSet>();
        m_layouts->add(QStringLiteral("Billreport"), {"Section27", "Section28", "Section29"});
        m_layouts->add(QStringLiteral("MotorFinalReportIRDA1"));
        m_layouts->add(QStringLiteral("PaintingFinalReportIRDA2"));
        m_layouts->add(QStringLiteral("MotorSpotReportIRDA1"), {"Section14"});
        m_layouts->add(QStringLiteral("MotorSpotReportClassic7"), {"Section14"});
        m_layouts->add(QStringLiteral("MotorSpotHUBSystem"), {"Section4"});
    }

    // Stores a report and opens it: policy code 1 makes a final report, any other a spot report.
    // The transaction number is also used as the report's own number and in its name, so 20 gives
    // "R-20".
    MotorReport* savedReport(qint32 transactionno, int policyCode)
    {
        f.insertReport(transactionno, transactionno, policyCode == 1 ? "FIN" : "SPO", policyCode,
                       QStringLiteral("R-%1").arg(transactionno));
        MotorReport* window = f.open(policyCode == 1 ? "MOT" : "SPO", transactionno);
        // Messages from the opening are dropped, so that a test counts only what the print shows.
        f.m_script->clear();
        return window;
    }

    // Runs the print, closing the preview once it shows; answers whether it showed.
    bool print(MotorReport* window, std::function<void(PrintPreviewMotor&)> steps = {})
    {
        // The hook has to be in place before Print_report(), because that call does not return
        // while the modal preview is open. The steps run inside the open preview; whatever a test
        // wants from it must be copied out there.
        test::whenModalShown<PrintPreviewMotor>(this, m_seen, [steps](PrintPreviewMotor& preview) {
            if (steps)
                steps(preview);
        });
        window->Print_report();
        // The waiting timers are direct children of this test object. Left running after a refused
        // print, they could catch the preview of a later one.
        if (!m_seen) // nothing came: the waiting stops here
            qDeleteAll(findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
        return m_seen;
    }

private Q_SLOTS:
    void init()
    {
        // Global print state is cleared first, so that a value checked after a print was set by
        // that print.
        resetAppState();
        f.setUp();
        addLayouts();
    }
    void cleanup()
    {
        // The layouts go before the fixture is torn down, in the reverse order of init().
        m_layouts.reset();
        f.tearDown();
    }

    void unsavedReportIsRefused()
    {
        // The three sections are switched on beforehand, so that the last check of the test can
        // tell whether the refused print touched them.
        BillPrintSections::set(true, true, true);
        // Opened without a transaction number, so the report is a new one that was never saved.
        MotorReport* window = f.open("MOT");
        f.m_script->clear();
        QVERIFY(!print(window));
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, QStringLiteral("3704 - Please Save Report First ! "));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Critical);
        QVERIFY(!suppressed(QStringLiteral("Billreport"), QStringLiteral("Section27"))); // nothing changed
    }

    void finalReportOpensThePreview()
    {
        MotorReport* window = savedReport(20, 1);
        QStringList entries;
        qint32 shownFor = 0;
        QVERIFY(print(window, [&](PrintPreviewMotor& preview) {
            // The entries and the number are copied while the preview is open, since it has been
            // closed by the time print() returns.
            for (int i = 0; i < preview.combo(0)->count(); ++i)
                entries << preview.combo(0)->itemText(i);
            shownFor = preview.transactionno();
        }));
        QCOMPARE(entries.size(), 11);
        QCOMPARE(entries.first(), QStringLiteral("Gujrat Format"));
        QCOMPARE(shownFor, 20);
        QCOMPARE(PrintTransactionno, 20);
        // No letter row is stored for this report, and 0 stands for that.
        QCOMPARE(PrintLetterId, 0);
        QVERIFY(!PhotoAttachOn);
        // the repair basis is ticked on a new sheet: the loss basis prints
        QVERIFY(!lossHidden(QStringLiteral("MotorFinalReportIRDA1")));
        QVERIFY(!lossHidden(QStringLiteral("PaintingFinalReportIRDA2")));
        // no fee-bill rows: all three expense sections suppressed
        for (const char* section : {"Section27", "Section28", "Section29"})
            QVERIFY(suppressed(QStringLiteral("Billreport"), QString::fromLatin1(section)));
        QVERIFY(f.m_script->shown().isEmpty());
    }

    // The letter the print starts from is the report's stored one, also where the Attach
    // Letter tab was never shown.
    void storedLetterPrintsWithItsTabNeverShown()
    {
        // The rows are stored by hand and not through savedReport(), because the letter has to be
        // there before the window opens.
        f.insertReport(27, 27, "FIN", 1, QStringLiteral("R-27"));
        DbCon().execute(QStringLiteral("INSERT INTO LetterAtch (Transactionno, LetDate, Tothe, Subject) "
                                       "VALUES (27, '2025-04-03', 'The Manager', 'Survey')"));
        // The database assigns LeterId, so the expected number is read back and not assumed.
        const int letter = DbCon().scalar(QStringLiteral("SELECT LeterId FROM LetterAtch WHERE Transactionno = 27")).toInt();
        MotorReport* window = f.open(QStringLiteral("MOT"), 27);
        f.m_script->clear();
        QVERIFY(print(window));
        QCOMPARE(PrintLetterId, letter);
    }

    // A heading without its font row: the tabs the print makes keep their fonts and the
    // print goes on.
    void headingWithoutAFontRowPrints()
    {
        f.insertReport(28, 28, "FIN", 1, QStringLiteral("R-28"));
        // The row is removed before the opening, for policy code 1, the code this report is stored
        // with.
        DbCon().execute(QStringLiteral("DELETE FROM Fontsettings WHERE PolicyCode = 1"));
        MotorReport* window = f.open(QStringLiteral("MOT"), 28);
        f.m_script->clear();
        QVERIFY(print(window));
        QVERIFY(f.m_script->shown().isEmpty());
    }

    void noBasisTickedHidesTheLossBasis()
    {
        MotorReport* window = savedReport(25, 1);
        VeskGrid* summary = window->lossBasis()->summaryGrid();
        // Row 0 is the heading. Without at least one row below it the loop would untick nothing
        // and the test would lose its meaning.
        QVERIFY(summary->rows() > 1);
        for (int row = 1; row < summary->rows(); ++row)
            summary->setChecked(row, 3, false);
        QVERIFY(print(window));
        QVERIFY(lossHidden(QStringLiteral("MotorFinalReportIRDA1")));
        QVERIFY(lossHidden(QStringLiteral("PaintingFinalReportIRDA2")));
        // One ticked basis, here the last, is enough to bring the loss basis back. The second
        // print also shows that the flag is set anew each time and does not stay hidden from the
        // first.
        summary->setChecked(summary->rows() - 1, 3, true);
        QVERIFY(print(window));
        QVERIFY(!lossHidden(QStringLiteral("MotorFinalReportIRDA1")));
    }

    void spotReportSectionsFollowItsLines()
    {
        MotorReport* window = savedReport(21, 2);
        // The row goes in after the window was opened and nothing is reloaded, so the print must
        // look into the table itself.
        DbCon().execute(QStringLiteral("INSERT INTO travelling_details (Transactionno) VALUES (21)"));
        QStringList entries;
        // Starts as the opposite of the expected value, so the check below passes only if the
        // callback really read the tab.
        bool billCheckEnabled = true;
        QVERIFY(print(window, [&](PrintPreviewMotor& preview) {
            for (int i = 0; i < preview.combo(0)->count(); ++i)
                entries << preview.combo(0)->itemText(i);
            billCheckEnabled = preview.C1Tab1()->isTabEnabled(1);
        }));
        QCOMPARE(entries.size(), 8);
        QCOMPARE(entries.first(), QStringLiteral("Gujrat Format1"));
        QVERIFY(!billCheckEnabled);
        // No SpotSheet3 row exists yet, so the damage section of each spot layout is suppressed.
        // In the bill layout only Section29 shows, as the travelling row is the only fee bill
        // line.
        QVERIFY(suppressed(QStringLiteral("MotorSpotReportIRDA1"), QStringLiteral("Section14")));
        QVERIFY(suppressed(QStringLiteral("MotorSpotReportClassic7"), QStringLiteral("Section14")));
        QVERIFY(suppressed(QStringLiteral("MotorSpotHUBSystem"), QStringLiteral("Section4")));
        QVERIFY(!suppressed(QStringLiteral("Billreport"), QStringLiteral("Section29")));
        QVERIFY(suppressed(QStringLiteral("Billreport"), QStringLiteral("Section28")));
        QVERIFY(suppressed(QStringLiteral("Billreport"), QStringLiteral("Section27")));

        // One damage line is enough to lift the suppression at the next print, from the same open
        // window.
        DbCon().execute(QStringLiteral("INSERT INTO SpotSheet3 (Transactionno) VALUES (21)"));
        QVERIFY(print(window));
        QVERIFY(!suppressed(QStringLiteral("MotorSpotReportIRDA1"), QStringLiteral("Section14")));
        QVERIFY(!suppressed(QStringLiteral("MotorSpotHUBSystem"), QStringLiteral("Section4")));
    }

    // "asked" counts the questions shown and "previewed" tells whether the print went on. Only the
    // answers a case needs are queued.
    void policyDates_data()
    {
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<QVariant>("accident");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("previewed");
        // The policy runs from 10 January 2026 to 9 January 2027, and both days belong to it. The
        // cases around them lie one day off, such as 2026-01-09 and 2027-01-10.
        const QVariant d1 = QStringLiteral("2026-01-10"), d2 = QStringLiteral("2027-01-09");
        QTest::newRow("inside") << d1 << d2 << QVariant(QStringLiteral("2026-05-01")) << QList<bool>{} << 0 << true;
        // The accident carries a time of day here; it still falls on the first day and raises no
        // question.
        QTest::newRow("on the start") << d1 << d2 << QVariant(QStringLiteral("2026-01-10 10:30:00")) << QList<bool>{} << 0 << true;
        QTest::newRow("on the end") << d1 << d2 << d2 << QList<bool>{} << 0 << true;
        QTest::newRow("before start, OK") << d1 << d2 << QVariant(QStringLiteral("2026-01-09")) << QList<bool>{true} << 1 << true;
        QTest::newRow("before start, Cancel") << d1 << d2 << QVariant(QStringLiteral("2026-01-09")) << QList<bool>{false} << 1 << false;
        QTest::newRow("expired, Cancel") << d1 << d2 << QVariant(QStringLiteral("2027-01-10")) << QList<bool>{false} << 1 << false;
        // With start and end swapped, the policy starts on 2027-01-09 and ends on 2026-01-10. An
        // accident on 2026-06-01 is then both before the start and after the end, so both
        // questions come.
        QTest::newRow("both, OK twice") << d2 << d1 << QVariant(QStringLiteral("2026-06-01")) << QList<bool>{true, true} << 2 << true;
        // Refusing the first question ends the print, so the second is not asked, though the dates
        // would call for it.
        QTest::newRow("both, Cancel first") << d2 << d1 << QVariant(QStringLiteral("2026-06-01")) << QList<bool>{false} << 1 << false;
        // An accident years before the period raises nothing here, because without a start date
        // there is nothing to compare it with.
        QTest::newRow("no start") << none() << d2 << QVariant(QStringLiteral("2020-01-01")) << QList<bool>{} << 0 << true;
        QTest::newRow("no accident") << d1 << d2 << none() << QList<bool>{} << 0 << true;
    }
    void policyDates()
    {
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(QVariant, accident);
        QFETCH(QList<bool>, answers);
        QFETCH(int, asked);
        QFETCH(bool, previewed);
        f.insertReport(22, 22, "FIN", 1, QStringLiteral("R-22"));
        // The dates are stored before the opening, so the window loads them with the report.
        setDates(22, from, to, accident);
        MotorReport* window = f.open("MOT", 22);
        // Lives to the end of the test, so its timer answers during the whole print. It is made
        // after the opening, so only the print's questions are counted.
        ConfirmAnswers confirm;
        confirm.answers = answers;
        QCOMPARE(print(window), previewed);
        QCOMPARE(confirm.texts.size(), asked);
    }

    void questionTexts()
    {
        const QDate start(2026, 1, 10), end(2027, 1, 9);
        // The texts are compared letter for letter, with spelling, spaces and line breaks, and
        // with dates as day/month/year. An accident outside only one end of the period gives a
        // list of exactly one question.
        QStringList questions = PrintPreparation::dateQuestions(start, end, QDate(2026, 1, 9));
        QCOMPARE(questions, QStringList{QStringLiteral(
                                "Please check if the acccident has occured before the starting date of the policy. \n\n"
                                "Starting Date of the Policy is 10/01/2026\nDate of Accident is 09/01/2026\n")});
        questions = PrintPreparation::dateQuestions(start, end, QDate(2027, 2, 1));
        QCOMPARE(questions, QStringList{QStringLiteral(
                                "Policy is Expired, Please Check the Policy Period and the Date of Accident. \n\n"
                                "The Policy is Expired on 09/01/2027\nThe Date of Accident is 01/02/2027\n")});
    }

    void modelNotice()
    {
        MotorReport* window = savedReport(23, 1);
        DbCon().execute(QStringLiteral("INSERT INTO SpotFinalRegister (Transactionno, Modlno) VALUES (23, 0)"));
        // The register row was added after the window had opened, so the report is loaded again
        // for the print to see model number 0.
        window->Load_SavedReport();
        f.m_script->clear();
        // The notice only informs: the preview still opens, and exactly one message is shown.
        QVERIFY(print(window));
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, QStringLiteral("Invalid Selection Make Or Model !"));
        QCOMPARE(f.m_script->shown().first().title, QStringLiteral("Can't  Print Make model in report "));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Information);
    }

    void missingPolicyRowEndsQuietly()
    {
        MotorReport* window = savedReport(24, 1);
        // Closing the window's record set leaves the print without a policy row, though the
        // database still holds the report. The print then stops with neither a preview nor a
        // message.
        window->records().Rspolicymaster.close();
        QVERIFY(!print(window));
        QVERIFY(f.m_script->shown().isEmpty());
    }

    // The Painting Calc. page's print shows the report's stored summary lines in the shared
    // preview, with an empty layout list; a report that stores none shows no line.
    void paintingSummaryPrintsInTheSharedPreview_data()
    {
        QTest::addColumn<bool>("typed"); // a percentage typed: the summary is stored
        QTest::newRow("stored lines") << true;
        QTest::newRow("none stored") << false;
    }
    void paintingSummaryPrintsInTheSharedPreview()
    {
        QFETCH(bool, typed);
        MotorReport* window = savedReport(26, 1);
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, VATonpainting, Vat) VALUES (26, 15, 4, 12.5)"));
        int srno = 0;
        // Painting labour of 3000 in subgroup 7 and denting labour of 1500 in subgroup 13, each
        // estimated 500 higher. The 3000 is the base of the figure checked at the end.
        for (const auto& [sub, name, labour] : {std::tuple{7, "Painting of bonnet", 3000}, std::tuple{13, "Bonnet denting", 1500}})
            DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, EQty, "
                                           "AQty, Estimated, labour, TaxType) VALUES (26, 2, ?, ?, ?, '1', '1', ?, ?, 3)"),
                            {sub, ++srno, QString::fromLatin1(name), labour + 500, labour});
        // The sheet and the assessment lines were stored after the opening, so the window has to
        // read the report again.
        window->Load_SavedReport();
        window->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        QTabWidget* tabs = window->assessment()->C1Tab2();
        // Setting the index by code does not emit tabBarClicked, which a user's click would, so
        // the signal is sent by hand before the page changes.
        Q_EMIT tabs->tabBarClicked(AssessmentPage::PaintingCalc);
        tabs->setCurrentIndex(AssessmentPage::PaintingCalc);
        PaintingPage* page = window->paintingPage();
        if (typed) {
            VeskGrid* percent = page->Fgpaintcalc();
            // The two rows share out 100 percent as 40 and 60. As the text is set by code,
            // afterEdit is emitted to make the page take each value over.
            for (const auto& [row, text] : {std::pair{1, "40"}, std::pair{2, "60"}}) {
                percent->setTextMatrix(row, 3, QString::fromLatin1(text));
                Q_EMIT percent->afterEdit(row, 3, GridEditEnd::Enter);
            }
        }
        // The button is enabled in both cases, also when no summary has been stored.
        QVERIFY(page->Command2()->isEnabled());

        report::Report* shown = nullptr;
        bool multi = false, listShown = false;
        // Starts at -1, so that the 0 expected below can only come from the preview's empty list.
        int entries = -1;
        qint32 shownFor = 0;
        QStringList titles, amounts;
        test::whenModalShown<PrintPreview>(this, m_seen, [&](PrintPreview& preview) {
            shown = preview.CRViewer1()->reportSource();
            multi = preview.IsMultiReport;
            shownFor = preview.Cur_TrnNo;
            entries = preview.CmbRptFormat()->count();
            listShown = preview.CmbRptFormat()->isVisibleTo(&preview);
            // Collects the texts as they were placed on the rendered pages. Both kinds of amount
            // go into one list in page order, so the expected figures have to be built in the same
            // order.
            for (const report::RenderedPage& p : preview.CRViewer1()->renderedReport().pages)
                for (const report::PlacedObject& o : p.objects) {
                    if (o.name == QLatin1String("SummaryTitle"))
                        titles << o.text;
                    else if (o.name == QLatin1String("SummaryValue") || o.name == QLatin1String("SummaryValueEst"))
                        amounts << o.text;
                }
        });
        // The click is made after the hook is set, as the preview it opens is modal. This print
        // does not go through print(), since it shows PrintPreview and not PrintPreviewMotor.
        QTest::mouseClick(page->Command2(), Qt::LeftButton);
        QVERIFY(m_seen);
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(shown, LayoutCatalog::layout(QStringLiteral("PaintingSummaryReport")));
        QCOMPARE(PreviewReport, shown);
        QVERIFY(multi);
        QCOMPARE(shownFor, 26);
        QCOMPARE(entries, 0);
        QVERIFY(listShown);
        // Compared as an exact string, the leading blank and the missing one after the equals sign
        // included.
        QCOMPARE(shown->recordSelectionFormula(), QStringLiteral(" {PolicyMaster.Transactionno} =26"));

        QStringList lines, figures;
        // Without typed percentages both lists stay empty, so the comparisons at the end then
        // demand that no line was printed.
        if (typed) {
            const VeskGrid* summary = page->fgpaintdentsummary();
            for (int row = 1; row < summary->rows(); ++row) {
                lines << summary->textMatrix(row, 2);
                // For each row column 3 comes before column 5, matching the order on the page. An
                // empty or unreadable cell counts as 0 and becomes "0.00", so the grid's number
                // format plays no part.
                for (int col : {3, 5})
                    figures << QString::number(numberOfText(summary->textMatrix(row, col)).value_or(0), 'f', 2);
            }
            QCOMPARE(lines.size(), 18);
            // Row 1 was given 40 percent, and 40 percent of 3000 is 1200. This ties the lists to a
            // known result, as they might otherwise agree on wrong figures.
            QVERIFY(figures.contains(QStringLiteral("1200.00"))); // 40 % of the painting labour
        }
        QCOMPARE(titles, lines);
        QCOMPARE(amounts, figures);
    }

    void lossHideAndLetterId()
    {
        // Both values are set in turn, so the check does not depend on the flag's initial state.
        PrintPreparation::setLossHide(false);
        QVERIFY(!dynamic_cast<MotorFinalLayout*>(LayoutCatalog::layout(QStringLiteral("MotorFinalReportIRDA1")))->IsLossHide);
        PrintPreparation::setLossHide(true);
        QVERIFY(dynamic_cast<MotorFinalLayout*>(LayoutCatalog::layout(QStringLiteral("MotorFinalReportIRDA1")))->IsLossHide);
        QCOMPARE(PrintPreparation::letterId(QStringLiteral("17")), 17);
        QCOMPARE(PrintPreparation::letterId(QStringLiteral("abc")), 0);
        // 99999999999 is beyond the largest 32-bit number, 2147483647. It gives 0 just as text
        // without a number does, the same value a report without a letter prints with.
        QCOMPARE(PrintPreparation::letterId(QStringLiteral("99999999999")), 0);
    }
};

QTEST_MAIN(TestMotorPrint)
#include "tst_motorprint.moc"
