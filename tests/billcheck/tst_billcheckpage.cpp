/*
 * Runs the bill-check page against a database that is set up anew for each test. init() seeds one
 * report, builds the tax and add/less grids the page reads through callbacks, and creates the
 * page. The tests then add Assessment rows, press the import button and compare the FinalBillcheck
 * rows with what the grids show. Answers to message boxes have to be queued in the script before
 * the click that asks, and the script also records the boxes shown. Grid edits reach the database
 * only through the sheet's save calls.
 */
#include "DateTyping.h"
#include "TestProgramFolder.h"
#include "assessment/AssessmentHost.h"
#include "assessment/BillCheckTaxes.h"
#include "assessment/TaxStore.h"
#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckEngine.h"
#include "billcheck/BillCheckPage.h"
#include "billcheck/BillCheckSheet.h"
#include "billcheck/BillCheckSummaryPage.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"

#include <QCheckBox>
#include <QSqlQuery>
#include <QtTest>

using namespace vesk;
using namespace vesk::BillCheckColumns;

namespace {

// The one report number all seeded rows and the host share; a row stored under another number
// would be missed by storedLines().
constexpr qint32 Report = 9;

// The recordsets are public so that init() can open them and typedDate() can read back what the
// page wrote. The save hooks do nothing, so the stored values the tests check do not come from the
// host.
class Host : public AssessmentHost
{
public:
    Recordset m_policy;
    Recordset m_page2;
    qint32 transactionno() const override { return Report; }
    qint32 model() const override { return 0; }
    // The depreciation percentage behind the expected totals: 10 % of 1,000 metal gives the 100 in
    // firstImport().
    int intDep() const override { return 10; }
    bool isNewReport() const override { return false; }
    Recordset& policyRecord() override { return m_policy; }
    Recordset& finalPage2Record() override { return m_page2; }
    void saveHeading() override {}
    void saveEstimateTotals() override {}
    void fillTotals() override {}
    void saveTaxSet() override {}
    void addLessStored(const QString&, double) override {}
};

// Inserts one assessment line for the report. The tax type follows the group, 1 for group 1 and 3
// for any other, and the rate is fixed at 12.5, which differs from the 10 set in the tax grid, so
// a test can tell which of the two rates was used.
void addAssessment(int group, int sub, int srno, const QString& name, double metal, double labour,
                   bool delitm = false, bool addendum = false, const QString& description = {})
{
    DbCon().execute(
        QStringLiteral("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, "
                       "AssessedXdep, labour, DELITM, AddedDum, DescriptionRtf, TaxType, Tax1, Tax2) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 12.5, 0)"),
        {Report, group, sub, srno, name, metal, labour, delitm, addendum, description, group == 1 ? 1 : 3});
}

int storedLines()
{
    return DbCon()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM FinalBillcheck WHERE Transactionno = ?"), {Report})
        .toInt();
}

} // namespace

