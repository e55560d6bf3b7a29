/*
 * Opens reports through ReportOpening in a real MDI area, with fake windows standing in for the
 * report kinds. A fake records its kind, id, policy code and Shiftto as it loads, and the tests
 * compare that record with what the kind and id should give. Refusals are judged by the null
 * result, the area's empty window list and the messages the script collected. The last tests take
 * the same path from the main menu's commands.
 */
#include "FakeReportWindow.h"
#include "TestProgramFolder.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "app/ReportKinds.h"
#include "app/ReportOpening.h"
#include "app/ReportWindows.h"
#include "common/AppState.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBoxScript.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTest>

using namespace vesk;

// CurPolicyCode, CurShiftto and ReportTypeNo are globals that init() leaves alone, so a test whose
// result depends on an earlier value sets it first.
class TestReportOpening : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<QMdiArea> m_area;

    // The unchecked cast holds because init() registers fakes for the kinds. A refused opening
    // stays null through the cast, which is what the negative tests look for.
    FakeReportWindow* open(const QString& kind, qint32 id)
    {
        return static_cast<FakeReportWindow*>(ReportOpening::SurveyRepor(*m_area, kind, id));
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(800, 600);
        m_area->show();
        // Registered anew for each test, since some tests take a kind out and the next one needs
        // it back.
        registerFakeWindows();
    }

    void cleanup()
    {
        // The area goes first and takes its report windows with it, while the database and the
        // message script are still there.
        m_area.reset();
        unregisterFakeWindows();
        m_script.reset();
        m_folder.reset();
    }

    // A row that expects 99 or "OLD" says that opening leaves that global alone. MOT to INV set
    // only the code, MIS, ENG and FIR set both, and MAC, MVL and LET set neither.
    void opensTheKindsWindowWithItsHeading_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("policyCode");
        QTest::addColumn<QString>("shiftto");
        // CurPolicyCode is 99 and CurShiftto "OLD" before each call.
        QTest::newRow("Final: fixed 1") << "MOT" << 1 << "OLD";
        QTest::newRow("Spot: fixed 2") << "SPO" << 2 << "OLD";
        QTest::newRow("Reinspection") << "RIN" << 3 << "OLD";
        QTest::newRow("Theft opinion") << "OPI" << 4 << "OLD";
        QTest::newRow("Investigation") << "INV" << 5 << "OLD";
        QTest::newRow("Miscellaneous") << "MIS" << 6 << "MIS";
        QTest::newRow("Engineering") << "ENG" << 7 << "ENG";
        QTest::newRow("Fire") << "FIR" << 8 << "FIR";
        QTest::newRow("Machinary valuation: no heading") << "MAC" << 99 << "OLD";
        QTest::newRow("Motor valuation: no heading") << "MVL" << 99 << "OLD";
        QTest::newRow("Letter pad: no heading") << "LET" << 99 << "OLD";
    }

    void opensTheKindsWindowWithItsHeading()
    {
        QFETCH(QString, kind);
        QFETCH(int, policyCode);
        QFETCH(QString, shiftto);
        CurPolicyCode = 99;
        CurShiftto = "OLD";
        // 0 asks for a new report and 41 for a saved one; both must give the same heading. The
        // globals are not reset in between, so the second pass starts from what the first one
        // left.
        for (qint32 id : {0, 41}) {
            FakeReportWindow* w = open(kind, id);
            QVERIFY(w);
            QCOMPARE(w->kind, kind);
            QVERIFY(w->loaded);
            QCOMPARE(w->loadedId, id);
            QCOMPARE(w->loadedPolicyCode, policyCode);
            QCOMPARE(w->loadedShiftto, shiftto);
            QCOMPARE(m_area->activeSubWindow()->widget(), w);
        }
        // One window for each id: the second opening leaves the first window in place.
        QCOMPARE(m_area->subWindowList().size(), 2);
        QVERIFY(m_script->shown().isEmpty());
    }

    void motorHeadingsAreFixedWhateverTheTableHolds()
    {
        // After these two statements a lookup by Shiftto would give 20 for MOT and no row for SPO.
        // Getting 1 and 2 all the same shows that the codes do not come from the table.
        DbCon().execute("UPDATE PolicyHeading SET Shiftto = 'XXX' WHERE PolicyCode IN (1, 2)");
        DbCon().execute("INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto) VALUES (20, 'Other final', 'MOT')");
        QCOMPARE(open("MOT", 0)->loadedPolicyCode, 1);
        QCOMPARE(open("SPO", 0)->loadedPolicyCode, 2);
    }

    void theFirstHeadingOfTheKindIsTaken()
    {
        // RIN now has the codes 3 and 30, and 3 must still be the one used.
        DbCon().execute("INSERT INTO PolicyHeading (PolicyCode, PolicyType, Shiftto) VALUES (30, 'Second reinspection', 'RIN')");
        QCOMPARE(open("RIN", 0)->loadedPolicyCode, 3);
    }

    void newReportOfAKindWithoutHeadingOpensNothing()
    {
        DbCon().execute("DELETE FROM PolicyHeading WHERE Shiftto = 'INV'");
        // A known value, so that the comparison after the refusal shows that a failed opening does
        // not change the current policy code.
        CurPolicyCode = 1;
        // Only a new report (id 0) is refused for want of a heading; id 12 further down opens with
        // the row still deleted.
        QVERIFY(!open("INV", 0));
        QVERIFY(m_area->subWindowList().isEmpty());
        QCOMPARE(m_script->shown().size(), 1);
        QVERIFY(m_script->shown().first().text.contains("Investigation (INV)"));
        QCOMPARE(CurPolicyCode, 1);
        // A saved report of the kind still opens.
        QCOMPARE(open("INV", 12)->loadedId, 12);
    }

    void kindWithoutWindowOpensNothingAndSaysWhy()
    {
        // The kind itself stays known, so the refusal comes with a message, unlike the unknown
        // codes below, which are refused silently.
        ReportWindows::unregisterKind("OPI");
        QVERIFY(!open("OPI", 5));
        QVERIFY(m_area->subWindowList().isEmpty());
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text,
                 QString("Theft Opinion reports cannot be opened: this version has no window for them."));
    }

    void unknownCodesOpenNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("marine") << "MAR";
        // Codes are matched by case: "mot" is not taken for "MOT".
        QTest::newRow("lower case") << "mot";
        QTest::newRow("empty") << "";
    }

    void unknownCodesOpenNothing()
    {
        QFETCH(QString, kind);
        QVERIFY(!open(kind, 0));
        QVERIFY(m_area->subWindowList().isEmpty());
        QVERIFY(m_script->shown().isEmpty());
    }

    void showReportMapsTheTypeNumber_data()
    {
        QTest::addColumn<int>("typeNo");
        QTest::addColumn<QString>("kind");
        // An empty kind marks a number that must open nothing. The numbers have a gap: 9 is FIR,
        // 10 and 11 are unused, and 12 is LET.
        const QList<std::pair<int, QString>> map{{0, "MOT"}, {1, "SPO"}, {2, "RIN"}, {3, "OPI"}, {4, "INV"},  {5, "MVL"},
                                                 {6, "MAC"}, {7, "MIS"}, {8, "ENG"}, {9, "FIR"}, {12, "LET"}, {10, ""},
                                                 {11, ""},   {13, ""},   {-1, ""}};
        for (const auto& [n, k] : map)
            QTest::newRow(qPrintable(QString::number(n))) << n << k;
    }

    void showReportMapsTheTypeNumber()
    {
        QFETCH(int, typeNo);
        QFETCH(QString, kind);
        // Show_report takes the report id as an argument but the type from this global.
        ReportTypeNo = typeNo;
        auto* w = static_cast<FakeReportWindow*>(ReportOpening::Show_report(*m_area, 77));
        if (kind.isEmpty()) {
            QVERIFY(!w);
            QVERIFY(m_area->subWindowList().isEmpty());
            return;
        }
        QVERIFY(w);
        QCOMPARE(w->kind, kind);
        QCOMPARE(w->loadedId, 77);
    }

    void valuationIdsAreNotNarrowed()
    {
        // Type 6 is MAC. 40000 is above 32767, so an id passed through a signed 16-bit integer
        // would come back as -25536.
        ReportTypeNo = 6;
        auto* w = static_cast<FakeReportWindow*>(ReportOpening::Show_report(*m_area, 40000));
        QVERIFY(w);
        QCOMPARE(w->loadedId, 40000);
    }

    void theSameReportOpensTwice()
    {
        FakeReportWindow* first = open("MOT", 8);
        FakeReportWindow* second = open("MOT", 8);
        // An open report is not looked up and brought forward; a second request for id 8 gets a
        // window of its own.
        QVERIFY(first != second);
        QCOMPARE(m_area->subWindowList().size(), 2);
        QCOMPARE(second->loadedId, 8);
    }

    void eachMiscellaneousWindowKeepsItsOwnKind()
    {
        FakeReportWindow* fire = open("FIR", 0);
        FakeReportWindow* engineering = open("ENG", 0);
        QCOMPARE(fire->loadedShiftto, QString("FIR"));
        QCOMPARE(engineering->loadedShiftto, QString("ENG"));
        // The global follows the last opening, while the fire window still holds the FIR it loaded
        // with.
        QCOMPARE(CurShiftto, QString("ENG"));
    }

    void newReportCommandsNeedTheKindsWindow()
    {
        MainMenu main; // registers the report windows
        // Has to come after the main menu is built, as its constructor registers the windows;
        // updateAll() then brings the buttons' enabled state up to date.
        ReportWindows::unregisterKind("RIN");
        main.show();
        main.commandBars()->updateAll();
        RibbonBar* ribbon = main.commandBars()->ribbonBar();
        QVERIFY(ribbon->find(Cmd::NewFinal)->isEnabled());
        QVERIFY(ribbon->find(Cmd::LetterPad)->isEnabled());
        QVERIFY(!ribbon->find(Cmd::NewReinspection)->isEnabled());

        // Opens in the main menu's own MDI area, not in m_area, and with id 0, as a new report.
        main.dispatcher().execute(Cmd::NewSpot);
        QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
        auto* w = static_cast<FakeReportWindow*>(main.activeChild());
        QCOMPARE(w->kind, QString("SPO"));
        QCOMPARE(w->loadedId, 0);
        QCOMPARE(w->loadedPolicyCode, 2);
    }

    void newReportCommandsMapToKinds()
    {
        // Cmd::Open stands for the commands that start no new report; it must give an empty kind.
        const QList<std::pair<int, QString>> map{
            {Cmd::NewSpot, "SPO"},        {Cmd::NewFinal, "MOT"},         {Cmd::NewReinspection, "RIN"},
            {Cmd::NewTheftOpinion, "OPI"}, {Cmd::NewInvestigation, "INV"}, {Cmd::NewMotorValuation, "MVL"},
            {Cmd::NewEngineering, "ENG"}, {Cmd::NewMiscellaneous, "MIS"}, {Cmd::NewFire, "FIR"},
            {Cmd::MachinaryValuation, "MAC"}, {Cmd::LetterPad, "LET"},     {Cmd::Open, ""}};
        for (const auto& [id, kind] : map)
            QCOMPARE(ReportKinds::kindOfNewCommand(id), kind);
    }
};

QTEST_MAIN(TestReportOpening)
#include "tst_reportopening.moc"
