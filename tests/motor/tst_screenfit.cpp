#include "MainMenuFixture.h"
#include "ModalSteps.h"
#include "MotorFixture.h"
#include "WindowGrab.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentPage.h"
#include "feebill/FeeBillPage.h"
#include "masters/AssMntgrp.h"
#include "masters/Combomaster.h"
#include "masters/GroupMaster.h"
#include "masters/Surveyour.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/WindowFit.h"
#include "printpreview/PrintPreviewMotor.h"
#include "totals/AssessmentTotals.h"
#include "totals/SummaryPage.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

using namespace vesk;

namespace {

QRect availableArea(const QWidget& window)
{
    return window.screen()->availableGeometry();
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString screenName()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// No sideways scroll bar, no shown column beyond the grid's width and every shown cell's text,
// bold or not, inside its column.
void checkCellsWhole(const VeskGrid& grid)
{
    QTableView* view = grid.view();
    QVERIFY2(!view->horizontalScrollBar()->isVisible(), qPrintable(grid.objectName() + " scrolls sideways"));
    for (int col = 0; col < grid.cols(); ++col) {
        if (grid.colHidden(col) || view->isColumnHidden(col))
            continue;
        const int width = view->columnWidth(col);
        QVERIFY2(view->columnViewportPosition(col) + width <= view->viewport()->width(),
                 qPrintable(QStringLiteral("%1 column %2 beyond the grid").arg(grid.objectName()).arg(col)));
        for (int row = 0; row < grid.rows(); ++row) {
            if (grid.rowHidden(row))
                continue;
            const QString text = grid.displayText(row, col);
            QFont font = view->font();
            font.setBold(grid.cell(GridCellProp::FontBold, row, col).toBool());
            QVERIFY2(QFontMetrics(font).horizontalAdvance(text) + 4 <= width,
                     qPrintable(QStringLiteral("%1 \"%2\" clipped in a column %3 wide")
                                    .arg(grid.objectName(), text)
                                    .arg(width)));
        }
    }
}

// Every shown column at least as wide as its heading's caption; a column a few pixels wide, which
// leaves its text to heading rows, apart where told.
void checkCaptionsWhole(const VeskGrid& grid, bool outlineColumns = false)
{
    constexpr int OutlineWidth = 5;
    QTableView* view = grid.view();
    const QFontMetrics metrics(view->horizontalHeader()->font());
    for (int col = 0; col < grid.cols(); ++col)
        if (!grid.colHidden(col) && !view->isColumnHidden(col) && (!outlineColumns || view->columnWidth(col) > OutlineWidth))
            QVERIFY2(metrics.horizontalAdvance(grid.textMatrix(0, col)) + 4 <= view->columnWidth(col),
                     qPrintable(QStringLiteral("%1 heading \"%2\" clipped in a column %3 wide")
                                    .arg(grid.objectName(), grid.textMatrix(0, col))
                                    .arg(view->columnWidth(col))));
}

// Every shown cell of the column, as it is displayed, inside the column (less the room of a
// mark standing at the cell's side).
void checkColumnWhole(const VeskGrid& grid, int col, int markRoom = 0)
{
    QTableView* view = grid.view();
    const int width = view->columnWidth(col);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (grid.rowHidden(row))
            continue;
        const QString text = grid.displayText(row, col);
        QVERIFY2(view->fontMetrics().horizontalAdvance(text) + 4 + markRoom <= width,
                 qPrintable(QStringLiteral("%1 \"%2\" clipped in a column %3 wide")
                                .arg(grid.objectName(), text)
                                .arg(width)));
    }
}

// Every tab of each shown tab strip of the window whole, with no scroll arrows.
void checkTabsWhole(const QWidget& window)
{
    for (const QTabBar* strip : window.findChildren<QTabBar*>()) {
        if (!strip->isVisible())
            continue;
        for (int tab = 0; tab < strip->count(); ++tab)
            if (strip->isTabVisible(tab))
                QVERIFY2(strip->rect().contains(strip->tabRect(tab)),
                         qPrintable(QStringLiteral("%1: tab %2 at %3 outside the strip %4")
                                        .arg(window.objectName(), strip->tabText(tab), rectText(strip->tabRect(tab)),
                                             rectText(strip->rect()))));
    }
}

// Every grid with a heading row: each shown column as wide as its caption.
void checkGridCaptionsWhole(const QWidget& window)
{
    for (const VeskGrid* grid : window.findChildren<VeskGrid*>())
        if (grid->fixedRows() > 0 && grid->rows() > 0)
            checkCaptionsWhole(*grid, true);
}

} // namespace

