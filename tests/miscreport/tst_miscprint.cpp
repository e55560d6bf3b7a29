/*
 * Drives the report window through clicks and typed keys, then checks what comes out: the messages
 * raised, the print preview and the stored rows. Most tests take the same path: open a window for
 * a kind (FIR, ENG or MIS), fill in the insurer, type figures, save and print. The print helper
 * reads the preview while it is up and copies what it finds into a plain record, which the checks
 * use once the preview is gone. Order matters throughout: a report has to be saved before it
 * prints, and the tab that is current at print time decides between the kind's own layout and the
 * fee bill.
 */
#include "ConfirmAnswers.h"
#include "LayoutRuns.h"
#include "MiscFixture.h"
#include "ModalSteps.h"
#include "TypedNumbers.h"
#include "WindowGrab.h"
#include "common/PrintState.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/LayoutCatalog.h"
#include "printpreview/PrintPreview.h"
#include "feebill/FeeBillPage.h"
#include "feebill/FeeScales.h"
#include "miscreport/LossPage.h"
#include "platform/core/NumberText.h"
#include "miscreport/MiscKind.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace vesk;

namespace {

// Sends a real mouse click to the middle of the tab, so the change of tab runs as it does for a
// user. The index must belong to a visible tab: for any other, tabRect() gives an empty rectangle
// and the click lands elsewhere.
void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Types a figure into a grid cell's own editor and ends the edit with Enter.
void typeCell(VeskGrid& grid, int row, int col, const QString& text)
{
    grid.setCurrentCell(row, col);
    grid.editCell();
    // The cast is unchecked: it relies on the grid's view being a GridView.
    QWidget* editor = static_cast<GridView*>(grid.view())->currentEditor();
    // A failed check returns from this helper alone; the calling test carries on with its next
    // statement.
    QVERIFY(editor);
    // Selecting everything first makes the typed text replace the cell's figure instead of being
    // added to it.
    QTest::keySequence(editor, QKeySequence::SelectAll);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Polls while events are processed, since the edit may end a little after the key press;
    // reading the cell or changing tab sooner could meet an edit still open.
    QTRY_VERIFY(!grid.isEditing());
}

} // namespace

// The print of the miscellaneous, engineering and fire report window: the layout by kind
// and tab, the refusal of a report never saved, the policy-period notices and the loss
// lines' section of the fire layout, set on every print.
class TestMiscPrint : public QObject
{
    Q_OBJECT

    test::MiscFixture f;

    // What one print showed. The defaults stand for a print without a preview, so a false
    // lossLinesHidden has a meaning only together with seen or a checked layout name.
    struct Shown
    {
        bool seen = false;
        QString layout;
        bool list = false;
        qint32 transactionno = 0;
        bool lossLinesHidden = false;
        QString text; // what the layout prints, its objects' texts joined by "|"
    };

    // Print as the ribbon's Print command runs it, with the preview answered; a preview
    // that does not come is not waited for after the print.
    static Shown print(Macelepolicy* w)
    {
        Shown shown;
        QObject waiting;
        // Has to be armed before Print_report(), because the preview is handled while that call is
        // still running. The lambda writes into shown by reference, so everything wanted from the
        // preview is copied out here.
        test::whenModalShown<PrintPreview>(&waiting, shown.seen, [&](PrintPreview& preview) {
            shown.layout = PreviewReport ? PreviewReport->name() : QString();
            shown.list = preview.IsMultiReport;
            shown.transactionno = preview.Cur_TrnNo;
            // The fee bill layout is not asked for Section15; for it the flag keeps its default of
            // false.
            if (PreviewReport && PreviewReport->name() != QLatin1String("Billreport"))
                shown.lossLinesHidden = PreviewReport->section(QStringLiteral("Section15")).suppress();
            // The layout is run here, with the preview still up, so the text reflects the sections
            // and values set for this very print.
            if (PreviewReport)
                shown.text = test::allText(test::runLayout(*PreviewReport));
            test::grabWindow(preview, QStringLiteral("PrintPreview-") + shown.layout);
        });
        w->Print_report();
        return shown;
    }

