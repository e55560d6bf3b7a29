/*
 * Drives motor report windows, final and spot, through a fixture and checks what a user or the
 * database would see. A test usually prepares rows with SQL or insertReport, opens a window by
 * kind and optional transaction number, then acts on its widgets. Stored rows have to be in place
 * before the open, because the proposed numbers, the caption and the loaded values are worked out
 * there. Results are read from the window and from globals that the windows share, such as
 * ReportTypeNo, SaveTooltipText and PrintStartTab. As the window activated last writes those
 * globals, the order of opens and activations matters in tests with two windows.
 */
#include "MotorFixture.h"
#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckPage.h"
#include "claimreport/ReportHeadingLine.h"
#include "motor/AttachLetterPage.h"
#include "motor/EndRemarkPage.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "photos/PhotoStore.h"
#include "photos/PhotoTab.h"
#include "photos/PhotoView.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <limits>

using namespace vesk;

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, so renaming one means renaming both. A test with a table runs once per row, with init and
// cleanup around each run.
class TestMotorReport : public QObject
{
    Q_OBJECT

    test::MotorFixture f;

    // Both helpers read what the text boxes hold now, so a test sees typed changes as well as the
    // number proposed at opening.
    static QString reportText(MotorReport* w) { return w->headingLine()->reporttext()->text(); }
    static QString reportNo(MotorReport* w) { return w->headingLine()->reportno()->text(); }

    // The error a failed open raises; none when the window opened.
    std::optional<VeskError> openFails(const QString& kind, qint32 id)
    {
        // Catches VeskError alone; another exception type would escape and abort the test instead
        // of passing for an expected failure.
        try {
            f.open(kind, id);
        } catch (const VeskError& e) {
            return e;
        }
        return std::nullopt;
    }

private Q_SLOTS:
    // Redirects the QStandardPaths locations to test directories before a test looks one up, which
    // keeps the user's own settings and data out of the run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs before each table row too, so rows inserted or deleted by one case are not seen by the
    // next. Expected numbers such as 1 for the first report depend on that.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void newReportOfEachKind_data()
    {
        // Column names and types must match the QFETCH calls of the test, and each row streams its
        // values in the order of these columns.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("policyCode");
        QTest::addColumn<QString>("shiftto");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("firstTab");
        // The two spaces after "New" belong to the expected caption. The prefix is completed in
        // the test: "MF-" becomes "MF-1/" plus the current year.
        QTest::newRow("final") << "MOT" << 1 << "FIN" << "New  Final Survey 1" << "MF-" << "&Final";
        QTest::newRow("spot") << "SPO" << 2 << "SPO" << "New  Spot Survey 1" << "MS-" << "Sp&ot";
    }

