/*
 * Tests the motor print preview and the shared preview by loading them against a test database and
 * reading back what their controls, pages and tables then hold. Before each test, init builds a
 * new program folder and inserts report 7 with policy code 1 and report 8 with policy code 2. A
 * test then sets globals such as PrintTransactionno, PrintStartTab or PreviewReport, and does so
 * before the window loads, because loading reads them. Modal openings are examined from inside
 * through whenModalShown, since the opening call comes back only when the window has closed.
 */
#include "ModalSteps.h"
#include "TestLayouts.h"
#include "TestProgramFolder.h"
#include "WindowGrab.h"
#include "common/AppState.h"
#include "common/PrintState.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/commandbars/RibbonBar.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/db/Connection.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportViewer.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/FirstFieldFocus.h"
#include "platform/ui/MessageBoxScript.h"
#include "printing/FormatList.h"
#include "printing/LayoutCatalog.h"
#include "printpreview/PreviewActions.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/PreviewZoom.h"
#include "printpreview/PrintPreview.h"
#include "printpreview/PrintPreviewMotor.h"
#include "printpreview/ShowPrintPreview.h"
#include "platform/grid/GridTypes.h"
#include "printpreview/ZoomRules.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace vesk;
using namespace vesk::test;

namespace {

// Joins the text of the placed objects on all rendered pages with blanks, so one contains()
// searches the whole printout. A viewer without pages gives an empty string, so a test that some
// text is absent proves something only beside one that finds text or counts pages.
QString pageText(report::ReportViewer& viewer)
{
    QStringList texts;
    const report::RenderedReport& rendered = viewer.renderedReport();
    for (const report::RenderedPage& page : rendered.pages)
        for (const report::PlacedObject& object : page.objects)
            texts << object.text;
    return texts.join(u' ');
}

// The one number fills both Transactionno and Reportno. The policy code decides which
// PolicyHeading row supplies the defaults: report 7 with code 1 opens as FINAL, report 8 with code
// 2 as SPOT.
void insertReport(qint32 transactionno, int policyCode, const QString& reporttext)
{
    DbCon().execute(QStringLiteral("INSERT INTO PolicyMaster (Transactionno, Reportno, PolicyCode, Reporttext) VALUES (?, ?, ?, ?)"),
                    {transactionno, transactionno, policyCode, reporttext});
}

// Reads the table itself, so a test sees what was really stored and not what a window still holds.
// A column name cannot be a bound parameter, hence arg() for the field, while the policy code is
// bound.
QVariant storedDefault(int policyCode, const QString& field)
{
    // field from the fixed names of the tests
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM PolicyHeading WHERE PolicyCode = ?").arg(field), {policyCode});
}

} // namespace

class TestPrintPreview : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgramFolder> m_folder;
    // Tests read shown() to prove that a step raised no message box.
    std::unique_ptr<MessageBoxScript> m_script;