    // Gives a report that may be printed: insurer filled in and saved once. Returns null if the
    // window does not open, as QVERIFY's bare return does not fit a function with a result;
    // callers check the pointer themselves.
    Macelepolicy* savedReport(const QString& kind)
    {
        Macelepolicy* w = f.open(kind);
        if (!w)
            return nullptr;
        f.fillInsurer(w);
        w->Save_data();
        return w;
    }

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and each data row, so no row sees
    // the windows or messages of the row before.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void printRefusedBeforeTheFirstSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fire") << "FIR";
        QTest::newRow("engineering") << "ENG";
        QTest::newRow("miscellaneous") << "MIS";
    }
    // The insurer is filled in but not saved, so what is missing is the save itself. The print
    // must then raise exactly one message and open no preview.
    void printRefusedBeforeTheFirstSave()
    {
        QFETCH(QString, kind);
        Macelepolicy* w = f.open(kind);
        QVERIFY(w);
        f.fillInsurer(w);
        const Shown shown = print(w);
        QVERIFY(!shown.seen);
        // The count comes first because first() on an empty list is not allowed.
        QCOMPARE(f.m_script->shown().size(), 1);
        // The comparison is exact, down to the spaces at the end of the text and of the title.
        QCOMPARE(f.m_script->shown().first().text,
                 QStringLiteral("Please Save Report First And Then Click On Save Button ! "));
        QCOMPARE(f.m_script->shown().first().title, QStringLiteral("Save Report First "));
    }

    // Apart from the fee bill, the layout depends on the kind alone: two different tabs of a fire
    // report both give FireReport. The fee bill tab gives Billreport for either kind listed, and
    // there the preview is in its list mode.
    void eachTabPrintsItsLayout_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("list");
        // The int() matters: QTest wants the streamed type to match the column's declared type
        // exactly.
        QTest::newRow("fire, particulars") << "FIR" << int(MiscKind::Particulars) << "FireReport" << false;
        QTest::newRow("fire, assessment") << "FIR" << int(MiscKind::Assessment) << "FireReport" << false;
        QTest::newRow("engineering, narrative") << "ENG" << int(MiscKind::Narrative) << "MachiNaryReport" << false;
        QTest::newRow("miscellaneous, remark") << "MIS" << int(MiscKind::Remark) << "EleMach" << false;
        QTest::newRow("miscellaneous, photographs") << "MIS" << int(MiscKind::Photos) << "EleMach" << false;
        QTest::newRow("fire, fee bill") << "FIR" << int(MiscKind::FeeBill) << "Billreport" << true;
        QTest::newRow("engineering, fee bill") << "ENG" << int(MiscKind::FeeBill) << "Billreport" << true;
    }
    void eachTabPrintsItsLayout()
    {
        QFETCH(QString, kind);
        QFETCH(int, tab);
        QFETCH(QString, layout);
        QFETCH(bool, list);
        Macelepolicy* w = savedReport(kind);
        QVERIFY(w);
        clickTab(w->C1Tab1(), tab);
        // Confirms that the click landed, so that a wrong layout below cannot be due to a tab that
        // was not reached.
        QCOMPARE(w->C1Tab1()->currentIndex(), tab);
        const Shown shown = print(w);
        QVERIFY(shown.seen);
        QCOMPARE(shown.layout, layout);
        QCOMPARE(shown.list, list);
        QCOMPARE(shown.transactionno, w->transactionno());
        QVERIFY(f.m_script->shown().isEmpty());
    }

    // The notices compare the dates the user typed; a date not given is no date.
    void periodNoticesSkipAMissingDate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("accident");
        QTest::addColumn<QStringList>("notices");
        // The expected texts repeat the window's wording letter by letter, odd spellings and line
        // breaks included; a change of wording there has to be made here too.
        const QString before = QStringLiteral(
            "Please Confirm The Perid of policy From date is not grater then Date of accidenet \n\n"
            "Perid From Date Is 01/04/2026\nDate of accident Is 15/03/2026\n");
        const QString after = QStringLiteral(
            "Policy Not Valid Please Check The Period and Date and time of accident not match \n\n"
            "Perid To Date Is 31/03/2026\nDate of accident Is 10/06/2026\n");
        QTest::newRow("accident within the period") << "ENG" << "01/04/2026" << "10/06/2026" << QStringList{};
        // The first day counts as inside the period: equal dates give no notice.
        QTest::newRow("accident on the first day") << "ENG" << "01/04/2026" << "01/04/2026" << QStringList{};
        QTest::newRow("accident before the period") << "ENG" << "01/04/2026" << "15/03/2026" << QStringList{before};
        // Only the start of the period is typed. From 01/04/2025 the notice is expected to name
        // 31/03/2026 as its end, which puts 10/06/2026 outside.
        QTest::newRow("accident after the period") << "ENG" << "01/04/2025" << "10/06/2026" << QStringList{after};
        QTest::newRow("no accident date") << "ENG" << "01/04/2026" << "" << QStringList{};
        QTest::newRow("fire report, period only") << "FIR" << "01/04/2026" << "" << QStringList{};
        QTest::newRow("fire, loss within the period") << "FIR" << "01/04/2026" << "10/06/2026" << QStringList{};
        QTest::newRow("fire, loss before the period") << "FIR" << "01/04/2026" << "15/03/2026" << QStringList{before};
        QTest::newRow("fire, loss after the period") << "FIR" << "01/04/2025" << "10/06/2026" << QStringList{after};
    }
    void periodNoticesSkipAMissingDate()
    {
        QFETCH(QString, kind);
        QFETCH(QString, from);
        QFETCH(QString, accident);
        QFETCH(QStringList, notices);
        Macelepolicy* w = f.open(kind);
        QVERIFY(w);
        f.fillInsurer(w);
        f.typeDate(w, QStringLiteral("PeriodFromdate"), from);
        if (!accident.isEmpty())
            f.typeDate(w, QStringLiteral("Dateandtimeofaccident"), accident);
        w->Save_data();
        // Must be started before the print, since the notices come up during it. The preview is
        // expected in every row, so a notice warns but does not stop the print.
        test::ConfirmAnswers confirm;
        confirm.start();
        const Shown shown = print(w);
        QVERIFY(shown.seen);
        QCOMPARE(confirm.texts, notices);
    }

    // Mended: a fire report's particulars carry its date of loss, stored, shown again on
    // reopening and printed (the check against the policy period is in the table above).
    void aFireReportKeepsAndPrintsItsDateOfLoss()
    {
        Macelepolicy* w = f.open(QStringLiteral("FIR"));
        QVERIFY(w);
        f.fillInsurer(w);
        f.typeDate(w, QStringLiteral("Dateandtimeofaccident"), QStringLiteral("15/03/2026"));
        Macelepolicy* again = f.saveAndReopen(w);
        QVERIFY(again);
        // Typed as 15/03/2026, the date must read back as 2026-03-15 through SQL date(), which
        // shows that day and month were not swapped on the way.
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT date(Dateandtimeofaccident) FROM PolicyMaster WHERE Transactionno = ?"),
                                {again->transactionno()}).toString(),
                 QStringLiteral("2026-03-15"));
        QCOMPARE(again->fg()->valueOf(QStringLiteral("Dateandtimeofaccident")), QStringLiteral("15/03/2026"));
        again->fg()->grid()->showCell(again->fg()->rowOf(QStringLiteral("Dateandtimeofaccident")), ParticularsCol::Value);
        test::grabWindow(*f.m_area, QStringLiteral("Macelepolicy-FireDateOfLoss"));
        const Shown shown = print(again);
        QVERIFY(shown.seen);
        QCOMPARE(shown.layout, QStringLiteral("FireReport"));
        // The "|" is the joint between two printed objects, so this checks that the date directly
        // follows its label.
        QVERIFY2(shown.text.contains(QLatin1String("Date of loss|15/03/2026")), qPrintable(shown.text));
    }

    // Mended: a fee agreed below the scale stays: the reopened window shows the stored fee
    // and total as the print gives them, and the next save keeps them; the scale's fee comes
    // back only when the assessed amount it is worked out from changes.
    void anAgreedFeeStaysOnReopening()
    {
        Macelepolicy* w = f.open(QStringLiteral("MIS"));
        QVERIFY(w);
        f.fillInsurer(w);
        clickTab(w->C1Tab1(), MiscKind::Assessment);
        typeCell(*w->loss()->FgAs(), 1, LossPage::Assessed, QStringLiteral("380000"));
        // The scale's own fee for 380000, checked first so that the 9000 typed below is known to
        // replace a computed figure.
        QCOMPARE(w->feeBill()->lineAmount(1), QStringLiteral("10199.99"));
        clickTab(w->C1Tab1(), MiscKind::FeeBill);
        typeCell(*w->feeBill()->fg4(), 1, 2, QStringLiteral("9000"));
        test::typeAndLeave(*w->feeBill()->txtsertax(), QStringLiteral("18"));
        w->Save_data();
        // Reads the first fee line and the bill's total. With 18 percent tax on 9000, that is 9000
        // + 1620 = 10620.
        const auto billStored = [](qint32 trn) {
            return QStringList{
                DbCon().scalar(QStringLiteral("SELECT Rs FROM SurveyfeeBill WHERE Transactionno = ? AND Sequence = 1"), {trn})
                    .toString(),
                DbCon().scalar(QStringLiteral("SELECT Totalfees + Servicetax FROM PolicyMaster WHERE Transactionno = ?"), {trn})
                    .toString()};
        };
        const QStringList agreed{QStringLiteral("9000"), QStringLiteral("10620")};
        QCOMPARE(billStored(w->transactionno()), agreed);
        // Two rounds are needed: the first shows that reopening keeps the agreed fee, the second
        // that saving the reopened window, after its tabs were visited, does not write the scale's
        // fee over it.
        for (int save = 0; save < 2; ++save) {
            Macelepolicy* again = f.saveAndReopen(w);
            QVERIFY(again);
            w = again;
            // Passing through Assessment without changing an amount must leave the fee alone. The
            // fee bill tab comes last because the print below takes its layout from the current
            // tab.
            clickTab(w->C1Tab1(), MiscKind::Assessment);
            clickTab(w->C1Tab1(), MiscKind::FeeBill);
            FeeBillPage* bill = w->feeBill();
            QCOMPARE(bill->lineAmount(1), QStringLiteral("9000"));
            QCOMPARE(bill->txtgtotal()->text(), QStringLiteral("10620.00"));
            const Shown shown = print(w);
            QCOMPARE(shown.layout, QStringLiteral("Billreport"));
            QVERIFY2(shown.text.contains(QLatin1String("9000.00")) && shown.text.contains(QLatin1String("10620.00")) &&
                         !shown.text.contains(QLatin1String("10199.99")),
                     qPrintable(shown.text));
            QCOMPARE(billStored(w->transactionno()), agreed);
        }
        clickTab(w->C1Tab1(), MiscKind::Assessment);
        typeCell(*w->loss()->FgAs(), 1, LossPage::Assessed, QStringLiteral("400000"));
        // A changed assessed amount, 380000 to 400000, drops the agreed 9000; the expected figure
        // is taken from the scale itself rather than written out.
        QCOMPARE(w->feeBill()->lineAmount(1), singleText(FeeScales::FeCalculate(400000)));
    }

    // Mended: an under-insurance percentage typed over the computed one stays on every visit
    // of the Assessment tab and in the save, as the print gives it; it is computed again
    // when the stored sum insured or reinstatement value it comes from changes.
    void anAgreedUnderInsuranceStaysOnEveryVisit()
    {
        Macelepolicy* w = f.open(QStringLiteral("FIR"));
        QVERIFY(w);
        f.fillInsurer(w);
        f.type(w, QStringLiteral("SumInsureForDamage"), QStringLiteral("60000"));
        f.type(w, QStringLiteral("ReinstementValue"), QStringLiteral("75000"));
        clickTab(w->C1Tab1(), MiscKind::Assessment);
        typeCell(*w->loss()->FgAs(), 1, LossPage::Assessed, QStringLiteral("10000"));
        // The percentage is worked out from stored values, so the save has to come before the next
        // visit of the tab. For 60000 insured against 75000 the shortfall is 15000 / 75000, or 20
        // percent.
        w->Save_data();
        clickTab(w->C1Tab1(), MiscKind::Particulars);
        clickTab(w->C1Tab1(), MiscKind::Assessment);
        QLineEdit* percent = w->loss()->box(QStringLiteral("UIPercentage"));
        QCOMPARE(percent->text(), QStringLiteral("20"));
        test::typeAndLeave(*percent, QStringLiteral("15"), Qt::Key_Return);
        // 15 percent of the assessed 10000: the amount follows the typed percentage, not the
        // computed 20.
        QCOMPARE(w->loss()->label(QStringLiteral("TotUndeinsu"))->text(), QStringLiteral("1500.00"));
        w->Save_data();
        const auto percentStored = [](qint32 trn) {
            return DbCon().scalar(QStringLiteral("SELECT UIPercentage FROM MachEleMast WHERE Transactionno = ?"), {trn})
                .toDouble();
        };
        QCOMPARE(percentStored(w->transactionno()), 15.0);
        for (int save = 0; save < 2; ++save) {
            Macelepolicy* again = f.saveAndReopen(w);
            QVERIFY(again);
            w = again;
            // Visits the tab twice with another in between, so both the first showing after
            // reopening and a later return are covered.
            for (const int visit : {MiscKind::Assessment, MiscKind::Particulars, MiscKind::Assessment})
                clickTab(w->C1Tab1(), visit);
            percent = w->loss()->box(QStringLiteral("UIPercentage"));
            QCOMPARE(percent->text(), QStringLiteral("15"));
            QCOMPARE(w->loss()->label(QStringLiteral("TotUndeinsu"))->text(), QStringLiteral("1500.00"));
            const Shown shown = print(w);
            QCOMPARE(shown.layout, QStringLiteral("FireReport"));
            QVERIFY2(shown.text.contains(QLatin1String("Less: under-insurance @ 15%|1500.00")), qPrintable(shown.text));
            QCOMPARE(percentStored(w->transactionno()), 15.0);
        }
        clickTab(w->C1Tab1(), MiscKind::Particulars);
        f.type(w, QStringLiteral("ReinstementValue"), QStringLiteral("80000"));
        // Saved before the tab is visited, as the new value counts once it is stored: (80000 -
        // 60000) / 80000 gives 25 percent, and the typed 15 gives way.
        w->Save_data();
        clickTab(w->C1Tab1(), MiscKind::Assessment);
        QCOMPARE(w->loss()->box(QStringLiteral("UIPercentage"))->text(), QStringLiteral("25"));
    }

    // Each print decides the fire layout's loss lines afresh: hidden without lines, shown
    // once a line is saved; the other kinds always print them.
    void lossLinesFollowTheStoredLines()
    {
        Macelepolicy* fire = savedReport(QStringLiteral("FIR"));
        QVERIFY(fire);
        Shown shown = print(fire);
        QVERIFY(shown.seen);
        QVERIFY(shown.lossLinesHidden);

        clickTab(fire->C1Tab1(), MiscKind::Assessment);
        VeskGrid* lines = fire->loss()->FgAs();
        // A claimed figure alone, with nothing assessed, is enough to make a loss line.
        lines->setCurrentCell(1, LossPage::Claimed);
        lines->editCell();
        QWidget* editor = static_cast<GridView*>(lines->view())->currentEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("12500"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!lines->isEditing());
        // Without this save the section would stay hidden, since the stored lines decide and not
        // those in the grid.
        fire->Save_data();
        shown = print(fire);
        QVERIFY(!shown.lossLinesHidden);

        Macelepolicy* engineering = savedReport(QStringLiteral("ENG"));
        QVERIFY(engineering);
        // Starts with the section hidden in the catalogue's layout, so the check below is about
        // the print setting it to shown, not about a default.
        LayoutCatalog::layout(QStringLiteral("MachiNaryReport"))->section(QStringLiteral("Section15")).setSuppress(true);
        shown = print(engineering);
        QCOMPARE(shown.layout, QStringLiteral("MachiNaryReport"));
        QVERIFY(!shown.lossLinesHidden);
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMiscPrint)
#include "tst_miscprint.moc"