    void newReportOfEachKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, policyCode);
        QFETCH(QString, shiftto);
        QFETCH(QString, caption);
        QFETCH(QString, prefix);
        QFETCH(QString, firstTab);
        MotorReport* w = f.open(kind);
        QVERIFY(w);
        QCOMPARE(w->policyCode(), policyCode);
        QCOMPARE(w->shiftto(), shiftto);
        QVERIFY(w->isNewReport());
        QVERIFY(!w->isGridBusy());
        QVERIFY(!w->fg()->isBusy());
        QCOMPARE(w->windowTitle(), caption);
        // With no stored reports both counters start at 1, the report number here and the
        // transaction number below.
        QCOMPARE(reportNo(w), QString("1"));
        // isHidden asks about the box's own hidden flag, so the check holds whether or not the
        // window around it is on screen.
        QVERIFY(w->headingLine()->reportno()->isHidden());
        QCOMPARE(w->headingLine()->reportno()->toolTip(), QString("Report number"));
        QCOMPARE(reportText(w), prefix + "1/" + f.thisYear());
        QCOMPARE(w->headingLine()->ReportDate()->date(), QDate::currentDate());
        QCOMPARE(w->headingLine()->ReportDate()->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        QCOMPARE(w->m_transactionno, 1);
        QCOMPARE(w->C1Tab1()->currentIndex(), 0);
        QCOMPARE(w->C1Tab1()->tabText(0), firstTab);
        // The report's rows are open, empty, on the proposed number.
        QVERIFY(w->records().Rspolicymaster.isOpen());
        // Open with zero records: proposing a number adds no row to the table.
        QCOMPARE(w->records().Rspolicymaster.recordCount(), 0);
        // Exactly one of the two second-page record sets opens, chosen by the policy code, 1 for
        // final and 2 for spot.
        QCOMPARE(w->records().RsFinalPage2.isOpen(), policyCode == 1);
        QCOMPARE(w->records().RsSpotpage2.isOpen(), policyCode == 2);
        QVERIFY(f.m_script->shown().isEmpty());
    }

    void eachModeShowsItsTabs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("final") << "MOT"
                               << QStringList{"&Final", "&Assessment", "R/T/N/&C Basis", "&Bill Check", "&End Remark",
                                              "A&ttach Letter", "&Import Estimate", "Attach &Photos", "Survey Bi&ll"};
        QTest::newRow("spot") << "SPO"
                              << QStringList{"Sp&ot", "&Spot Damages", "&End Remark", "A&ttach Letter", "Attach &Photos",
                                             "Survey Bi&ll"};
    }

    void eachModeShowsItsTabs()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, shown);
        MotorReport* w = f.open(kind);
        QTabWidget* tabs = w->C1Tab1();
        // Both kinds carry the same ten tabs and hide those that don't apply, one for final and
        // four for spot. Because tabs are hidden and not removed, the MotorTabs indexes fit both
        // kinds.
        QCOMPARE(tabs->count(), 10);
        QStringList visible;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                visible << tabs->tabText(i);
        QCOMPARE(visible, shown);
    }

    void finalAndSpotWindowsSideBySide()
    {
        MotorReport* final = f.open("MOT");
        MotorReport* spot = f.open("SPO");
        QCOMPARE(f.m_area->subWindowList().size(), 2);
        QCOMPARE(final->policyCode(), 1);
        QCOMPARE(spot->policyCode(), 2);
        QVERIFY(final->C1Tab1()->isTabVisible(MotorTabs::Assessment));
        QVERIFY(!spot->C1Tab1()->isTabVisible(MotorTabs::Assessment));
        // Opening a window also activates it, so the last tooltip is that of the spot window
        // opened second.
        QCOMPARE(f.m_tooltips.last(), "Save Spot Report MS-1/" + f.thisYear());
        // Going back to the first window must write its own text and type again, or a save would
        // be labelled with the other window's report.
        f.activate(final);
        QCOMPARE(f.m_tooltips.last(), "Save Final Report MF-1/" + f.thisYear());
        QCOMPARE(ReportTypeNo, 0);
    }

    void reportNumbersCountPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        // Stored: final reports 3 and 8, spot report 4, and a report of another kind numbered 50.
        QTest::newRow("final") << "MOT" << 9;
        // The next number is the highest of the same kind plus one: 8 + 1 = 9 for final, 4 + 1 = 5
        // for spot. Gaps such as 4 to 7 are not filled, and the 50 of the other kind does not
        // count.
        QTest::newRow("spot") << "SPO" << 5;
    }

    void reportNumbersCountPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, expected);
        // The arguments are transaction number, report number and kind; further ones give policy
        // code, report text and date.
        f.insertReport(10, 3, "FIN");
        f.insertReport(11, 8, "FIN");
        f.insertReport(12, 4, "SPO");
        f.insertReport(13, 50, "MIS");
        MotorReport* w = f.open(kind);
        QCOMPARE(reportNo(w), QString::number(expected));
        // Transaction numbers run across the kinds, unlike report numbers: the highest stored is
        // 13, so either window gets 14.
        QCOMPARE(w->m_transactionno, 14);
        QVERIFY(reportText(w).endsWith(QString::number(expected) + "/" + f.thisYear()));
    }

    void emptyPrefixLeavesTheNumberAndYear()
    {
        // A NULL prefix has to count as empty text and not spoil the whole report text. With
        // report 6 stored, what remains is "7/" and the year.
        DbCon().execute("UPDATE PolicyHeading SET RepNoText = NULL WHERE PolicyCode = 1");
        f.insertReport(5, 6, "FIN");
        QCOMPARE(reportText(f.open("MOT")), "7/" + f.thisYear());
    }

    void twoNewWindowsProposeTheSameNumbers()
    {
        // Opening reserves nothing. Both windows work from the same stored rows, so they propose
        // equal numbers until a report is stored.
        MotorReport* first = f.open("MOT");
        MotorReport* second = f.open("MOT");
        QVERIFY(first != second);
        QCOMPARE(reportNo(second), reportNo(first));
        QCOMPARE(reportText(second), reportText(first));
        QCOMPARE(second->m_transactionno, first->m_transactionno);
    }

    void changingTheDateLeavesTheReportText()
    {
        MotorReport* w = f.open("MOT");
        // Taken before the date changes, since the text carries the year of opening. A date in
        // 2015 must not turn that year into 2015.
        const QString text = reportText(w);
        w->headingLine()->ReportDate()->setDate(QDate(2015, 3, 1));
        QCOMPARE(reportText(w), text);
        QCOMPARE(w->windowTitle(), QString("New  Final Survey 1"));
    }

    void transactionNumbersAreNotSixteenBit_data()
    {
        QTest::addColumn<qint32>("highest");
        // Each value sits where a narrower type would break: 32767 + 1 no longer fits signed 16
        // bits, 65535 + 1 no longer fits unsigned 16 bits. 2000000000 + 1 still fits a qint32,
        // whose maximum is 2147483647.
        QTest::newRow("past 32767") << 32767;
        QTest::newRow("past 65535") << 65535;
        QTest::newRow("a large one") << 2000000000;
    }

    void transactionNumbersAreNotSixteenBit()
    {
        QFETCH(qint32, highest);
        f.insertReport(highest, 1, "FIN");
        MotorReport* w = f.open("MOT");
        QVERIFY(w);
        QCOMPARE(w->m_transactionno, highest + 1);
        // The report number follows the stored report number 1, however large the transaction
        // number is.
        QCOMPARE(reportNo(w), QString("2"));
    }

    void noNumberFollowsTheLargestTransactionNumber()
    {
        // The highest stored number is 2147483647, and one more has no qint32 value. The open has
        // to fail with Overflow instead of wrapping to a negative number.
        f.insertReport(std::numeric_limits<qint32>::max(), 1, "FIN");
        const std::optional<VeskError> error = openFails("MOT", 0);
        QVERIFY(error);
        QCOMPARE(error->number(), ErrNo::Overflow);
        // A failed open must not leave a half-loaded window in the area.
        QVERIFY(f.m_area->subWindowList().isEmpty());
    }

    void savedReportOpensInItsStoredState_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shiftto");
        QTest::addColumn<int>("policyCode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("spot") << "SPO" << "SPO" << 2 << "Edit Spot Survey 7";
        QTest::newRow("final") << "MOT" << "FIN" << 1 << "Edit Final Survey 7";
    }

    void savedReportOpensInItsStoredState()
    {
        QFETCH(QString, kind);
        QFETCH(QString, shiftto);
        QFETCH(int, policyCode);
        QFETCH(QString, caption);
        f.insertReport(40000, 7, shiftto, policyCode, "X-7/2025", "2025-04-03");
        DbCon().execute("UPDATE PolicyMaster SET Photofolder = ? WHERE Transactionno = 40000", {QString("\\Spot_40000")});
        // The stored 15 tells the kinds apart: the final report loads it into IntDep, while the
        // spot report ignores the row and stays at 0.
        DbCon().execute("INSERT INTO FinalSheet2 (Transactionno, intdep) VALUES (40000, 15)");
        f.insertReport(40001, 99, shiftto); // a later report changes nothing of this one
        MotorReport* w = f.open(kind, 40000);
        QVERIFY(w);
        QVERIFY(!w->isNewReport());
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->m_transactionno, 40000);
        QCOMPARE(reportNo(w), QString("7"));
        QCOMPARE(reportText(w), QString("X-7/2025"));
        QCOMPARE(w->headingLine()->ReportDate()->date(), QDate(2025, 4, 3));
        QCOMPARE(w->shiftto(), shiftto);
        // The folder comes back exactly as stored, including its leading backslash, which the C++
        // literal writes twice.
        QCOMPARE(w->photofolder(), QString("\\Spot_40000"));
        QCOMPARE(w->IntDep, policyCode == 1 ? 15 : 0);
        QCOMPARE(w->records().Rspolicymaster.recordCount(), 1);
    }

    // A saved final report whose accident date holds a time of day: the registration date
    // typed into its date editor sets the metal rate from the days between them, the time of
    // day counted as a fraction.
    void registrationDateAgainstAnAccidentTime_data()
    {
        QTest::addColumn<QString>("registration");
        QTest::addColumn<int>("rate");
        // From 10 January to 10 July 2024 is 182 days, and the accident at noon adds half a day.
        // Halves go to the even number: 182.5 gives 182, 183.5 gives 184 and 184.5 gives 184.
        // Rounding halves up would give 183, 184 and 185, so the first row guards the step from
        // rate 0 to 5.
        QTest::newRow("182.5 days count as 182") << "10/01/2024" << 0;
        QTest::newRow("183.5 days count as 184") << "09/01/2024" << 5;
        QTest::newRow("184.5 days count as 184") << "08/01/2024" << 5;
    }
    void registrationDateAgainstAnAccidentTime()
    {
        QFETCH(QString, registration);
        QFETCH(int, rate);
        f.insertReport(40000, 7, "FIN", 1, "MF-7/2024", "2024-07-10");
        DbCon().execute("UPDATE PolicyMaster SET Dateandtimeofaccident = '2024-07-10 12:00:00' WHERE "
                        "Transactionno = 40000");
        DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno) VALUES (40000)");
        // The stored rate 15 differs from both expected rates, 0 and 5, so a rate that was merely
        // loaded can't pass for a calculated one.
        DbCon().execute("INSERT INTO FinalSheet2 (Transactionno, intdep) VALUES (40000, 15)");
        MotorReport* w = f.open("MOT", 40000);
        QVERIFY(w);
        // Keyboard focus takes effect only in an active window, and the in-cell editing below
        // relies on it.
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        QCOMPARE(w->fg()->valueOf("Dateandtimeofaccident"), QString("10/07/2024 12:00"));
        VeskGrid* g = w->fg()->grid();
        const int row = w->fg()->rowOf("dateofregistration");
        // Scrolls the row into view first; a click at the position of a cell outside the viewport
        // would miss it.
        g->showCell(row, ParticularsCol::Value);
        // cellRect is in the grid's coordinates but the click goes to the viewport inside it, so
        // the point is converted. Without this, the offset between the two could select a
        // neighbouring cell.
        const QPoint cell =
            g->view()->viewport()->mapFrom(g, g->cellRect(row, ParticularsCol::Value).center());
        QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(g->row(), row);
        QTest::keyClick(g->view(), Qt::Key_F2);
        ParticularsDateEditor* editor = w->fg()->dateEditor();
        QVERIFY(editor->isVisible());
        // The slashes are stripped and only digits are typed, so "10/01/2024" goes in as 10012024.
        QTest::keyClicks(editor, QString(registration).remove('/')); // over the selected date
        // Return commits the date and closes the editor; the recalculated rate is checked after
        // that.
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(w->fg()->valueOf("dateofregistration"), registration);
        QCOMPARE(w->IntDep, rate);
        // The rate must also reach the heading of the bill check grid, row 0: rate 5 gives "5%
        // Metal".
        QCOMPARE(w->billCheck()->BillCheckGrid()->textMatrix(0, BillCheckColumns::Metal),
                 QString("%1% Metal").arg(rate));
    }

    void savedReportWithoutDateOrModeKeepsTheOpenersMode()
    {
        // Stored with neither policy code nor date, so the window falls back on the opener's kind,
        // code 2, and on today's date.
        f.insertReport(3, 3, "SPO");
        MotorReport* w = f.open("SPO", 3);
        QCOMPARE(w->policyCode(), 2);
        QCOMPARE(w->headingLine()->ReportDate()->date(), QDate::currentDate());
        QCOMPARE(w->windowTitle(), QString("Edit Spot Survey 3"));
    }

    void storedModeDecidesTheActivation()
    {
        // A spot report opened as a final one: the final pages and tabs, the spot report's save.
        f.insertReport(4, 2, "SPO", 2, "MS-2/2026");
        MotorReport* w = f.open("MOT", 4);
        // Two sources meet here: the policy code, save text and type number come from the stored
        // row, the tabs and the caption from the kind passed to open.
        QCOMPARE(w->policyCode(), 2);
        QVERIFY(w->C1Tab1()->isTabVisible(MotorTabs::Assessment));
        QCOMPARE(w->windowTitle(), QString("Edit Final Survey 2"));
        QCOMPARE(f.m_tooltips.last(), QString("Save Spot Report MS-2/2026"));
        QCOMPARE(ReportTypeNo, 1);
    }

    void failedLoadRaisesToTheOpener_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint32>("id");
        QTest::addColumn<QString>("damage");
        // Id 0 opens a new report, which needs the heading row of its kind. Id 77 asks for a saved
        // report that has no row.
        QTest::newRow("no final heading") << "MOT" << 0 << "DELETE FROM PolicyHeading WHERE PolicyCode = 1";
        QTest::newRow("no spot heading") << "SPO" << 0 << "DELETE FROM PolicyHeading WHERE PolicyCode = 2";
        QTest::newRow("saved report deleted") << "MOT" << 77 << "DELETE FROM PolicyMaster";
    }

    void failedLoadRaisesToTheOpener()
    {
        QFETCH(QString, kind);
        QFETCH(qint32, id);
        QFETCH(QString, damage);
        // Runs after the fixture is set up and before the open, so the load itself meets the
        // damaged tables.
        DbCon().execute(damage);
        const std::optional<VeskError> error = openFails(kind, id);
        QVERIFY(error);
        // The opener has just this error to go by, so its description must not be empty.
        QVERIFY(!error->description().isEmpty());
        QVERIFY(f.m_area->subWindowList().isEmpty());
        QVERIFY(f.m_script->shown().isEmpty()); // the load itself shows nothing
    }

    void missingHeadingIsTheNoCurrentRecordError()
    {
        DbCon().execute("DELETE FROM PolicyHeading WHERE PolicyCode = 1");
        const std::optional<VeskError> error = openFails("MOT", 0);
        QVERIFY(error);
        // The number is checked here because an opener may branch on it, while the table-driven
        // test above is content with any VeskError.
        QCOMPARE(error->number(), ErrNo::NoCurrentRecord);
        // The other kind still opens.
        QVERIFY(f.open("SPO"));
    }

    void activationSetsTheSharedState_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("typeNo");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<int>("help");
        QTest::newRow("final") << "MOT" << 0 << "Save Final Report MF-1/" << 111;
        QTest::newRow("spot") << "SPO" << 1 << "Save Spot Report MS-1/" << 171;
    }

    void activationSetsTheSharedState()
    {
        QFETCH(QString, kind);
        QFETCH(int, typeNo);
        QFETCH(QString, tooltip);
        QFETCH(int, help);
        // 7 is neither of the expected values 0 and 1, so the check after opening proves that
        // activation wrote the variable.
        ReportTypeNo = 7;
        MotorReport* w = f.open(kind);
        QCOMPARE(ReportTypeNo, typeNo);
        QCOMPARE(SaveTooltipText, tooltip + f.thisYear());
        // Comparing the whole list also proves that one open sends one tooltip, not several.
        QCOMPARE(f.m_tooltips, QStringList{tooltip + f.thisYear()});
        QCOMPARE(w->property("HelpContextID").toInt(), help);
        const bool final = typeNo == 0;
        // isVisibleTo tells whether the button would show if the window did, so the result doesn't
        // depend on the window being on screen. One button or the other is offered, by kind.
        QCOMPARE(w->PushButton5()->isVisibleTo(w), final);
        QCOMPARE(w->cmdExporttoFinal()->isVisibleTo(w), !final);
        QVERIFY(w->PushButton5()->isEnabled());
        QCOMPARE(w->PushButton5()->toolTip(), QString("Export data to new reinspection"));
        QVERIFY(w->cmdExporttoFinal()->isEnabled());
        QCOMPARE(w->PushButton5()->text(), QString("Export to reinspection"));
        QCOMPARE(w->cmdExporttoFinal()->text(), QString("Export To final"));
    }

    void activationTakesTheTypedReportText()
    {
        MotorReport* final = f.open("MOT");
        f.open("SPO");
        // Changed while the spot window is the active one. Activation must read the box afresh,
        // not reuse the text proposed at opening.
        final->headingLine()->reporttext()->setText("MF-1/2026 A");
        f.activate(final);
        QCOMPARE(f.m_tooltips.last(), QString("Save Final Report MF-1/2026 A"));
    }

    void activationOnAnotherDatabaseChangesNothing()
    {
        MotorReport* final = f.open("MOT");
        f.open("SPO");
        // Set after both windows are open, because activation does nothing while the flag is on.
        // The shared values therefore stay as the spot window left them.
        IsOldDatabase = true;
        // Drops the tooltips of the two opens, so an empty list afterwards means that the
        // activation sent none.
        f.m_tooltips.clear();
        f.activate(final);
        QVERIFY(f.m_tooltips.isEmpty());
        QCOMPARE(ReportTypeNo, 1);
        QCOMPARE(SaveTooltipText, "Save Spot Report MS-1/" + f.thisYear());
    }

    void activationPutsTheFocusIntoTheGrid()
    {
        f.m_area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.m_area.get()));
        MotorReport* final = f.open("MOT");
        MotorReport* spot = f.open("SPO");
        // Puts the spot window on a tab other than the first, with the focus in a text box, to set
        // up the second half of the test.
        spot->C1Tab1()->setCurrentIndex(MotorTabs::EndRemark);
        spot->endRemark()->Remark()->setFocus();
        f.activate(final);
        QVERIFY(final->fg()->isAncestorOf(QApplication::focusWidget()));
        // Another tab keeps the focus where it was.
        f.activate(spot);
        QVERIFY(!spot->fg()->isAncestorOf(QApplication::focusWidget()));
    }

    void f2InTheReportTextShowsAndHidesTheNumber()
    {
        MotorReport* w = f.open("MOT");
        QLineEdit* text = w->headingLine()->reporttext();
        QLineEdit* number = w->headingLine()->reportno();
        // F2 works as a toggle: the first press shows the number box and switches the caption to
        // the report text, the second hides the box again.
        QTest::keyClick(text, Qt::Key_F2);
        QVERIFY(!number->isHidden());
        QCOMPARE(w->windowTitle(), " Final Report No. MF-1/" + f.thisYear());
        QTest::keyClick(text, Qt::Key_F2);
        QVERIFY(number->isHidden());
    }

    void typingChangesTheCaption_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("final") << "MOT";
        // Typing in the report text gives the caption " Final Report No." for a spot report as
        // well, so both rows share one expected string.
        QTest::newRow("spot: the same wording") << "SPO";
    }

    void typingChangesTheCaption()
    {
        QFETCH(QString, kind);
        MotorReport* w = f.open(kind);
        QLineEdit* text = w->headingLine()->reporttext();
        text->clear();
        QTest::keyClicks(text, "A1");
        QCOMPARE(w->windowTitle(), QString(" Final Report No. A1"));
        // A changed number rebuilds the caption from the number.
        w->headingLine()->reportno()->setText("42");
        // The expected wording follows the window's surveyText, not the kind in the table. The
        // leading space in " Final" is part of the comparison.
        QCOMPARE(w->windowTitle(), w->surveyText().startsWith(" Final") ? QString("New  Final Survey 42")
                                                                         : QString("New  Spot Survey 42"));
    }

    void reportNumberTakesDigitsOnly()
    {
        MotorReport* w = f.open("MOT");
        QLineEdit* number = w->headingLine()->reportno();
        number->clear();
        // Goes in as key presses, since QLineEdit::setText would bypass an input validator. The
        // letter, dash and dot are dropped: "1a-2.3" leaves "123".
        QTest::keyClicks(number, "1a-2.3");
        QCOMPARE(number->text(), QString("123"));
        // 24 keys on top of the proposed text, of which the box keeps 20 characters in total.
        QTest::keyClicks(w->headingLine()->reporttext(), "123456789012345678901234");
        QCOMPARE(w->headingLine()->reporttext()->text().size(), 20);
    }

    void tabSwitchSetsPrintPageAndHelp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("printStart");
        QTest::addColumn<int>("help");
        // The enum values are cast because a streamed value must have exactly the column's type.
        // The print start is 1 for the bill check, 2 for the survey bill, 3 for the letter and 0
        // for the other tabs listed.
        QTest::newRow("final assessment") << "MOT" << int(MotorTabs::Assessment) << 0 << 64;
        QTest::newRow("final loss basis") << "MOT" << int(MotorTabs::LossBasis) << 0 << 65;
        QTest::newRow("final bill check") << "MOT" << int(MotorTabs::BillCheck) << 1 << 66;
        QTest::newRow("final end remark") << "MOT" << int(MotorTabs::EndRemark) << 0 << 191;
        QTest::newRow("final letter") << "MOT" << int(MotorTabs::AttachLetter) << 3 << 191;
        QTest::newRow("final photos") << "MOT" << int(MotorTabs::AttachPhotos) << 0 << 27;
        QTest::newRow("final bill") << "MOT" << int(MotorTabs::SurveyBill) << 2 << 2;
        QTest::newRow("spot damages") << "SPO" << int(MotorTabs::SpotDamages) << 0 << 16;
        QTest::newRow("spot end remark") << "SPO" << int(MotorTabs::EndRemark) << 0 << 57;
        QTest::newRow("spot letter") << "SPO" << int(MotorTabs::AttachLetter) << 3 << 185;
        QTest::newRow("spot bill") << "SPO" << int(MotorTabs::SurveyBill) << 2 << 2;
    }

    void tabSwitchSetsPrintPageAndHelp()
    {
        QFETCH(QString, kind);
        QFETCH(int, tab);
        QFETCH(int, printStart);
        QFETCH(int, help);
        MotorReport* w = f.open(kind);
        // A value that no tab sets, so a 0 read afterwards was written by the tab switch.
        PrintStartTab = 9;
        w->C1Tab1()->setCurrentIndex(tab);
        QCOMPARE(PrintStartTab, printStart);
        QCOMPARE(w->C1Tab1()->property("HelpContextID").toInt(), help);
        // Back to the first tab: the report page, the window's own topic.
        w->C1Tab1()->setCurrentIndex(MotorTabs::Particulars);
        QCOMPARE(PrintStartTab, 0);
        QCOMPARE(w->C1Tab1()->property("HelpContextID").toInt(), kind == "MOT" ? 111 : 171);
        QVERIFY(f.m_script->shown().isEmpty());
    }

    void importEstimateLeavesTheHelpTopic()
    {
        MotorReport* w = f.open("MOT");
        // The bill check comes first to leave values behind: print start 1 and topic 66. Import
        // Estimate resets the print start to 0 but sets no topic, so 66 remains.
        w->C1Tab1()->setCurrentIndex(MotorTabs::BillCheck);
        w->C1Tab1()->setCurrentIndex(MotorTabs::ImportEstimate);
        QCOMPARE(PrintStartTab, 0);
        QCOMPARE(w->C1Tab1()->property("HelpContextID").toInt(), 66);
    }

    void surveyBillTabSetsThePhotoFlag()
    {
        MotorReport* w = f.open("SPO");
        QVERIFY(!w->photoTabShown());
        // Showing the photo tab does not raise the flag; the Survey Bill tab does.
        w->C1Tab1()->setCurrentIndex(MotorTabs::AttachPhotos);
        QVERIFY(!w->photoTabShown());
        w->C1Tab1()->setCurrentIndex(MotorTabs::SurveyBill);
        QVERIFY(w->photoTabShown());
    }

    void endRemarkTabFillsEmptyTextsWithTheirDefaults()
    {
        DbCon().execute("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('Remark', 'Stock remark'), "
                        "('Enclose', 'Estimate, bill')");
        MotorReport* w = f.open("MOT");
        RichTextBox* remark = w->endRemark()->Remark();
        RichTextBox* enclose = w->endRemark()->Enclose();
        // Blanks alone count as empty, so entering the tab replaces them with the default text.
        remark->setPlainText("   ");
        w->C1Tab1()->setCurrentIndex(MotorTabs::EndRemark);
        QCOMPARE(remark->text(), QString("Stock remark"));
        QCOMPARE(enclose->text(), QString("Estimate, bill"));
        // Texts of the user's stay.
        w->C1Tab1()->setCurrentIndex(MotorTabs::Particulars);
        // The leading blanks are kept: the emptiness test must look at a trimmed text without
        // trimming the box.
        remark->setPlainText("  Own remark");
        enclose->setPlainText("Photos");
        w->C1Tab1()->setCurrentIndex(MotorTabs::EndRemark);
        QCOMPARE(remark->text(), QString("  Own remark"));
        QCOMPARE(enclose->text(), QString("Photos"));
    }

    void letterTabFillsSubjectAndBody_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("clearedSubject"); // an emptied subject takes the mode's
        const QString final = "Submission of Motor - Final Survey Report";
        // Both texts are the same for a final report, so the spot row is the one that shows a
        // subject being refilled by kind.
        QTest::newRow("final") << "MOT" << final << final;
        // Every window starts with the box's own subject.
        QTest::newRow("spot") << "SPO" << final << "Submission of Motor - Spot Survey Report";
    }

    void letterTabFillsSubjectAndBody()
    {
        QFETCH(QString, kind);
        QFETCH(QString, subject);
        QFETCH(QString, clearedSubject);
        DbCon().execute("INSERT INTO DefaultText (DefaID, DefaultText) VALUES ('LetterDesc', 'Dear Sir')");
        MotorReport* w = f.open(kind);
        AttachLetterPage* letter = w->attachLetter();
        w->C1Tab1()->setCurrentIndex(MotorTabs::AttachLetter);
        QCOMPARE(letter->Subject()->text(), subject);
        QCOMPARE(letter->LetterDesc()->text(), QString("Dear Sir"));
        QVERIFY(letter->address()->text().isEmpty()); // a new report has no insurer's address yet
        letter->Subject()->clear();
        // The filling happens on entering the tab. Setting the index that is already current emits
        // no change signal, so the test has to leave the tab and come back.
        w->C1Tab1()->setCurrentIndex(MotorTabs::Particulars);
        w->C1Tab1()->setCurrentIndex(MotorTabs::AttachLetter);
        QCOMPARE(letter->Subject()->text(), clearedSubject);
        letter->Subject()->setPlainText("Changed");
        w->C1Tab1()->setCurrentIndex(MotorTabs::Particulars);
        w->C1Tab1()->setCurrentIndex(MotorTabs::AttachLetter);
        QCOMPARE(letter->Subject()->text(), QString("Changed"));
    }

    void fontsOfTheReportKindReachTheTextBoxes()
    {
        DbCon().execute("UPDATE Fontsettings SET Fontnm = 'Verdana', Fontsize = 14 WHERE PolicyCode = 2");
        MotorReport* w = f.open("SPO");
        // Boxes on two different pages are checked, to show that the size reaches further than one
        // page.
        for (RichTextBox* box : {w->endRemark()->Remark(), w->attachLetter()->Subject()})
            QCOMPARE(box->font().pointSize(), 14);
        // Opened while the spot window still exists: its size 14 must not carry over to a window
        // of the other kind.
        QCOMPARE(f.open("MOT")->endRemark()->Remark()->font().pointSize(), 10);
    }

    // The photo tab fills on entry also after the Survey Bill tab has been shown, and a
    // final report names its folder FINAL_.
    void photoTabFillsAfterTheSurveyBill()
    {
        f.insertReport(4, 2, "MOT", 1, "MF-2/2026");
        // The directory has to exist before the picture is saved, because QImage::save does not
        // create one.
        QDir().mkpath(f.m_folder->file("Photo/FINAL_4"));
        QImage picture(40, 30, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(f.m_folder->file("Photo/FINAL_4/front.jpg"), "JPG"));
        PhotoStore::addPhoto(4, "FINAL_4", "front.jpg");
        MotorReport* w = f.open("MOT", 4);
        // Visiting this tab first sets the photo flag, which must not keep the photo tab from
        // filling on the next step.
        w->C1Tab1()->setCurrentIndex(MotorTabs::SurveyBill);
        w->C1Tab1()->setCurrentIndex(MotorTabs::AttachPhotos);
        QCOMPARE(w->photoTab()->fgPhtoosh()->rows(), 1);
        // Polls through the event loop, so a picture that appears a little after the tab switch
        // still passes.
        QTRY_VERIFY(w->photoTab()->viewer()->hasPicture());
        w->photoTab()->Set_PhotoFolder();
        QCOMPARE(w->photoTab()->PhotoFolderName, QString("FINAL_4"));
    }

    void closingAsksNothingAndStoresNothing()
    {
        MotorReport* w = f.open("MOT");
        w->headingLine()->reporttext()->setText("Changed");
        // A QPointer turns null when its object is destroyed, so it can be tested after the window
        // is gone, where the plain pointer would dangle.
        QPointer<MotorReport> guard(w);
        f.m_area->closeAllSubWindows();
        // Deletion may wait for the event loop, so this polls instead of checking once.
        QTRY_VERIFY(!guard);
        QVERIFY(f.m_script->shown().isEmpty());
        // The test inserts no report itself, so a count above 0 would mean that opening, editing
        // or closing had stored one.
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM PolicyMaster").toInt(), 0);
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMotorReport)
#include "tst_motorreport.moc"
