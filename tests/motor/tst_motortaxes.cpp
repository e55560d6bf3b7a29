/*
 * Opens motor reports in their window and checks where tax sets, rates and add/less values end up,
 * on the screen and in the database. The tests cover four ways in: a new report's first save, a
 * report with stored sets, Apply tax on lines without a type, and a single row taking its tax. The
 * assessment set lives in AssTaxTran, the bill check set in FBCTaxTrn, and some rates are copied
 * to FinalSheet2. The helpers stored and count read the tables directly, so a value is checked
 * apart from what the window shows.
 */
#include "MotorFixture.h"
#include "WindowGrab.h"
#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "assessment/AssessmentTaxes.h"
#include "assessment/BillCheckTaxes.h"
#include "common/Dialog.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "platform/grid/VeskGrid.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QtTest>

using namespace vesk;
using namespace vesk::AssessmentCol;

namespace {

// The names are pasted into the SQL, as identifiers cannot be bound, while the report number is.
// An aggregate may stand in for the field, which is how count() uses it.
QVariant stored(const QString& table, const QString& field, qint32 transactionno)
{
    // Table and field names from the fixed lists of the tests.
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ?").arg(field, table), {transactionno});
}

int count(const QString& table, qint32 transactionno)
{
    return stored(table, QStringLiteral("COUNT(*)"), transactionno).toInt();
}

} // namespace

// The taxes of a motor final report in its window: the first save stores both sets, the
// add/less values and the FinalSheet2 fields; a saved report loads its own sets.
class TestMotorTaxes : public QObject
{
    Q_OBJECT

    test::MotorFixture f;
    test::ConfirmAnswer m_confirm;

    // A saved final report with its own tax sets, "Apply tax" ticked.
    static void insertFinalReport(qint32 trn)
    {
        test::MotorFixture::insertReport(trn, 12, QStringLiteral("FIN"), 1, QStringLiteral("F-12/2026"),
                                         QStringLiteral("2026-03-02"));
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, Addtax) VALUES (?, 0, 1)"), {trn});
        // The two sets get different rates for the same type, so that a mix-up shows: type 2 has 6
        // in the assessment set and 4 in the bill check set.
        for (int type = 1; type <= 5; ++type) {
            DbCon().execute(QStringLiteral("INSERT INTO AssTaxTran (Transactionno, TaxType, TaxGroup, TaxDescription, tax1, "
                                           "tax2) VALUES (?, ?, 'Own', ?, ?, 0)"),
                            {trn, type, QStringLiteral("Own tax %1").arg(type), type * 3.0});
            DbCon().execute(QStringLiteral("INSERT INTO FBCTaxTrn (Transactionno, TaxType, TaxDescription, tax1, tax2) "
                                           "VALUES (?, ?, ?, ?, 0)"),
                            {trn, type, QStringLiteral("Bill tax %1").arg(type), type * 2.0});
        }
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void firstSaveStoresTaxesAndAddLess()
    {
        MotorReport* w = f.open(QStringLiteral("MOT"));
        QVERIFY(w);
        w->fg()->setKey(QStringLiteral("Companycode"), QStringLiteral("3"));
        w->fg()->setKey(QStringLiteral("Branchautocode"), QStringLiteral("7"));
        VeskGrid* addLess = w->assessment()->addLess().Fgaddless();
        // Rows 1, 2 and 5 end up in LessExcess, ImposedExcess and AddTwingchrg. The comma in
        // "1,500" must be read as a thousands separator, giving 1500 and not 1.
        addLess->setTextMatrix(1, 2, QStringLiteral("1,500"));
        addLess->setTextMatrix(2, 2, QStringLiteral("200"));
        addLess->setTextMatrix(5, 2, QStringLiteral("350.5"));
        w->assessment()->Addtax()->click();
        // Ticking the box on a new report stores no set; that waits for the first save.
        QCOMPARE(count(QStringLiteral("AssTaxTran"), w->m_transactionno), 0);

        w->Save_data();

        // Read after the save, when the window has stopped being a new report.
        const qint32 trn = w->m_transactionno;
        QVERIFY(!w->isNewReport());
        QCOMPARE(count(QStringLiteral("AssTaxTran"), trn), 5);
        QCOMPARE(count(QStringLiteral("FBCTaxTrn"), trn), 5);
        // The rates of the set are copied into separate fields: 12.5 to Vat, 12.36 to both labour
        // fields and 4 to both painting fields.
        QCOMPARE(stored("FinalSheet2", "Vat", trn).toDouble(), 12.5);
        QCOMPARE(stored("FinalSheet2", "AddStonlabor", trn).toDouble(), 12.36);
        QCOMPARE(stored("FinalSheet2", "VATonpainting", trn).toDouble(), 4.0);
        QCOMPARE(stored("FinalSheet2", "ServiceTaxLab", trn).toDouble(), 12.36);
        QCOMPARE(stored("FinalSheet2", "AddsVtax", trn).toDouble(), 4.0);
        QCOMPARE(stored("FinalSheet2", "Addtax", trn).toInt(), 1);
        QCOMPARE(stored("PolicyMaster", "LessExcess", trn).toDouble(), 1500.0);
        QCOMPARE(stored("FinalSheet2", "ImposedExcess", trn).toInt(), 200);
        QCOMPARE(stored("FinalSheet2", "AddTwingchrg", trn).toDouble(), 350.5);
        // The sheet's list now offers the report's own set.
        QVERIFY(!w->assessment()->AssessmentGrid()->colComboList(TaxType).isEmpty());

        // A later save rewrites the box and leaves the sets alone.
        w->assessment()->Addtax()->click();
        w->Save_data();
        // Still five rows in each table; a save that inserted the sets again would leave ten.
        QCOMPARE(count(QStringLiteral("AssTaxTran"), trn), 5);
        QCOMPARE(count(QStringLiteral("FBCTaxTrn"), trn), 5);
        QCOMPARE(stored("FinalSheet2", "Addtax", trn).toInt(), 0);
    }