private Q_SLOTS:
    // Sends QStandardPaths to its test locations, so settings and files of the person running the
    // tests stay untouched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each test function and again before each data row, so rows share
    // no database changes.
    void init()
    {
        resetAppState();
        m_folder = std::make_unique<TestProgramFolder>();
        // The connection has to stand before insertReport, which writes through DbCon().
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        insertReport(7, 1, QStringLiteral("MF-7"));
        insertReport(8, 2, QStringLiteral("MS-8"));
    }
    // Runs after a failed test too, as a failing QVERIFY or QCOMPARE merely returns from the test
    // function.
    void cleanup()
    {
        m_script.reset();
        m_folder.reset();
        // This plain pointer may still hold the address of a layout from a test's local set, which
        // is gone by now.
        PreviewReport = nullptr;
    }

    void finalPreviewListsAndDefaults()
    {
        // The stored formats are zero-based list positions: '9' selects the tenth of the 11 report
        // entries, "Standard Report1", and '4' the fifth bill entry, "Classic 5". NULL counts as
        // 0, so the bill check list stands on its first entry.
        DbCon().execute(QStringLiteral("UPDATE PolicyHeading SET ReportFormat1 = '9', ReportFormat2 = NULL, BillFormat = '4' WHERE PolicyCode = 1"));
        TestLayoutSet layouts;
        layouts.add(QStringLiteral("PaintingFinalReportIRDA1"));
        PrintTransactionno = 7;
        PrintPreviewMotor window;
        window.Form_Load();
        QCOMPARE(window.windowTitle(), QStringLiteral("Print Preview MF-7"));
        QCOMPARE(window.C1Tab1()->tabText(0), QStringLiteral("FINAL"));
        QCOMPARE(window.combo(0)->count(), 11);
        QCOMPARE(window.combo(0)->currentText(), QStringLiteral("Standard Report1"));
        QCOMPARE(window.combo(1)->currentIndex(), 0);
        QCOMPARE(window.combo(2)->currentText(), QStringLiteral("Classic 5"));
        QVERIFY(window.C1Tab1()->isTabEnabled(1));
        // the layout shows this report only; the other pages show the chosen layouts
        QCOMPARE(window.pageLayout(0), LayoutCatalog::layout(QStringLiteral("PaintingFinalReportIRDA1")));
        QVERIFY(pageText(*window.viewer(0)).contains(QStringLiteral("MF-7")));
        QVERIFY(!pageText(*window.viewer(0)).contains(QStringLiteral("MS-8")));
        // Layouts of pages 1 to 3: position 0 of the bill check list, position 4 of the bill list,
        // and the letter. Page 0 was checked above, so page 2 finds BillReport5 at 2 - 1 = 1.
        const QStringList chosen{QStringLiteral("BillCheckFormat1"), QStringLiteral("BillReport5"), QStringLiteral("AttachLetter")};
        for (int page : {1, 2, 3}) {
            QCOMPARE(window.pageLayout(page), LayoutCatalog::layout(chosen.at(page - 1)));
            QVERIFY(window.viewer(page)->pageCount() >= 1);
            QVERIFY(!pageText(*window.viewer(page)).contains(QStringLiteral("is not yet available")));
        }
        QCOMPARE(window.currentViewer(), window.viewer(0));
        // PreviewReport follows the page in front, here page 0.
        QCOMPARE(PreviewReport, window.pageLayout(0));
        QCOMPARE(window.pagenos()->text(), QStringLiteral("1"));
        QVERIFY(m_script->shown().isEmpty());
    }

    // A format list opens as a drop-down: a click at the same place of the screen picks the
    // same entry whichever entry was current, in the motor preview and the shared one.
    void formatListPicksTheEntryUnderTheClick_data()
    {
        QTest::addColumn<bool>("motor");
        QTest::newRow("motor preview") << true;
        QTest::newRow("shared preview") << false;
    }
    // Opens the list with different entries current and clicks one remembered screen point each
    // time. If the popup laid its current entry over the box, the point two rows below entry 0
    // would, with 4 current, lie on entry 6 and not on entry 2.
    void formatListPicksTheEntryUnderTheClick()
    {
        QFETCH(bool, motor);
        TestLayoutSet layouts;
        report::Report& first = layouts.add(QStringLiteral("Billreport"));
        for (const char* name : {"PaintingFinalReportIRDA1", "BillReport2", "Billreport3", "BillReport4", "BillReport5"})
            layouts.add(QString::fromLatin1(name));
        PrintTransactionno = 7;
        std::unique_ptr<QDialog> window;
        QComboBox* list = nullptr;
        if (motor) {
            auto* preview = new PrintPreviewMotor;
            window.reset(preview);
            preview->Form_Load();
            list = preview->combo(0);
        } else {
            auto* preview = new PrintPreview;
            window.reset(preview);
            PreviewReport = &first;
            // Number and flag are set before the list is filled, because filling it already shows
            // the first entry.
            preview->Cur_TrnNo = 7;
            preview->IsMultiReport = true;
            FillFormatList(*preview->CmbRptFormat(), QStringLiteral("Bill"));
            list = preview->CmbRptFormat();
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QAbstractItemView* view = list->view();
        QPoint at; // on the screen: the middle of the third entry as the list first opened
        // The first pass, with 0 current, fixes the point. The others start from entries below it,
        // above it and on it.
        for (int current : {0, 4, 3, 1, 2}) {
            list->setCurrentIndex(current);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_F4);
            QVERIFY(view->isVisible());
            // The point is kept in screen coordinates, since the viewport moves along with the
            // popup and local ones would hide the shift. It is taken once, in the first pass.
            if (at.isNull())
                at = view->viewport()->mapToGlobal(view->visualRect(list->model()->index(2, 0)).center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->mapFromGlobal(at));
            QVERIFY2(list->currentIndex() == 2, qPrintable(QStringLiteral("current %1 picked %2").arg(current).arg(list->currentIndex())));
            // The F4 of the next pass has to find the list closed.
            list->hidePopup();
        }
    }

    // Report 8 has policy code 2, so the window takes the spot lists and the defaults of that
    // heading row.
    void spotPreview()
    {
        DbCon().execute(QStringLiteral("UPDATE PolicyHeading SET ReportFormat1 = '9' WHERE PolicyCode = 2"));
        PrintTransactionno = 8;
        PrintStartTab = 2;
        PrintPreviewMotor window;
        window.Form_Load();
        QCOMPARE(window.C1Tab1()->tabText(0), QStringLiteral("SPOT"));
        QCOMPARE(window.combo(0)->count(), 8);
        // Eight entries are positions 0 to 7, so a stored 9 selects none. Page 0 then has neither
        // layout nor pages, and the load still succeeds.
        QCOMPARE(window.combo(0)->currentIndex(), -1); // 9 is beyond the spot list
        QCOMPARE(window.pageLayout(0), nullptr);
        QCOMPARE(window.viewer(0)->pageCount(), 0);
        QVERIFY(!window.C1Tab1()->isTabEnabled(1));
        QCOMPARE(window.C1Tab1()->currentIndex(), 2);
        QCOMPARE(window.currentViewer(), window.viewer(2));
        // The window is never shown, so isVisible() would be false for every control.
        // isVisibleTo() tells whether the control would appear if the window did. Only the list of
        // the page in front passes.
        QVERIFY(window.combo(2)->isVisibleTo(&window));
        QVERIFY(!window.combo(0)->isVisibleTo(&window));
    }

    // No report 999 was inserted, so the load has nothing to build on and must throw. An exception
    // other than VeskError would leave the function uncaught and fail the test as well.
    void missingHeadingRowFailsTheLoad()
    {
        PrintTransactionno = 999;
        PrintPreviewMotor window;
        bool failed = false;
        try {
            window.Form_Load();
        } catch (const VeskError&) {
            failed = true;
        }
        QVERIFY(failed);
    }

    // A new pass that fails (its table gone) leaves the pages shown as they were.
    void aFailedPassLeavesThePagesShown()
    {
        // Declared ahead of the viewer, which gets a bare pointer to it: locals are destroyed in
        // reverse order, so the layout outlives the viewer.
        const std::unique_ptr<report::Report> layout = makeTestLayout(QStringLiteral("Plain"), {});
        report::ReportViewer viewer;
        viewer.setReportSource(layout.get());
        viewer.viewReport();
        QCOMPARE(viewer.pageCount(), 1);
        // The layout is unfiltered and prints both reports on one page, which makes the last
        // object's text that of report 8. The string is copied now to be compared after the failed
        // refresh.
        const QString shown = viewer.pages().page(0).objects.back().text;
        QCOMPARE(shown, QStringLiteral("MS-8"));
        // Renamed only after the first pass has succeeded, so there are pages to keep when the
        // second pass finds no PolicyMaster. The next test gets a new folder and with it the table
        // under its old name.
        DbCon().execute(QStringLiteral("ALTER TABLE PolicyMaster RENAME TO Gone"));
        DbCon().forgetTableInfo();
        bool failed = false;
        try {
            viewer.refreshReport();
        } catch (const VeskError&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(viewer.pageCount(), 1);
        QCOMPARE(viewer.currentPageNumber(), 1);
        QCOMPARE(viewer.pages().page(0).objects.back().text, shown);
    }

    // Page 3 has no default to store: the button is hidden while the letter is in front and
    // returns with page 0. The tab change happens in the same window, so visibility has to follow
    // the page and not just the start tab.
    void letterPage()
    {
        PrintTransactionno = 7;
        PrintStartTab = 3;
        PrintPreviewMotor window;
        window.Form_Load();
        QVERIFY(!window.CmdDefault()->isVisibleTo(&window));
        QCOMPARE(PreviewReport, window.pageLayout(3));
        window.C1Tab1()->setCurrentIndex(0);
        QVERIFY(window.CmdDefault()->isVisibleTo(&window));
    }

    // Each page writes its own column of PolicyHeading: page 0 ReportFormat1, page 1
    // ReportFormat2, page 2 BillFormat. What is stored is the position in the list.
    void setDefault_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("bill check Maruti") << 1 << 2 << "ReportFormat2" << QVariant(QStringLiteral("2"));
        QTest::newRow("report") << 0 << 4 << "ReportFormat1" << QVariant(QStringLiteral("4"));
        QTest::newRow("fee bill") << 2 << 3 << "BillFormat" << QVariant(QStringLiteral("3"));
        // Position -1 is stored as 0, never as -1, so the next load would select the first entry.
        QTest::newRow("no entry selected") << 1 << -1 << "ReportFormat2" << QVariant(QStringLiteral("0"));
    }
    void setDefault()
    {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(QString, field);
        QFETCH(QVariant, stored);
        PrintTransactionno = 7;
        PrintPreviewMotor window;
        window.Form_Load();
        window.C1Tab1()->setCurrentIndex(page);
        window.combo(page)->setCurrentIndex(index);
        window.CmdDefault()->click();
        // Compared as text, so the column's own type does not matter.
        QCOMPARE(storedDefault(1, field).toString(), stored.toString());
        QCOMPARE(storedDefault(2, field).toString(), QStringLiteral("0")); // the spot heading keeps its own
        // With no selection the round trip does not hold: -1 goes in and 0 would come back, so
        // that row stops here.
        if (index >= 0) {
            // A second window has nothing but the database to take the position from, which proves
            // that loading reads the column the button wrote.
            PrintPreviewMotor again;
            again.Form_Load();
            QCOMPARE(again.combo(page)->currentIndex(), index);
        }
    }

    // Slider and viewer hold separate values. Traced as slider/viewer: to the left 0/10, page
    // right 20/20, box "400%" 20/400, box "big" 20/10, click on the pane 20/20.
    void zoomControls()
    {
        PrintTransactionno = 7;
        PrintPreviewMotor window;
        window.Form_Load();
        PreviewZoom& zoom = *window.zoom();
        zoom.StatusBar_SliderPaneClick(ZoomRules::ToLeft, 0);
        QCOMPARE(zoom.sliderZoom(), 0);
        QCOMPARE(zoom.zoomPane()->text(), QStringLiteral("0%"));
        QCOMPARE(window.currentViewer()->zoomPercent(), 10); // held to the viewer's range
        // The step of 20 counts from the slider's 0, not from the viewer's 10, which would have
        // given 30.
        zoom.StatusBar_SliderPaneClick(ZoomRules::PageRight, 0);
        QCOMPARE(window.currentViewer()->zoomPercent(), 20);
        CommandControl* box = window.commandBars()->ribbonBar()->find(PreviewCmd::ZoomBox);
        box->setText(QStringLiteral("400%"));
        window.execute(PreviewCmd::ZoomBox, box);
        QCOMPARE(window.currentViewer()->zoomPercent(), 400);
        QCOMPARE(zoom.zoomPane()->text(), QStringLiteral("20%")); // the box moves nothing else
        // Text without a number is no error: the viewer goes to its lowest zoom, 10.
        box->setText(QStringLiteral("big"));
        window.execute(PreviewCmd::ZoomBox, box);
        QCOMPARE(window.currentViewer()->zoomPercent(), 10);
        // The click applies the slider's 20 again, which neither entry in the box has changed.
        zoom.StatusBar_PaneClick(PreviewCmd::ZoomPane);
        QCOMPARE(window.currentViewer()->zoomPercent(), 20);
    }

    // The command turns the tick and the global PhotoAttachOn over together: on, off, on. The last
    // turn leaves it on deliberately, so that closing has something to clear.
    void photoAttach()
    {
        PrintTransactionno = 7;
        {
            PrintPreviewMotor window;
            window.Form_Load();
            CommandControl* box = window.commandBars()->ribbonBar()->find(PreviewCmd::PhotoAttach);
            QVERIFY(!box->isChecked());
            window.execute(PreviewCmd::PhotoAttach, box);
            QVERIFY(box->isChecked());
            QVERIFY(PhotoAttachOn);
            window.execute(PreviewCmd::PhotoAttach, box);
            QVERIFY(!PhotoAttachOn);
            window.execute(PreviewCmd::PhotoAttach, box);
            QVERIFY(PhotoAttachOn);
            window.execute(PreviewCmd::Close);
        }
        // Read after the inner block, when the window has been both closed and destroyed. The flag
        // is global, so if it stayed on the next preview would start with it.
        QVERIFY(!PhotoAttachOn);
    }

    // "Photo Attach" is a tick box in both previews: a click ticks it and photographs print.
    void photoAttachIsATickBox_data()
    {
        QTest::addColumn<bool>("motor");
        QTest::newRow("motor preview") << true;
        QTest::newRow("shared preview") << false;
    }
    void photoAttachIsATickBox()
    {
        QFETCH(bool, motor);
        TestLayoutSet layouts;
        // The shared preview shows whatever PreviewReport holds when it loads, so the layout is
        // set first. The motor preview chooses its own by report number.
        PreviewReport = &layouts.add(QStringLiteral("Leterpage"));
        PrintTransactionno = 7;
        std::unique_ptr<QWidget> window;
        if (motor) {
            auto* preview = new PrintPreviewMotor;
            window.reset(preview);
            preview->Form_Load();
        } else {
            auto* preview = new PrintPreview;
            window.reset(preview);
            preview->Form_Load();
        }
        window->show();
        QCheckBox* tick = nullptr;
        // The ribbon creates the check box itself, so it is looked up by its caption among the
        // window's children.
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("Photo Attach"))
                tick = box;
        QVERIFY(tick);
        QTRY_VERIFY(tick->isVisible());
        QVERIFY(!tick->isChecked());
        // Aimed 4 pixels from the left edge, at the tick square. A QCheckBox ignores clicks beside
        // its square and caption, so the middle of a wide box could miss.
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(4, tick->height() / 2));
        QVERIFY(tick->isChecked());
        QVERIFY(PhotoAttachOn);
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(4, tick->height() / 2));
        QVERIFY(!tick->isChecked());
        QVERIFY(!PhotoAttachOn);
        // The window goes first, while the layout it shows still exists. Only then is the global
        // pointer cleared.
        window.reset();
        PreviewReport = nullptr;
    }

    // Export To PDF and Ctrl+E propose the report's number and layout as the name, each in the
    // folder its kind of file went to last, which a window opened later (as after a new start)
    // finds again; Ctrl+E has RTF chosen.
    void exportToPdf()
    {
        TestLayoutSet layouts;
        layouts.add(QStringLiteral("MotorFinalReportGujrat1"));
        PrintTransactionno = 7;
        // Report 7 has its format at position 0, the Gujrat entry, so the proposed name ends in
        // that layout's name.
        const QString name = QStringLiteral("MF-7 MotorFinalReportGujrat1");
        auto window = std::make_unique<PrintPreviewMotor>();
        window->Form_Load();
        // Both folders have to exist before the export opens its file there. Two different ones
        // show that PDF and RTF remember separately.
        QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("pdfs"))));
        QVERIFY(QDir().mkpath(m_folder->file(QStringLiteral("rtfs"))));
        const QString path = m_folder->file(QStringLiteral("pdfs/report.pdf"));
        {
            // This script has a scope of its own, so its cancelled dialog is not counted below:
            // there, 0 is the saved PDF, 1 the saved RTF, and 2 and 3 the dialogs of the second
            // window.
            CommonDialogScript dialogs; // nothing queued: cancelled
            window->execute(PreviewCmd::ExportPdf);
            QCOMPARE(dialogs.shownTitles(), QStringList{QStringLiteral("Save As")});
            QCOMPARE(dialogs.shown().first().fileName, name + QStringLiteral(".pdf"));
            QCOMPARE(dialogs.shown().first().folder, QString());
            QVERIFY(!QFile::exists(path));
        }
        CommonDialogScript dialogs;
        // An answer is used up by one dialog, so one is queued ahead of each export that is to
        // succeed.
        dialogs.answer(path);
        window->execute(PreviewCmd::ExportPdf);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        // "Export to" (Ctrl+E) offers RTF, chosen, and PDF
        const QString rtfPath = m_folder->file(QStringLiteral("rtfs/report.rtf"));
        dialogs.answer(rtfPath);
        window->execute(PreviewCmd::ExportTo);
        QCOMPARE(dialogs.shown().at(1).title, QStringLiteral("Export"));
        QCOMPARE(dialogs.shown().at(1).fileName, name + QStringLiteral(".rtf"));
        QCOMPARE(dialogs.shown().at(1).filter, QStringLiteral("Rich Text Format (*.rtf)"));
        // Still empty although a PDF has just been saved in pdfs: one kind of file does not lend
        // its folder to the other.
        QCOMPARE(dialogs.shown().at(1).folder, QString());
        QFile rtf(rtfPath);
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        QVERIFY(rtf.readAll().startsWith("{\\rtf"));
        QVERIFY(m_script->shown().isEmpty());

        window = std::make_unique<PrintPreviewMotor>();
        window->Form_Load();
        // No answers are left, so both dialogs are cancelled. They are recorded all the same, with
        // the folder they proposed.
        window->execute(PreviewCmd::ExportPdf);
        window->execute(PreviewCmd::ExportTo);
        QCOMPARE(dialogs.shown().size(), 4);
        // QDir compares directories and not strings, so a different spelling of the same path,
        // such as a trailing slash, does not fail the test.
        QCOMPARE(QDir(dialogs.shown().at(2).folder), QDir(m_folder->file(QStringLiteral("pdfs"))));
        QCOMPARE(QDir(dialogs.shown().at(3).folder), QDir(m_folder->file(QStringLiteral("rtfs"))));
    }

    // The name an export proposes: the number and the layout, no character a file name may not
    // hold, the layout alone for a printout of no report.
    void exportNameOfAReport_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("name");
        // Only the slash changes, to a hyphen; one blank joins number and layout.
        QTest::newRow("number and layout") << "MF-4/2026" << "Irdafinal" << "MF-4-2026 Irdafinal";
        QTest::newRow("no report") << "" << "SurveyRegister" << "SurveyRegister";
        // The outer blanks are trimmed and each forbidden character becomes one hyphen: the colon
        // and the star give A-B-C, and the six from the question mark to the backslash give six
        // more, with no merging of neighbours.
        QTest::newRow("characters of no name") << " A:B*C?\"<>|\\ " << "L" << "A-B-C------ L";
        QTest::newRow("nothing") << "" << "" << "Untitled";
    }
    void exportNameOfAReport()
    {
        QFETCH(QString, number);
        QFETCH(QString, layout);
        QFETCH(QString, name);
        QCOMPARE(PreviewActions::exportName(number, layout), name);
    }

    // The command has to return without raising a message box, which would stop the user; the log
    // is not looked at.
    void reportSubmissionWithoutWindowIsLogged()
    {
        PrintTransactionno = 7;
        PrintPreviewMotor window;
        window.Form_Load();
        window.execute(PreviewCmd::ReportSubmission);
        QVERIFY(m_script->shown().isEmpty());
    }

    // Takes one picture with page 0 in front and one with page 1. The test itself compares
    // nothing.
    void grab()
    {
        TestLayoutSet layouts;
        layouts.add(QStringLiteral("MotorFinalReportGujrat1"));
        PrintTransactionno = 7;
        m_folder->installResources();
        PrintPreviewMotor window;
        window.Form_Load();
        grabWindow(window, QStringLiteral("printpreviewmotor"));
        window.C1Tab1()->setCurrentIndex(1);
        grabWindow(window, QStringLiteral("printpreviewmotor-notbuilt"));
    }

    // Cur_TrnNo and IsMultiReport stay at their defaults, so there is no report to name in the
    // title, no format to choose and no default to store.
    void sharedPreviewWithoutReport()
    {
        TestLayoutSet layouts;
        report::Report& prepared = layouts.add(QStringLiteral("Leterpage"));
        PrintPreview window;
        PreviewReport = &prepared;
        window.Form_Load();
        QCOMPARE(window.windowTitle(), QStringLiteral("Print Preview"));
        QVERIFY(!window.cmdDefFormat()->isEnabled());
        QVERIFY(!window.CmbRptFormat()->isVisibleTo(&window));
        QCOMPARE(window.CRViewer1()->reportSource(), &prepared);
    }

    // Closed, the preview lets its pages go, so a long register gives its memory back.
    void closedPreviewHoldsNoPages()
    {
        TestLayoutSet layouts;
        report::Report& prepared = layouts.add(QStringLiteral("Leterpage"));
        PrintPreview window;
        PreviewReport = &prepared;
        window.Form_Load();
        QVERIFY(window.CRViewer1()->pageCount() > 0);
        // done() is the way a dialog ends, whatever closes it, so letting go of the pages is tied
        // to it. The window object still exists and can be asked afterwards.
        window.done(0);
        QVERIFY(!window.CRViewer1()->reportSource());
        QCOMPARE(window.CRViewer1()->pageCount(), 0);
        QCOMPARE(PreviewReport, &prepared); // the next print starts from the layout as before
    }

    // The values are copied out while the window is open, because closing drops the report source
    // and the settings. seen proves that the steps ran at all.
    void sharedPreviewShowFor()
    {
        TestLayoutSet layouts;
        report::Report& prepared = layouts.add(QStringLiteral("reinspection"));
        bool seen = false;
        int entries = 0, formateNo = -1;
        report::Report* shown = nullptr;
        whenModalShown<PrintPreview>(this, seen, [&](PrintPreview& window) {
            entries = window.CmbRptFormat()->count();
            formateNo = window.FormateNo;
            shown = window.CRViewer1()->reportSource();
        });
        PrintPreview::showFor(&prepared, 7, QStringLiteral("Rin"), 1);
        QVERIFY(seen);
        QCOMPARE(entries, 4);
        QCOMPARE(formateNo, 1);
        QCOMPARE(shown, &prepared); // the list's first entry, prepared for this report
        // The formula is compared character by character, including the leading blank and the
        // missing one after the equals sign.
        QCOMPARE(prepared.recordSelectionFormula(), QStringLiteral(" {PolicyMaster.Transactionno} =7"));
        // The shared window outlives the call, so the flag must be back at false or the next
        // caller would inherit it.
        QVERIFY(!PrintPreview::instance().IsMultiReport);
    }

    // Opened twice, the shared preview gives the keyboard to its pages each time: digits
    // typed at once leave the zoom box as it was.
    void digitsTypedAtOpeningMissTheZoomBox()
    {
        FirstFieldFocus focus;
        // Installed on the application, the filter sees the events of each window opened below. Qt
        // drops it when the local object is destroyed.
        qApp->installEventFilter(&focus);
        TestLayoutSet layouts;
        report::Report& prepared = layouts.add(QStringLiteral("Leterpage"));
        // The same window object is opened both times, so the second round shows whether focus
        // left over from the first one matters.
        for (int opening = 0; opening < 2; ++opening) {
            bool seen = false;
            QString zoomText;
            bool pagesFocused = false;
            whenModalShown<PrintPreview>(this, seen, [&](PrintPreview& w) {
                // Lets the event loop deliver focus changes that are still waiting before the
                // focus is read.
                QTest::qWait(20);
                pagesFocused = w.CRViewer1()->isAncestorOf(QApplication::focusWidget());
                // The keys go to whichever widget has the focus. If that were the zoom box, its
                // text would no longer be "100%".
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
                zoomText = w.commandBars()->ribbonBar()->find(PreviewCmd::ZoomBox)->text();
            });
            PrintPreview::showFor(&prepared, 0, QString(), 0);
            QVERIFY(seen);
            QVERIFY(pagesFocused);
            QCOMPARE(zoomText, QStringLiteral("100%"));
        }
    }

    // A window of its own, every setting at its default whatever the shared one was last
    // given, at the screen's top left; it shows the report prepared for it, the keyboard on
    // its pages.
    void aNewPreviewOfItsOwn()
    {
        TestLayoutSet layouts;
        report::Report& prepared = layouts.add(QStringLiteral("reinspection"));
        // The shared window is given other values on purpose: a new window that took them over
        // would report 3 and 7 where 0 is expected. They are put back at the end, because that
        // instance lives on into later tests.
        PrintPreview::instance().FormateNo = 3;
        PrintPreview::instance().Cur_TrnNo = 7;
        bool seen = false;
        PrintPreview* window = nullptr;
        // The starting values differ from the expected 0, 0 and false, so steps that never ran
        // cannot pass for a right result.
        int formateNo = -1;
        qint32 trnNo = -1;
        bool multi = true;
        QPoint at;
        report::Report* shown = nullptr;
        bool pagesFocused = false;
        whenModalShown<PrintPreview>(this, seen, [&](PrintPreview& w) {
            window = &w;
            // The pages have the keyboard, not the ribbon's zoom box.
            pagesFocused = w.CRViewer1()->isAncestorOf(w.focusWidget());
            formateNo = w.FormateNo;
            trnNo = w.Cur_TrnNo;
            multi = w.IsMultiReport;
            at = w.pos();
            shown = w.CRViewer1()->reportSource();
        });
        PreviewReport = &prepared;
        ShowPrintPreview();
        QVERIFY(seen);
        // Only the address is compared. The window was local to the call and is not to be used
        // through this pointer.
        QVERIFY(window != &PrintPreview::instance());
        QCOMPARE(formateNo, 0);
        QCOMPARE(trnNo, 0);
        QVERIFY(!multi);
        // Expected through the same conversion from twips, so rounding and screen resolution
        // cannot make the two differ.
        QCOMPARE(at, QPoint(twipsToPixels(10), twipsToPixels(10)));
        QCOMPARE(shown, &prepared);
        QVERIFY(pagesFocused);
        PrintPreview::instance().FormateNo = 0;
        PrintPreview::instance().Cur_TrnNo = 0;
    }

    // The Gujrat entry prints its report, and so does the shared list's re-inspection entry.
    void layoutNotBuilt()
    {
        DbCon().execute(QStringLiteral("UPDATE PolicyHeading SET ReportFormat1 = '0' WHERE PolicyCode = 1"));
        PrintTransactionno = 7;
        {
            PrintPreviewMotor window;
            window.Form_Load();
            QCOMPARE(window.combo(0)->currentText(), QStringLiteral("Gujrat Format"));
            QCOMPARE(window.pageLayout(0), LayoutCatalog::layout(QStringLiteral("MotorFinalReportGujrat1")));
            const QString text = pageText(*window.viewer(0));
            QVERIFY(!text.contains(QStringLiteral("is not yet available")));
            QVERIFY(text.contains(QStringLiteral("MF-7")));
        }
        PrintPreview shared;
        // Set before the list is filled, because filling it shows the first entry at once and
        // needs the report number for that.
        shared.Cur_TrnNo = 7;
        FillFormatList(*shared.CmbRptFormat(), QStringLiteral("Rin"));
        // The re-inspection entries print their own layouts.
        QCOMPARE(shared.CRViewer1()->reportSource(), LayoutCatalog::layout(QStringLiteral("reinspection")));
        QVERIFY(!pageText(*shared.CRViewer1()).contains(QStringLiteral("is not yet available")));
    }

    // Follows the bill list through a choice, a stored default and the close. Choosing position 2
    // makes Billreport3 the current report and position 3 BillReport4, each prepared for report 7.
    void sharedPreviewBillList()
    {
        TestLayoutSet layouts;
        report::Report& prepared = layouts.add(QStringLiteral("Billreport"));
        report::Report& third = layouts.add(QStringLiteral("Billreport3"));
        PrintPreview window;
        PreviewReport = &prepared;
        window.Cur_TrnNo = 7;
        window.IsMultiReport = true;
        FillFormatList(*window.CmbRptFormat(), QStringLiteral("Bill"));
        // FormateNo tells the default button which column to write; 3 stands for BillFormat.
        window.FormateNo = 3;
        QCOMPARE(window.windowTitle(), QStringLiteral("Print Preview MF-7"));
        QCOMPARE(PreviewReport, &prepared);
        window.CmbRptFormat()->setCurrentIndex(2);
        QCOMPARE(PreviewReport, &third);
        // The selection alone has set the filter on the new layout, so a report chosen from the
        // list prints report 7 and not the whole table.
        QCOMPARE(third.recordSelectionFormula(), QStringLiteral(" {PolicyMaster.Transactionno} =7"));
        QVERIFY(pageText(*window.CRViewer1()).contains(QStringLiteral("MF-7")));
        window.CmbRptFormat()->setCurrentIndex(3);
        QCOMPARE(PreviewReport, LayoutCatalog::layout(QStringLiteral("BillReport4")));
        window.cmdDefFormat()->click();
        QCOMPARE(storedDefault(1, QStringLiteral("BillFormat")).toString(), QStringLiteral("3"));
        // With FormateNo 0 the button has no column to write: position 1 is selected and clicked,
        // yet BillFormat keeps the 3 stored before.
        window.FormateNo = 0;
        window.CmbRptFormat()->setCurrentIndex(1);
        window.cmdDefFormat()->click();
        QCOMPARE(storedDefault(1, QStringLiteral("BillFormat")).toString(), QStringLiteral("3"));
        // Closing puts the flag back and unloads the window, so the next use loads it anew.
        window.done(0);
        QVERIFY(!window.IsMultiReport);
        QVERIFY(!window.isLoaded());
    }
};

// Supplies main() with the application object that widgets need. The moc file has to be included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