// The bill-check tab on a saved report: the import from the assessment, the store of a
// line, a new item and the totals shown.
class TestBillCheckPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<MessageBoxScript> m_script;
    std::unique_ptr<Host> m_host;
    // Parent of the raw pointers below, which are not deleted one by one; they are valid only
    // between init() and cleanup().
    std::unique_ptr<QWidget> m_window;
    BillCheckTaxes* m_taxes = nullptr;
    BillCheckPage* m_page = nullptr;
    VeskGrid* m_fgtax = nullptr;
    VeskGrid* m_fgaddless = nullptr;
    // Read by the page through a callback at the time of the call, so a test may change it after
    // the page is built.
    bool m_addendum = false;

    // Finds the first item line with this text, passing over the header row 0 and the sub-group
    // headings. Returns -1 when there is none, so a caller that needs the row has to have imported
    // the line first.
    int rowOf(const QString& particular) const
    {
        VeskGrid& g = *m_page->BillCheckGrid();
        for (int row = 1; row < g.rows(); ++row)
            if (!g.isHeadingRow(row) && g.textMatrix(row, Particular) == particular)
                return row;
        return -1;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        m_script = std::make_unique<MessageBoxScript>();
        // Both rows must exist before the recordsets below are opened on them. The excess of 1,000
        // here and the 500 in FinalSheet2 together make 1,500 of the deductions shown.
        DbCon().execute(
            QStringLiteral(
                "INSERT INTO PolicyMaster (Transactionno, PolicyCode, LessExcess) VALUES (?, 1, 1000)"),
            {Report});
        DbCon().execute(
            QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, ImposedExcess) VALUES (?, 500)"),
            {Report});
        m_host = std::make_unique<Host>();
        Rssetopen(m_host->m_policy, QStringLiteral("SELECT * FROM PolicyMaster WHERE Transactionno = ?"),
                  {Report});
        Rssetopen(m_host->m_page2, QStringLiteral("SELECT * FROM FinalSheet2 WHERE Transactionno = ?"),
                  {Report});
        m_window = std::make_unique<QWidget>();
        m_taxes = new BillCheckTaxes(*m_host, m_window.get());
        m_taxes->Load_TaxMaster(TaxStore::taxKinds());
        m_fgtax = new VeskGrid(m_window.get());
        m_fgtax->setCols(6);
        m_fgtax->setRows(m_taxes->Fbctax()->rows());
        // Copies the tax table's texts from row 1 on; the labour rate is set after the loop, which
        // would otherwise overwrite it.
        for (int row = 1; row < m_fgtax->rows(); ++row)
            for (int col = 0; col < 5; ++col)
                m_fgtax->setTextMatrix(row, col, m_taxes->Fbctax()->textMatrix(row, col));
        m_fgtax->setTextMatrix(3, 2, QStringLiteral("10")); // the assessment's labour tax
        m_fgaddless = new VeskGrid(m_window.get());
        m_fgaddless->setCols(5);
        m_fgaddless->setRows(7);
        // The salvage of 300 is expected in FinalSheet2.FbcSalvage after an import; the 500 in row
        // 2 equals the imposed excess seeded above.
        m_fgaddless->setTextMatrix(4, 1, QStringLiteral("Salvage Value"));
        m_fgaddless->setTextMatrix(4, 2, QStringLiteral("300"));
        m_fgaddless->setTextMatrix(2, 2, QStringLiteral("500"));
        BillCheckSource source;
        // The callbacks hand out the live grids, so a cell changed after the page is built is seen
        // by the next import; failedImportKeepsTheBillCheck() relies on this.
        source.taxGrid = [this]() -> const VeskGrid* { return m_fgtax; };
        // With tax off the totals are plain sums: 2,000 of labour shows as 2000, not 2200.
        source.applyTax = [] { return false; };
        source.addLessGrid = [this]() -> const VeskGrid* { return m_fgaddless; };
        source.addendumShown = [this] { return m_addendum; };
        m_page = new BillCheckPage(*m_host, *m_taxes, source, m_window.get());
        m_page->Init_BillCheck();
        // Qt Test runs all test functions on one object, so a true left by addendumWithoutLines()
        // would carry over without this.
        m_addendum = false;
    }
    void cleanup()
    {
        // The window goes first because the page and the taxes were built on references to the
        // host. The folder goes last, after everything that may use its database.
        m_window.reset();
        m_host.reset();
        m_script.reset();
        m_folder.reset();
    }

    // The first import takes every line not marked deleted, the addendum's too, with the
    // description the assessment keeps, sets today's date and shows the totals.
    void firstImport()
    {
        // One line of each kind: a plain one with a description, one marked deleted, and one of
        // the addendum. Two of the three are expected in the bill check.
        addAssessment(1, 1, 1, QStringLiteral("Bumper"), 1000, 0, false, false,
                      QStringLiteral("{\\rtf1 Painted}"));
        addAssessment(1, 1, 2, QStringLiteral("Grille"), 400, 0, true);
        addAssessment(2, 7, 1, QStringLiteral("Painting"), 0, 2000, false, true);
        m_page->PushButton2_Click();
        // With no bill check stored yet there is nothing to replace, so no question is asked.
        QVERIFY(m_script->shown().isEmpty());
        QCOMPARE(storedLines(), 2);
        QCOMPARE(
            DbCon()
                .scalar(QStringLiteral("SELECT Description FROM FinalBillcheck WHERE PartLabour = 'Bumper'"))
                .toString(),
            QStringLiteral("{\\rtf1 Painted}"));
        QCOMPARE(m_page->FbcDate()->date(), QDate::currentDate());
        const int bumper = rowOf(QStringLiteral("Bumper"));
        QVERIFY(bumper > 0);
        // Bumper is the first line of its sub-group, so the row right above it is the heading.
        QVERIFY(m_page->BillCheckGrid()->isHeadingRow(bumper - 1));
        QVERIFY(!m_page->BillCheckGrid()->textMatrix(bumper, IdNo).isEmpty());
        QCOMPARE(rowOf(QStringLiteral("Grille")), -1);
        // The assessment's taxes and add/less values came along.
        QCOMPARE(m_taxes->Fbctax()->textMatrix(3, 2), QStringLiteral("10"));
        QCOMPARE(TaxStore::billcheckTax(Report, 3)->tax1, 10.0);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT FbcSalvage FROM FinalSheet2")).toInt(), 300);
        // 1,000 metal less 10 % and 2,000 labour; less 1,000 + 500 excess and 300 salvage.
        const VeskGrid& total = *m_page->summary()->fgtotal2();
        // Rows 1, 2, 3 and 5 hold parts, labour, depreciation and deductions: 1000 + 2000 - 100 -
        // 1800 = 1100, the grand total checked last.
        QCOMPARE(total.textMatrix(1, 1), QStringLiteral("1000"));
        QCOMPARE(total.textMatrix(2, 1), QStringLiteral("2000"));
        QCOMPARE(total.textMatrix(3, 1), QStringLiteral("100"));
        QCOMPARE(total.textMatrix(5, 1), QStringLiteral("1800"));
        QCOMPARE(m_page->summary()->fgFbcGt()->textMatrix(0, 1), QStringLiteral("1100"));
    }

    // A second import asks; No keeps everything, Yes builds the lines again and keeps the date.
    void reimport_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("billNo");
        QTest::newRow("no") << int(MsgResult::No) << QStringLiteral("B-17");
        QTest::newRow("yes") << int(MsgResult::Yes) << QString();
    }
    void reimport()
    {
        QFETCH(int, answer);
        QFETCH(QString, billNo);
        addAssessment(1, 1, 1, QStringLiteral("Bumper"), 1000, 0);
        m_page->PushButton2_Click();
        // A fixed date that differs from the import's own, so a date reset by the second import
        // would show.
        m_page->FbcDate()->setDate(QDate(2026, 1, 5));
        VeskGrid& g = *m_page->BillCheckGrid();
        const int row = rowOf(QStringLiteral("Bumper"));
        // The bill number exists only in the bill check, not in the assessment. It therefore
        // survives a No and is lost when a Yes builds the line again.
        g.setTextMatrix(row, BillNo, QStringLiteral("B-17"));
        m_page->sheet().Save_BillcheckRow(row);
        QCOMPARE(storedLines(), 1);
        m_script->answer(MsgResult(answer));
        m_page->PushButton2_Click();
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().title, QStringLiteral("Confirm"));
        // The count is 1 after either answer: a Yes replaces the line and does not add a second
        // one.
        QCOMPARE(storedLines(), 1);
        QCOMPARE(DbCon().scalar(QStringLiteral("SELECT Billno FROM FinalBillcheck")).toString(), billNo);
        QCOMPARE(m_page->FbcDate()->date(), QDate(2026, 1, 5));
        QVERIFY(!m_page->sheet().isBusy());
    }

    // The bill-check date typed as a person types it is the date saved (none before the
    // first import); an emptied box saves no date.
    void typedDate_data() { test::typedDateRows(QDate()); }
    void typedDate()
    {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(int, messages);
        // Simulated clicks and keys need a visible widget to act on.
        m_window->show();
        DatePicker& box = *m_page->FbcDate();
        QCOMPARE(box.text(), QString()); // a bill check not yet imported has no date
        test::typeDate(box, keys);
        m_page->Save_BillCheckTexts(m_host->m_page2);
        QCOMPARE(m_host->m_page2.value(QStringLiteral("FbcDate")).toDate(), date);
        // An invalid date must be stored as NULL; toDate() alone would not tell NULL from an
        // unreadable value.
        QCOMPARE(m_host->m_page2.value(QStringLiteral("FbcDate")).isNull(), !date.isValid());
        QCOMPARE(m_script->shown().size(), messages);
        if (messages)
            test::typeDateAgain(box, date);
        // Empties the box as a user would, with a click near its left edge, Delete, and Tab to
        // leave the field. The record changes only with the save that follows.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClick(&box, Qt::Key_Tab);
        m_page->Save_BillCheckTexts(m_host->m_page2);
        QVERIFY(m_host->m_page2.value(QStringLiteral("FbcDate")).isNull());
    }

    // An import that fails halfway leaves the stored lines, the taxes and the grids as they were.
    void failedImportKeepsTheBillCheck()
    {
        addAssessment(1, 1, 1, QStringLiteral("Bumper"), 1000, 0);
        m_page->PushButton2_Click();
        addAssessment(1, 1, 2, QStringLiteral("Grille"), 400, 0);
        // ABORT undoes only the refused INSERT, so whatever the import wrote before it has to be
        // undone by the import itself.
        DbCon().execute(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON FinalBillcheck WHEN NEW.PartLabour = 'Grille' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // The new rate must not get through: after the failure both the tax grid and the stored
        // tax still have to say 10.
        m_fgtax->setTextMatrix(3, 2, QStringLiteral("20"));
        m_script->answer(MsgResult::Yes);
        bool failed = false;
        try {
            m_page->PushButton2_Click();
        } catch (const VeskError&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(storedLines(), 1);
        QCOMPARE(m_taxes->Fbctax()->textMatrix(3, 2), QStringLiteral("10"));
        QCOMPARE(TaxStore::billcheckTax(Report, 3)->tax1, 10.0);
        QVERIFY(rowOf(QStringLiteral("Bumper")) > 0);
        QCOMPARE(rowOf(QStringLiteral("Grille")), -1);
        // The busy state has to end on the error path too, not only after a completed import.
        QVERIFY(!m_page->sheet().isBusy());
    }

    // The addendum shown without lines of its own: nothing is imported.
    void addendumWithoutLines()
    {
        addAssessment(1, 1, 1, QStringLiteral("Bumper"), 1000, 0);
        // Bumper is not an addendum line, so with the addendum shown there is nothing to take.
        m_addendum = true;
        m_page->PushButton2_Click();
        QCOMPARE(storedLines(), 0);
    }

    // A line is stored once and updated by later commits; an empty description is suppressed.
    void storeLine()
    {
        addAssessment(1, 1, 1, QStringLiteral("Bumper"), 1000, 0);
        m_page->PushButton2_Click();
        VeskGrid& g = *m_page->BillCheckGrid();
        const int row = rowOf(QStringLiteral("Bumper"));
        // Changes the grid only; the row is stored by Save_BillcheckRow(), which updates the
        // imported line, so the count stays 1.
        g.setTextMatrix(row, Metal, QStringLiteral("900"));
        g.setTextMatrix(row, Glass, QString());
        m_page->sheet().Save_BillcheckRow(row);
        m_page->sheet().Save_BillcheckRow(row - 1); // the heading stores nothing
        QCOMPARE(storedLines(), 1);
        QSqlQuery q =
            DbCon().query(QStringLiteral("SELECT AssessedXdep, NilDep, Supressdesc FROM FinalBillcheck"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 900.0);
        QCOMPARE(q.value(1).toDouble(), 0.0);
        // Bumper was added without a description, hence the flag.
        QCOMPARE(q.value(2).toInt(), 1);
    }

    // A new labour item: its serial follows the stored ones, it takes the bill check's
    // labour tax and is shown as one line under its sub-group.
    void addItem()
    {
        addAssessment(2, 7, 4, QStringLiteral("Painting"), 0, 2000);
        m_page->PushButton2_Click();
        VeskGrid& entry = *m_page->AddNewGrid();
        // Group and sub-group are filled in before the serial is requested. The stored line of
        // group 2, sub-group 7 has serial 4, so the new one gets 5.
        entry.setTextMatrix(1, SubGroup, QStringLiteral("7"));
        entry.setTextMatrix(1, Group, QStringLiteral("2"));
        entry.setTextMatrix(1, SubGroupCode, QStringLiteral("7"));
        // Deliberately not the labour type: the stored line is expected to have type 3 all the
        // same.
        entry.setTextMatrix(1, TaxType, QStringLiteral("1"));
        m_page->sheet().Next_FbcItemSrno();
        QCOMPARE(entry.textMatrix(1, Srno), QStringLiteral("5"));
        entry.setTextMatrix(1, Particular, QStringLiteral("Polish"));
        // Each 0.4 would round to 0, yet together they make 0.8, which counts as an amount.
        entry.setTextMatrix(1, Labour, QStringLiteral("0.4"));
        entry.setTextMatrix(1, Glass, QStringLiteral("0.4"));
        m_page->sheet().Cmdadd_Click();
        QVERIFY(m_script->shown().isEmpty());
        QCOMPARE(storedLines(), 2);
        const int row = rowOf(QStringLiteral("Polish"));
        QVERIFY(row > 0);
        QCOMPARE(m_page->BillCheckGrid()->textMatrix(row, Srno), QStringLiteral("5"));
        QVERIFY(!m_page->BillCheckGrid()->isHeadingRow(row - 1)); // in the run of its sub-group
        // "Apply tax" is off: the labour group's type with the bill check's rate of it.
        QSqlQuery q = DbCon().query(
            QStringLiteral("SELECT TaxType, Tax1 FROM FinalBillcheck WHERE PartLabour = 'Polish'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        QCOMPARE(q.value(1).toDouble(), 10.0);
        // A successful add clears the entry row, which is why the next click finds nothing typed.
        QCOMPARE(entry.textMatrix(1, Particular), QString());
        // Nothing typed: the message, nothing stored.
        m_page->sheet().Cmdadd_Click();
        QCOMPARE(m_script->shown().size(), 1);
        QCOMPARE(m_script->shown().first().text, QStringLiteral("Please Enter Assess value "));
        QCOMPARE(storedLines(), 2);
    }

    // Delete asks by the line's group; the last line of a sub-group takes its heading along.
    void deleteLine()
    {
        addAssessment(1, 1, 1, QStringLiteral("Bumper"), 1000, 0);
        addAssessment(2, 7, 1, QStringLiteral("Painting"), 0, 2000);
        m_page->PushButton2_Click();
        m_script->answer(MsgResult::No);
        m_page->sheet().Delete_BillcheckRow(rowOf(QStringLiteral("Painting")));
        QCOMPARE(storedLines(), 2);
        // Painting is in group 2, so the question says Labour; the No before it left both lines
        // stored.
        QCOMPARE(m_script->shown().last().text,
                 QStringLiteral("Are you sure do you want to delete this Labour ?"));
        m_script->answer(MsgResult::Yes);
        m_page->sheet().Delete_BillcheckRow(rowOf(QStringLiteral("Painting")));
        QCOMPARE(storedLines(), 1);
        // The header row, the heading of Bumper's sub-group and Bumper itself; a Painting heading
        // left behind would make it 4.
        QCOMPARE(m_page->BillCheckGrid()->rows(), 3);
    }
};

// The tests create widgets and send them events, which needs the QApplication this macro sets up.
QTEST_MAIN(TestBillCheckPage)
#include "tst_billcheckpage.moc"