    void savedReportLoadsItsSets()
    {
        insertFinalReport(600);
        MotorReport* w = f.open(QStringLiteral("MOT"), 600);
        QVERIFY(w);
        VeskGrid* fgtax = w->assessment()->Fgtax();
        QCOMPARE(fgtax->textMatrix(2, 1), QStringLiteral("Own tax 2"));
        // Rate of type 2 in the inserted set: 2 * 3.0 = 6. The group, description and rate stand
        // in columns 0, 1 and 2.
        QCOMPARE(fgtax->textMatrix(2, 2), QStringLiteral("6"));
        QCOMPARE(fgtax->textMatrix(2, 0), QStringLiteral("Own"));
        QVERIFY(w->assessment()->Addtax()->isChecked());
        // The ticked box also brings the sheet's tax type column into view.
        QVERIFY(!w->assessment()->AssessmentGrid()->colHidden(TaxType));
        VeskGrid* fbctax = w->billCheckTaxes()->Fbctax();
        QCOMPARE(fbctax->textMatrix(4, 1), QStringLiteral("Bill tax 4"));
        // Its caption is the type's in the report's assessment set.
        QCOMPARE(fbctax->textMatrix(4, 0), QStringLiteral("Own"));
        QVERIFY(!fbctax->textMatrix(4, 5).isEmpty());
        // The bill check has a box of its own, which does not follow the Addtax stored for the
        // assessment.
        QVERIFY(!w->billCheckTaxes()->AddtaxFbc()->isChecked());
        QVERIFY(w->assessment()->AssessmentGrid()->colComboList(TaxType).contains(QStringLiteral("Own tax 5")));

        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        f.m_area->resize(1366, 768);
        f.m_area->activeSubWindow()->showMaximized();
        test::grabWindow(*f.m_area, QStringLiteral("MotorReport-addlesstax-1366x768"));
    }

    // Lines stored without a tax type (a final report made before its sets were stored): Apply
    // tax gives each its group's type and the rates of the report's set.
    void applyTaxReachesUntypedLines()
    {
        test::MotorFixture::insertReport(602, 14, QStringLiteral("FIN"), 1);
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep) VALUES (602, 0)"));
        // Both forms of a missing type occur, 0 and NULL. The first two lines belong to group 1
        // and the third to group 2, so they must receive different types.
        DbCon().execute(QStringLiteral("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, "
                                       "AssessedXdep, labour, TaxType, DELITM) VALUES (602, 1, 1, 1, 'Bonnet', 2000, 0, 0, 0), "
                                       "(602, 1, 1, 2, 'Grille', 1000, 0, NULL, 0), (602, 2, 6, 1, 'Refitting', 0, 500, 0, 0)"));
        MotorReport* w = f.open(QStringLiteral("MOT"), 602);
        QVERIFY(w);
        w->C1Tab1()->setCurrentIndex(MotorTabs::Assessment);
        w->assessment()->Addtax()->click();
        // Joins type and rates in SQL. A NULL in any of the three makes the whole result NULL, so
        // an unfilled rate fails the comparison too.
        const auto typed = [](const QString& particular) {
            return DbCon()
                .scalar(QStringLiteral("SELECT TaxType || '/' || Tax1 || '/' || Tax2 FROM Assessment WHERE Transactionno = 602 "
                                       "AND PartLabour = ?"),
                        {particular})
                .toString();
        };
        QCOMPARE(typed(QStringLiteral("Bonnet")), QStringLiteral("1/12.5/2.0"));
        QCOMPARE(typed(QStringLiteral("Grille")), QStringLiteral("1/12.5/2.0"));
        // 12.36 that has passed through single precision reads back as 12.3599996566772, whereas
        // 12.5 is exact in binary and unchanged.
        QCOMPARE(typed(QStringLiteral("Refitting")), QStringLiteral("3/12.3599996566772/0.0"));
        // No Save_data was called: the click alone stores the set the report lacked, along with
        // the lines.
        QCOMPARE(count(QStringLiteral("AssTaxTran"), 602), 5);
        VeskGrid* grid = w->assessment()->AssessmentGrid();
        for (int row = 1; row <= 3; ++row)
            QVERIFY2(grid->textMatrix(row, TaxType).toInt() > 0, qPrintable(QString::number(row)));
    }

    // A saved report without a set gets one when a row takes its sub-group.
    void rowOfSavedReportWithoutSetStoresIt()
    {
        test::MotorFixture::insertReport(601, 13, QStringLiteral("FIN"), 1);
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep) VALUES (601, 0)"));
        MotorReport* w = f.open(QStringLiteral("MOT"), 601);
        QVERIFY(w);
        // Opening the report must not store a set by itself, otherwise the count after Set_RowTax
        // would prove nothing.
        QCOMPARE(count(QStringLiteral("AssTaxTran"), 601), 0);
        VeskGrid* grid = w->assessment()->AssessmentGrid();
        grid->setTextMatrix(1, Under, QStringLiteral("1"));
        // Called directly after the cell is set, since setTextMatrix alone does not stand for a
        // finished edit.
        w->assessment()->sheet().Set_RowTax(1);
        QCOMPARE(count(QStringLiteral("AssTaxTran"), 601), 5);
        QCOMPARE(grid->textMatrix(1, Tax1), QStringLiteral("12.5"));
        QCOMPARE(stored("FinalSheet2", "Vat", 601).toDouble(), 12.5);
    }
};

QTEST_MAIN(TestMotorTaxes)
#include "tst_motortaxes.moc"
