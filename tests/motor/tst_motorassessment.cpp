#include "MotorFixture.h"
#include "WindowGrab.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "motor/MotorTabs.h"
#include "platform/grid/VeskGrid.h"

#include <QTabWidget>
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
        test::MotorFixture::insertReport(trn, 12, QStringLiteral("FIN"), 1, QStringLiteral("F-12/2026"), QStringLiteral("2026-03-02"));
        DbCon().execute(QStringLiteral("UPDATE PolicyMaster SET LessExcess = 1000, LessSalvage = 250.5 WHERE Transactionno = ?"), {trn});
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, AddTwingchrg) VALUES (?, 25, 800)"), {trn});
        const QStringList parts{"Front bumper", "Bonnet", "Head lamp assembly LH", "Radiator grille", "Front windshield glass",
                                "Fog lamp RH", "Wiper blade", "Door mirror LH"};
        const QStringList labour{"Bumper removing and refitting", "Bonnet denting", "Painting of bonnet", "Wheel alignment"};
        int srno = 0;
        for (const QString& part : parts)
            DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour, remark, "
                                           "EQty, Estimated, AQty, AssessedXdep, DELITM, TaxType, Tax1) VALUES (?, 1, 1, ?, ?, "
                                           "'Damaged', '1', ?, '1', ?, ?, 1, 12.5)"),
                            {trn, ++srno, part, 1000.0 * srno, 900.0 * srno, srno == 5});
        srno = 0;
        for (const QString& item : labour)
            DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, PartLabour, EQty, "
                                           "Estimated, labour, TaxType) VALUES (?, 2, 2, ?, ?, '1', ?, ?, 3)"),
                            {trn, ++srno, item, 450.0 * srno, 400.0 * srno});
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void savedFinalReportShowsItsSheet()
    {
        insertFinalReport(500);
        MotorReport* w = f.open(QStringLiteral("MOT"), 500);
        QVERIFY(w);
        AssessmentPage* page = w->assessment();
        VeskGrid* grid = page->AssessmentGrid();
        QCOMPARE(grid->rows(), 14);
        QCOMPARE(grid->textMatrix(1, Particular), QStringLiteral("Front bumper"));
        QCOMPARE(grid->textMatrix(9, Particular), QStringLiteral("Bumper removing and refitting"));
        QCOMPARE(grid->textMatrix(0, Metal), QStringLiteral("Metal 25%"));
        QCOMPARE(page->addLess().Fgaddless()->textMatrix(1, 2), QStringLiteral("1000"));
        QCOMPARE(page->addLess().Fgaddless()->textMatrix(5, 2), QStringLiteral("800"));
        QCOMPARE(page->AssFind()->count(), 12);

        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        QVERIFY(page->sheet().isTabReady());
        QCOMPARE(grid->textMatrix(13, SrNo), QStringLiteral("5"));

        f.m_area->resize(1366, 768);
        f.m_area->activeSubWindow()->showMaximized();
        test::grabWindow(*f.m_area, QStringLiteral("MotorReport-assessment-1366x768"));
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
        QCOMPARE(w->assessment()->AssessmentGrid()->rows(), 2);
        QCOMPARE(w->assessment()->AssFind()->count(), 0);
    }
};

QTEST_MAIN(TestMotorAssessment)
#include "tst_motorassessment.moc"