// The program's windows on a laptop's screen: each opens wholly inside the screen's available
// area. Under the offscreen platform the screen is 1024x768 on every machine; under another
// (xvfb) it is that display's, and the pictures (VESK_GRAB_DIR) are named after its size.
class TestScreenFit : public QObject
{
    Q_OBJECT

    test::MainMenuFixture f;
    std::unique_ptr<test::ConfirmAnswer> m_confirm;
    bool m_seen = false;

    void grab(QWidget& window, const QString& name)
    {
        test::grabWindow(window, QStringLiteral("fit-%1-%2").arg(screenName(), name));
    }

    // The window with its frame: the one the window manager gave it, or (offscreen, where no
    // window is framed) the one it is taken to get, unless it is maximised.
    void checkInside(const QWidget& window)
    {
        const QRect frame = window.isMaximized()
                                ? window.frameGeometry()
                                : window.geometry().marginsAdded(WindowFit::frameMargins(window));
        QVERIFY2(availableArea(window).contains(frame),
                 qPrintable(QStringLiteral("%1 at %2 outside %3")
                                .arg(window.objectName(), rectText(frame), rectText(availableArea(window)))));
    }

    // A saved final report whose sheet holds lines under long sub-group names.
    MotorReport* savedFinal()
    {
        test::MotorFixture::insertReport(41, 41, QStringLiteral("FIN"), 1, QStringLiteral("R-41"));
        DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour) "
                                       "VALUES (41, 8, 2, 1, 'Bumper'), (41, 7, 2, 2, 'Door'), (41, 12, 1, 3, 'Grille')"));
        CurPolicyCode = 1;
        return qobject_cast<MotorReport*>(ReportOpening::SurveyRepor(*f.m_main->mdiArea(), "MOT", 41));
    }

    static void clickTab(QTabWidget& tabs, int index)
    {
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
        QTRY_COMPARE(tabs.currentIndex(), index);
    }

    // The Summary's grids showing large amounts in every row.
    static void showLargeTotals(MotorReport& w)
    {
        AssessmentTotals t;
        t.partsCaption = QStringLiteral("Total Parts with tax");
        t.labourCaption = QStringLiteral("Total Labour With Tax");
        for (int row = 1; row <= AssessmentTotals::SumRows; ++row) {
            t.rowShown[std::size_t(row)] = true;
            t.sum[std::size_t(row)] = {24661.87, 6187.44, 34561.87, 22261.87, 11161.87, 44461.87};
        }
        for (int line = 1; line <= TotalLines::Count; ++line)
            t.line[std::size_t(line)] = {66561.87, 77761.87};
        t.net = 88861.87;
        t.estimateTotal = 99961.87;
        w.summaryPage()->showTotals(t);
        QCoreApplication::processEvents();
    }

    MotorReport* newFinal()
    {
        f.m_main->dispatcher().execute(Cmd::NewFinal);
        return qobject_cast<MotorReport*>(f.m_main->activeChild());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_confirm = std::make_unique<test::ConfirmAnswer>();
    }
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }
    void cleanupTestCase() { m_confirm.reset(); }

    void mainWindowFillsTheScreenAtFirstStart()
    {
        f.start();
        QVERIFY(f.m_main->isMaximized());
        QCOMPARE(f.m_main->frameGeometry(), availableArea(*f.m_main));
        grab(*f.m_main, QStringLiteral("00-main"));
        // Made smaller, the window still lies inside the area.
        f.m_main->showNormal();
        QTRY_VERIFY(!f.m_main->isMaximized());
        checkInside(*f.m_main);
    }

    void windowsOpenInsideTheScreen_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("window");
        // The office registers opened as dialogs, their tabs and grid captions whole besides.
        QTest::newRow("survey registers") << Cmd::SurveyRegisters << "Surveyregister";
        QTest::newRow("register print") << Cmd::RegisterPrint << "Registprn";
        QTest::newRow("reminders") << Cmd::Reminder << "Reminder";
        QTest::newRow("insurer office") << Cmd::InsuranceCompanyMaster << "Compbrch";
        QTest::newRow("place of survey") << Cmd::PlaceOfSurvey << "PlaceofMaster";
        QTest::newRow("make model") << Cmd::MakeModel << "MakeModel";
        QTest::newRow("spot headings") << Cmd::SpotDamage << "Spot3Master";
        QTest::newRow("misc headings") << Cmd::MiscEngFireHeading << "ELEMACHed";
        QTest::newRow("remarks") << Cmd::Remarks << "RemarkMaster";
        QTest::newRow("part labour") << Cmd::PartLabourShedule << "Assessmentlabour";
        QTest::newRow("assessment remarks") << Cmd::AssessmentRemark << "Assessmentremarkmaster";
        QTest::newRow("policy heading") << Cmd::PolicyHeading << "PolicyHeading";
        QTest::newRow("letterhead") << Cmd::ReportHeaderFooter << "ReportHed";
        QTest::newRow("settings") << Cmd::Settings << "Settings";
        QTest::newRow("auto correction") << Cmd::AutoCorrectionLibrary << "Autocorrect";
        QTest::newRow("about") << Cmd::About << "About";
        QTest::newRow("open report") << Cmd::Open << "OpenRepor";
        // Masters opened from inside a report.
        QTest::newRow("list entries") << 0 << "Combomaster";
        QTest::newRow("surveyors") << 0 << "Surveyour";
        QTest::newRow("valuation groups") << 0 << "GroupMaster";
        QTest::newRow("assessment groups") << 0 << "AssMntgrp";
    }

    void windowsOpenInsideTheScreen()
    {
        QFETCH(int, command);
        QFETCH(QString, window);
        f.start();
        QRect frame;
        QString shown;
        test::whenModalShown<QDialog>(this, m_seen, [&](QDialog& dialog) {
            shown = dialog.objectName();
            frame = dialog.frameGeometry();
            grab(dialog, QStringLiteral("10-") + window);
            checkInside(dialog);
            if (window == QLatin1String("Surveyregister") || window == QLatin1String("Registprn") ||
                window == QLatin1String("Reminder")) {
                checkTabsWhole(dialog);
                checkGridCaptionsWhole(dialog);
            }
        });
        if (command) {
            f.m_main->dispatcher().execute(command);
        } else {
            const std::map<QString, std::function<std::unique_ptr<QDialog>(QWidget*)>> made{
                {"Combomaster", [](QWidget* p) { return std::make_unique<Combomaster>(p); }},
                {"Surveyour", [](QWidget* p) { return std::make_unique<Surveyour>(p); }},
                {"GroupMaster", [](QWidget* p) { return std::make_unique<GroupMaster>(p); }},
                {"AssMntgrp", [](QWidget* p) { return std::make_unique<AssMntgrp>(p); }},
            };
            made.at(window)(f.m_main)->exec();
        }
        QTRY_VERIFY(m_seen);
        QCOMPARE(shown, window);
        QVERIFY(!frame.isEmpty());
    }

    // A new final report: its window lies inside the main window's area, each tab pictured.
    void reportWindowOpensInsideTheArea()
    {
        f.start();
        MotorReport* w = newFinal();
        QVERIFY(w);
        QMdiSubWindow* sub = f.m_main->mdiArea()->activeSubWindow();
        const QRect viewport(QPoint(0, 0), f.m_main->mdiArea()->viewport()->size());
        QVERIFY2(viewport.contains(sub->geometry()),
                 qPrintable(QStringLiteral("report at %1 outside %2").arg(rectText(sub->geometry()), rectText(viewport))));
        checkInside(*f.m_main);
        // Every tab of the strip shows whole, with no scroll arrows.
        QTabBar* strip = w->C1Tab1()->tabBar();
        for (int tab = 0; tab < strip->count(); ++tab)
            if (strip->isTabVisible(tab))
                QVERIFY2(strip->rect().contains(strip->tabRect(tab)),
                         qPrintable(QStringLiteral("tab %1 at %2 outside the strip %3")
                                        .arg(strip->tabText(tab), rectText(strip->tabRect(tab)), rectText(strip->rect()))));
        checkCaptionsWhole(*w->assessment()->AssessmentGrid());
        for (int tab = 0; tab < w->C1Tab1()->count(); ++tab) {
            if (!w->C1Tab1()->isTabVisible(tab))
                continue;
            w->C1Tab1()->setCurrentIndex(tab);
            checkTabsWhole(*w);
            grab(*f.m_main, QStringLiteral("20-final-%1-%2").arg(tab).arg(MotorTabs::caption(tab).remove(QLatin1Char('&')).replace(QLatin1Char('/'), QLatin1Char('-'))));
        }
    }

    void printPreviewOpensInsideTheScreen()
    {
        f.start();
        test::MotorFixture::insertReport(41, 41, QStringLiteral("FIN"), 1, QStringLiteral("R-41"));
        CurPolicyCode = 1;
        auto* w = qobject_cast<MotorReport*>(ReportOpening::SurveyRepor(*f.m_main->mdiArea(), "MOT", 41));
        QVERIFY(w);
        f.m_script->clear();
        QRect frame;
        test::whenModalShown<PrintPreviewMotor>(this, m_seen, [&](PrintPreviewMotor& preview) {
            frame = preview.frameGeometry();
            grab(preview, QStringLiteral("30-preview"));
            checkInside(preview);
            // The zoom bar at the foot of the window shows whole.
            auto* status = preview.findChild<QStatusBar*>();
            if (status) {
                const QRect bar(status->mapTo(&preview, QPoint(0, 0)), status->size());
                QVERIFY(preview.rect().contains(bar));
            }
        });
        w->Print_report();
        QTRY_VERIFY(m_seen);
        QVERIFY(!frame.isEmpty());
    }

    // A laptop's main window (1366x768, maximised below a title bar): the assessment sheet
    // shows a screenful of lines, and its Summary every value whole without sideways scrolling.
    void assessmentSheetAtALaptopSize()
    {
        f.start();
        f.m_main->showNormal();
        f.m_main->setGeometry(QRect(0, 0, 1366, 738));
        QTRY_COMPARE(f.m_main->size(), QSize(1366, 738));
        MotorReport* w = newFinal();
        QVERIFY(w);
        QTabWidget* tabs = w->C1Tab1();
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(MotorTabs::Assessment).center());
        QTRY_COMPARE(tabs->currentIndex(), int(MotorTabs::Assessment));
        VeskGrid& sheet = *w->assessment()->AssessmentGrid();
        QVERIFY(sheet.rows() > sheet.fixedRows());
        const int lineHeight = twipsToPixels(sheet.rowHeight(sheet.rows() - 1));
        const int lines = (sheet.view()->viewport()->height()) / std::max(1, lineHeight);
        QVERIFY2(lines >= 9, qPrintable(QStringLiteral("%1 lines of the sheet shown").arg(lines)));
        grab(*f.m_main, QStringLiteral("40-assessment-1366"));

        QTabWidget* sub = w->assessment()->C1Tab2();
        QTest::mouseClick(sub->tabBar(), Qt::LeftButton, {}, sub->tabBar()->tabRect(AssessmentPage::Summary).center());
        QTRY_COMPARE(sub->currentIndex(), int(AssessmentPage::Summary));
        showLargeTotals(*w);
        grab(*f.m_main, QStringLiteral("41-summary-1366"));
        checkCellsWhole(*w->summaryPage()->fgsum());
        checkCellsWhole(*w->summaryPage()->fgtotal());
        checkCellsWhole(*w->summaryPage()->FgGt());
    }

    // The other report windows, the letter pad and the office windows shown in the main window:
    // each inside the main window's area, on every page its tabs and grid captions whole.
    void otherWindowsOpenInsideTheArea_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("reinspection") << Cmd::NewReinspection << "ReinspectionReport";
        QTest::newRow("theft opinion") << Cmd::NewTheftOpinion << "Theft_Opinion";
        QTest::newRow("investigation") << Cmd::NewInvestigation << "Investigation";
        QTest::newRow("miscellaneous") << Cmd::NewMiscellaneous << "Macelepolicy";
        QTest::newRow("engineering") << Cmd::NewEngineering << "Macelepolicy";
        QTest::newRow("fire") << Cmd::NewFire << "Macelepolicy";
        QTest::newRow("motor valuation") << Cmd::NewMotorValuation << "ValuationMotor";
        QTest::newRow("machinery valuation") << Cmd::MachinaryValuation << "ValuMachin";
        QTest::newRow("letter pad") << Cmd::LetterPad << "Letterpad";
        QTest::newRow("outstanding bills") << Cmd::OutstandingBill << "OutstandingBill";
        QTest::newRow("report submission") << Cmd::ReportSubmission << "ReportSubmision";
        QTest::newRow("receipts") << Cmd::ReceiptForm << "ReceiptForm";
    }

    void otherWindowsOpenInsideTheArea()
    {
        QFETCH(int, command);
        QFETCH(QString, window);
        f.start();
        f.m_main->dispatcher().execute(command);
        QMdiSubWindow* sub = f.m_main->mdiArea()->activeSubWindow();
        QVERIFY(sub);
        QWidget& w = *sub->widget();
        QCOMPARE(QString::fromLatin1(w.metaObject()->className()), QStringLiteral("vesk::") + window);
        const QRect viewport(QPoint(0, 0), f.m_main->mdiArea()->viewport()->size());
        QVERIFY2(viewport.contains(sub->geometry()),
                 qPrintable(QStringLiteral("%1 at %2 outside %3").arg(window, rectText(sub->geometry()), rectText(viewport))));
        checkInside(*f.m_main);
        const QString name = QStringLiteral("60-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        auto* tabs = w.findChild<QTabWidget*>();
        for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
            if (tabs) {
                if (!tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab))
                    continue;
                clickTab(*tabs, tab);
            }
            QCoreApplication::processEvents();
            grab(*f.m_main, QStringLiteral("%1-%2").arg(name).arg(tab));
            checkTabsWhole(w);
        }
        checkGridCaptionsWhole(w);
    }

    // On the laptop's smallest screen the sheet shows the names of its sub-groups whole, the
    // add/less grid its heading, the Summary every value and the fee bill its travelling grid,
    // none of them scrolling sideways.
    void assessmentAndFeeBillAtTheSmallScreen()
    {
        f.start();
        MotorReport* w = savedFinal();
        QVERIFY(w);
        clickTab(*w->C1Tab1(), MotorTabs::Assessment);
        const VeskGrid& sheet = *w->assessment()->AssessmentGrid();
        QCOMPARE(sheet.rows(), 5); // the three lines and the entry row
        constexpr int GroupMarkRoom = 10;
        checkColumnWhole(sheet, AssessmentCol::Under, GroupMarkRoom);
        QTabWidget* sub = w->assessment()->C1Tab2();
        clickTab(*sub, AssessmentPage::AddLessTax);
        grab(*f.m_main, QStringLiteral("50-addless"));
        const VeskGrid& addLess = *w->assessment()->addLess().Fgaddless();
        checkCaptionsWhole(addLess);
        checkCellsWhole(addLess);

        clickTab(*sub, AssessmentPage::Summary);
        showLargeTotals(*w);
        grab(*f.m_main, QStringLiteral("51-summary"));
        checkCellsWhole(*w->summaryPage()->fgsum());
        checkCellsWhole(*w->summaryPage()->fgtotal());
        checkCellsWhole(*w->summaryPage()->FgGt());

        clickTab(*w->C1Tab1(), MotorTabs::SurveyBill);
        grab(*f.m_main, QStringLiteral("52-feebill"));
        for (const VeskGrid* grid : {w->feeBill()->fg1(), w->feeBill()->fg2(), w->feeBill()->fg3()}) {
            checkCellsWhole(*grid);
            checkCaptionsWhole(*grid);
        }
    }
};

// The screen a test measures on is set here, before the application starts, so that it is the
// same on every machine.
int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VESK_SOURCE_DIR "/tests/support/screen-1024x768.json");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
