/*
 * Lists forty generated reports in the real windows, saves pictures of them and checks a few
 * values on the way. The database, the scripted message boxes and the fake report windows are
 * built once and shared by the tests here, which only read the reports. What carries over between
 * tests is the global ReportTypeNo, so each test that opens the Open Report window sets it first.
 */
#include "FakeReportWindow.h"
#include "ReportRows.h"
#include "TestProgramFolder.h"
#include "WindowGrab.h"
#include "app/MainMenu.h"
#include "app/OpenRepor.h"
#include "app/OpenReportGrid.h"
#include "app/frmPane.h"
#include "common/AppState.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QDir>
#include <QFontMetrics>
#include <QTableView>
#include <QDockWidget>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;

// The recent-reports pane and the Open Report window over a generated database, as
// pictures: shown and grabbed, and written as PNG into the folder VESK_GRAB_DIR names
// (when it is set) for a look.
class TestOpenGrabs : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;


private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->installResources();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        registerFakeWindows();
        static const char* names[] = {"Ramesh Patil", "Sunita Rao", "Vijay Kumar", "Meena Shah", "Anil Joshi",
                                      "Kiran Deshmukh", "Asha Kulkarni", "Rahul Verma"};
        // The remainders mix the cases: report 40 becomes a submitted final "MF-40" with no claim
        // number (40 % 5 is 0), dated 2024-05-13. Of the forty, 27 are finals and 13 are spots.
        for (int n = 1; n <= 40; ++n) {
            reportrows::Report r;
            r.transactionno = n;
            r.policyCode = n % 3 ? 1 : 2;
            r.shiftto = r.policyCode == 1 ? "FIN" : "SPO";
            r.reporttext = QString("%1-%2").arg(r.policyCode == 1 ? "MF" : "MS").arg(n);
            r.policyNo = QString("3101/31/%1/2024").arg(4000 + n * 13);
            r.claimno = n % 5 ? QString("CL/%1").arg(700 + n) : QString();
            r.reportDate = QString("2024-%1-%2").arg(n % 12 + 1, 2, 10, QChar('0')).arg(n % 28 + 1, 2, 10, QChar('0'));
            r.insured = QString("%1").arg(names[n % 8]);
            r.registration = QString("MH12 %1 %2").arg(QChar('A' + n % 26)).arg(1000 + n * 7);
            r.submitted = n % 4 == 0;
            reportrows::add(r);
        }
    }

    void cleanupTestCase()
    {
        unregisterFakeWindows();
        // Undone in the reverse order of initTestCase, the folder with its database last.
        m_script.reset();
        m_folder.reset();
    }

    void recentPane()
    {
        {
            // This first window is destroyed before the next is built, so the second can only show
            // what was stored. Number 40 is recorded last and must come back in the top row.
            MainMenu first;
            first.show();
            for (int n : {3, 8, 12, 17, 21, 25, 30, 33, 36, 40}) {
                CurTransactionno = n;
                first.GetRecentdata();
            }
        }
        MainMenu main;
        main.resize(1280, 760);
        test::grabWindow(main, QStringLiteral("MainMenu-with-pane"));
        QCOMPARE(main.pane()->vfg()->textMatrix(1, 0), QString("40"));
        test::grabWindow(*main.pane(), QStringLiteral("frmPane"));
    }

    void openReport()
    {
        // The window opens on the kind held here, and the click on kind 1 below changes it.
        ReportTypeNo = 0;
        OpenRepor window;
        test::grabWindow(window, QStringLiteral("OpenRepor-final"));
        QVERIFY(window.SerchFg()->rows() > 10);
        window.ComNavi_Click(1);
        window.Option1()->click();
        test::grabWindow(window, QStringLiteral("OpenRepor-spot-pending"));
    }

    // Every column is as wide as the heading and the texts the list shows first, in the font
    // the list has now: a larger font widens the columns at the next listing.
    void theColumnsFitTheirTextsInTheListsFont()
    {
        ReportTypeNo = 0;
        OpenRepor window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        OpenReportGrid* grid = window.SerchFg();
        auto widest = [&](int col) {
            // Built on every call, so the same lambda measures in the larger font later on.
            const QFontMetrics metrics(grid->view()->font());
            int pixels = metrics.horizontalAdvance(grid->textMatrix(0, col));
            // Only the last screenful is measured: with 28 rows and 12 in view, rows 16 to 27. The
            // lower bound of 1 keeps the heading row out.
            for (int r = std::max(1, grid->rows() - grid->rowsInView()); r < grid->rows(); ++r)
                pixels = std::max(pixels, metrics.horizontalAdvance(grid->textMatrix(r, col)));
            return pixels;
        };
        QList<int> before;
        for (int c = 1; c < grid->cols(); ++c) {
            QVERIFY2(widest(c) < grid->view()->columnWidth(c), qPrintable(grid->textMatrix(0, c)));
            before << grid->view()->columnWidth(c);
        }
        QFont larger = grid->view()->font();
        // QFontInfo gives the size in pixels even when the font was set in points, where
        // QFont::pixelSize() is -1. A size of 13 becomes 19.
        larger.setPixelSize(QFontInfo(larger).pixelSize() * 3 / 2);
        grid->view()->setFont(larger);
        // Lists the same kind again, which is when the columns are measured anew.
        window.ComNavi_Click(0);
        bool wider = false;
        for (int c = 1; c < grid->cols(); ++c) {
            QVERIFY2(widest(c) < grid->view()->columnWidth(c), qPrintable(grid->textMatrix(0, c)));
            wider = wider || grid->view()->columnWidth(c) > before.at(c - 1);
        }
        QVERIFY(wider);
    }
};

QTEST_MAIN(TestOpenGrabs)
#include "tst_opengrabs.moc"
