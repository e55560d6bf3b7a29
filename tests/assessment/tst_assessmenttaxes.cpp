#include "AssessmentFixture.h"
#include "TypedNumbers.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentTaxes.h"
#include "assessment/BillCheckTaxes.h"
#include "assessment/RowTax.h"
#include "assessment/TaxStore.h"
#include "platform/grid/GridList.h"
#include "platform/grid/KeyCodes.h"

#include <QCheckBox>
#include <QTableView>
#include <QtTest>

using namespace vesk;
using namespace vesk::AssessmentCol;

namespace {

QVariant storedTax(const QString& table, int type, const QString& field)
{
    // Table and field names from the fixed lists of the tests.
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Transactionno = ? AND TaxType = ?").arg(field, table),
                          {test::AssessmentFixture::Report, type});
}

QVariant page2(const QString& field)
{
    return DbCon().scalar(QStringLiteral("SELECT %1 FROM FinalSheet2 WHERE Transactionno = ?").arg(field),
                          {test::AssessmentFixture::Report});
}

// A stored line of a tax type with rates of its own.
qint64 addTaxedLine(int group, int type, double tax1, const QString& description = QStringLiteral("old"))
{
    const qint64 key = test::AssessmentFixture::addLine(group, group, 1, QStringLiteral("Line"));
    DbCon().execute(QStringLiteral("UPDATE Assessment SET TaxType = ?, Tax1 = ?, Tax2 = 0, TaxDescription = ? "
                                   "WHERE Auttran = ?"),
                    {type, tax1, description, key});
    return key;
}

} // namespace

// The report's two tax sets: the shipped kinds, the stores, the rates pushed into the rows
// of the sheet and into the stored lines, the per-row list and the refusal on a new report.
class TestAssessmentTaxes : public QObject
{
    Q_OBJECT

    test::AssessmentFixture f;
    AssessmentTaxes* m_taxes = nullptr;
    BillCheckTaxes* m_fbc = nullptr;
    VeskGrid* m_billCheck = nullptr;

    VeskGrid& sheet() { return *f.m_grid; }
    VeskGrid& fgtax() { return *m_taxes->Fgtax(); }

    // Sheet rows 1 .. n, one per type, each with the rate 1 and its type's text.
    void sheetRows(const QList<int>& types)
    {
        sheet().setRows(int(types.size()) + 1);
        for (int i = 0; i < types.size(); ++i) {
            sheet().setTextMatrix(i + 1, TaxType, QString::number(types.at(i)));
            sheet().setTextMatrix(i + 1, Tax1, QStringLiteral("1"));
        }
    }

    // Edits a cell of a grid through its editor.
    static void edit(VeskGrid& grid, int row, int col, const QString& text)
    {
        grid.setCurrentCell(row, col);
        grid.editCell();
        QVERIFY(grid.isEditing());
        grid.setEditText(text);
        grid.finishEditing();
        QCoreApplication::processEvents();
    }

    static QLineEdit* openEditor(VeskGrid& grid, int row, int col)
    {
        grid.setCurrentCell(row, col);
        grid.editCell();
        for (auto* line : grid.view()->viewport()->findChildren<QLineEdit*>())
            if (line->isVisible())
                return line;
        return nullptr;
    }

private Q_SLOTS:
    void init()
    {
        f.setUp();
        DbCon().execute(QStringLiteral("DELETE FROM AssTaxTran"));
        m_taxes = new AssessmentTaxes(f.m_host, *f.m_sheet, f.m_window.get());
        m_taxes->setGeometry(0, 500, 600, 100);
        m_fbc = new BillCheckTaxes(f.m_host, f.m_window.get());
        m_fbc->hide();
        m_billCheck = new VeskGrid(f.m_window.get());
        m_billCheck->setCols(21);
        m_billCheck->setRows(4);
        m_billCheck->hide();
        m_fbc->attachBillcheckGrids(m_billCheck, nullptr);
        const QList<TaxRow> kinds = TaxStore::taxKinds();
        m_taxes->Load_TaxMaster(kinds);
        m_fbc->Load_TaxMaster(kinds);
        f.m_window->show();
    }
    void cleanup() { f.tearDown(); }

    // The shipped kinds by position in ascending type: parts, labour and painting taxes.
    void seedRowsByPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("tax1");
        QTest::addColumn<double>("tax2");
        QTest::newRow("parts") << 1 << 12.5 << 2.0;
        QTest::newRow("labour") << 3 << 12.36 << 0.0;
        QTest::newRow("painting") << 4 << 4.0 << 0.0;
    }
    void seedRowsByPosition()
    {
        QFETCH(int, position);
        QFETCH(double, tax1);
        QFETCH(double, tax2);
        const QList<TaxRow> kinds = TaxStore::taxKinds();
        QVERIFY(kinds.size() >= 5);
        for (int i = 1; i < kinds.size(); ++i)
            QVERIFY(kinds.at(i - 1).taxType < kinds.at(i).taxType);
        QCOMPARE(kinds.at(position - 1).tax1, tax1);
        QCOMPARE(kinds.at(position - 1).tax2, tax2);
        // Both grids start with the same defaults.
        QCOMPARE(fgtax().textMatrix(position, TaxGrid::Tax1Col), m_fbc->Fbctax()->textMatrix(position, TaxGrid::Tax1Col));
        QCOMPARE(fgtax().textMatrix(position, TaxGrid::GroupCol), kinds.at(position - 1).group);
    }

    // Storing a set copies every row and the FinalSheet2 fields by position; storing it
    // again rewrites the same rows.
    void setsAndFieldsStored()
    {
        for (int pass = 0; pass < 2; ++pass) {
            m_taxes->Save_AssTax();
            m_fbc->Store_FbcTax();
        }
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM AssTaxTran").toInt(), 5);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM FBCTaxTrn").toInt(), 5);
        QCOMPARE(storedTax("AssTaxTran", 1, "TaxGroup").toString(), QStringLiteral("Parts"));
        QCOMPARE(storedTax("AssTaxTran", 1, "tax2").toDouble(), 2.0);
        QCOMPARE(storedTax("FBCTaxTrn", 3, "tax1").toDouble(), 12.36);
        QCOMPARE(page2("Vat").toDouble(), 12.5);
        QCOMPARE(page2("VatText").toString(), fgtax().textMatrix(1, TaxGrid::HeadingCol));
        QCOMPARE(page2("AddStonlabor").toDouble(), 12.36);
        QCOMPARE(page2("WCTTAX").toDouble(), 0.0);
        QCOMPARE(page2("OtherTaxText").toString(), fgtax().textMatrix(3, TaxGrid::HeadingCol));
        QCOMPARE(page2("VATonpainting").toDouble(), 4.0);
        QCOMPARE(page2("ServiceTaxLab").toDouble(), 12.36);
        QCOMPARE(page2("AddsVtax").toDouble(), 4.0);
        // Each bill-check row holds the id of its stored row.
        QCOMPARE(m_fbc->Fbctax()->textMatrix(3, TaxGrid::LastCol),
                 storedTax("FBCTaxTrn", 3, "idno").toString());
    }

    // An edited rate reaches the sheet rows of its type, the stored set and the stored
    // lines of that type, then the totals; other types keep theirs.
    void rateEditReachesRowsOfItsType_data()
    {
        QTest::addColumn<int>("taxRow");
        QTest::addColumn<int>("col");
        QTest::newRow("parts tax") << 1 << int(TaxGrid::Tax1Col);
        QTest::newRow("labour second rate") << 3 << int(TaxGrid::Tax2Col);
    }
    void rateEditReachesRowsOfItsType()
    {
        QFETCH(int, taxRow);
        QFETCH(int, col);
        m_taxes->Save_AssTax();
        const int type = taxRow;
        const int other = taxRow == 1 ? 3 : 1;
        sheetRows({type, other, type});
        const qint64 mine = addTaxedLine(1, type, 1);
        const qint64 theirs = addTaxedLine(1, other, 1);
        f.m_host.m_calls.clear();

        edit(fgtax(), taxRow, col, QStringLiteral("15"));

        const int sheetCol = col == TaxGrid::Tax1Col ? int(Tax1) : int(Tax2);
        const QString field = col == TaxGrid::Tax1Col ? QStringLiteral("Tax1") : QStringLiteral("Tax2");
        QCOMPARE(sheet().textMatrix(1, sheetCol), QStringLiteral("15"));
        QCOMPARE(sheet().textMatrix(3, sheetCol), QStringLiteral("15"));
        QCOMPARE(sheet().textMatrix(2, Tax1), QStringLiteral("1"));
        QCOMPARE(storedTax("AssTaxTran", type, col == TaxGrid::Tax1Col ? "tax1" : "tax2").toDouble(), 15.0);
        QCOMPARE(f.stored(mine, field).toDouble(), 15.0);
        QCOMPARE(f.stored(mine, "TaxDescription").toString(), fgtax().textMatrix(taxRow, TaxGrid::HeadingCol));
        QCOMPARE(f.stored(theirs, "Tax1").toDouble(), 1.0);
        QCOMPARE(f.m_host.m_calls, QStringList{"totals"});
    }

    // Mended: a rate typed into either tax set is one number or it is refused, naming the
    // column, and the rate stays as it was, in the cell and stored.
    void typedRateChecked_data()
    {
        QTest::addColumn<bool>("billCheck");
        QTest::addColumn<int>("col");
        QTest::newRow("assessment tax %") << false << int(TaxGrid::Tax1Col);
        QTest::newRow("bill check tax2") << true << int(TaxGrid::Tax2Col);
    }
    void typedRateChecked()
    {
        QFETCH(bool, billCheck);
        QFETCH(int, col);
        m_taxes->Save_AssTax();
        m_fbc->Save_FbcTax();
        VeskGrid& grid = billCheck ? *m_fbc->Fbctax() : fgtax();
        if (billCheck)
            m_fbc->show();
        const QString before = grid.textMatrix(1, col);
        QLineEdit* editor = openEditor(grid, 1, col);
        QVERIFY(editor);
        editor->clear();
        f.m_script->clear();
        QTest::keyClicks(editor, QStringLiteral("1.2.5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid.isEditing());
        QCOMPARE(test::messagesSaid(*f.m_script),
                 QStringList{QStringLiteral("\"%1\" cannot hold \"1.2.5\": it is not a number.").arg(grid.textMatrix(0, col))});
        QCOMPARE(grid.textMatrix(1, col), before);
        QCOMPARE(storedTax(billCheck ? "FBCTaxTrn" : "AssTaxTran", 1, col == TaxGrid::Tax1Col ? "tax1" : "tax2").toDouble(),
                 before.toDouble());
    }

    // "Apply tax" pushes every tax row, the last included, into the rows of its own type,
    // whichever tax row is current, and stores the box; unticking changes no rate.
    void applyTaxPushesEveryRow()
    {
        m_taxes->Save_AssTax();
        sheetRows({5, 1, 2, 3, 5});
        QList<qint64> lines;
        for (int type = 1; type <= 5; ++type)
            lines << addTaxedLine(type == 1 ? 1 : 2, type, 99);
        for (int row = 1; row <= 5; ++row)
            fgtax().setTextMatrix(row, TaxGrid::Tax1Col, QString::number(row * 10));
        fgtax().setCurrentCell(2, TaxGrid::Tax1Col);
        QVERIFY(sheet().colHidden(TaxType));

        m_taxes->Addtax()->click();

        QVERIFY(!sheet().colHidden(TaxType));
        QCOMPARE(sheet().textMatrix(1, Tax1), QStringLiteral("50"));
        QCOMPARE(sheet().textMatrix(2, Tax1), QStringLiteral("10"));
        QCOMPARE(sheet().textMatrix(4, Tax1), QStringLiteral("30"));
        QCOMPARE(sheet().textMatrix(5, Tax1), QStringLiteral("50"));
        for (int type = 1; type <= 5; ++type)
            QCOMPARE(f.stored(lines.at(type - 1), "Tax1").toDouble(), type * 10.0);
        QCOMPARE(page2("Addtax").toInt(), 1);
        QVERIFY(f.m_host.m_calls.contains("totals"));

        fgtax().setTextMatrix(1, TaxGrid::Tax1Col, QStringLiteral("77"));
        m_taxes->Addtax()->click();
        QVERIFY(sheet().colHidden(TaxType));
        QCOMPARE(sheet().textMatrix(2, Tax1), QStringLiteral("10"));
        QCOMPARE(f.stored(lines.at(0), "Tax1").toDouble(), 10.0);
        QCOMPARE(page2("Addtax").toInt(), 0);
    }

    // On a report never saved the box only shows or hides the type column.
    void applyTaxOnNewReportOnlyShowsTheColumn()
    {
        f.m_host.m_new = true;
        sheetRows({1});
        m_taxes->Addtax()->click();
        QVERIFY(!sheet().colHidden(TaxType));
        QCOMPARE(sheet().textMatrix(1, Tax1), QStringLiteral("1"));
        QCOMPARE(page2("Addtax").toInt(), 0);
        QVERIFY(f.m_host.m_calls.isEmpty());
    }

    // The per-row list offers every stored type but 4; the cell shows the description and
    // holds the type; a report without a set has an empty list.
    void rowListLeavesOutType4()
    {
        m_taxes->Set_AssTaxList();
        QVERIFY(sheet().colComboList(TaxType).isEmpty());
        m_taxes->Save_AssTax();
        const GridList list = GridList::parse(sheet().colComboList(TaxType));
        QStringList keys;
        for (int i = 0; i < list.count(); ++i)
            keys << list.entry(i).key;
        QCOMPARE(keys, (QStringList{"1", "2", "3", "5"}));
        QVERIFY(list.dropDownText(0).contains(QStringLiteral("12.5")));
        sheet().setTextMatrix(1, TaxType, QStringLiteral("3"));
        QCOMPARE(sheet().displayText(1, TaxType), fgtax().textMatrix(3, TaxGrid::HeadingCol));
    }

    // A report never saved refuses an edit of its tax grid and stores nothing.
    void newReportRefusesTaxEdits()
    {
        f.m_host.m_new = true;
        fgtax().setCurrentCell(1, TaxGrid::Tax1Col);
        fgtax().editCell();
        QVERIFY(!fgtax().isEditing());
        QCOMPARE(f.m_script->shown().size(), 1);
        QCOMPARE(f.m_script->shown().first().text, QStringLiteral("Please Save First Page then Modify tax "));
        QCOMPARE(f.m_script->shown().first().title, QStringLiteral("Vesk "));
        QCOMPARE(f.m_script->shown().first().icon, MsgIcon::Information);
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM AssTaxTran").toInt(), 0);
    }

    // A stored bill-check set reopens with its ids and the group captions it showed; storing
    // it again rewrites its rows.
    void billcheckSetReopens()
    {
        m_fbc->Store_FbcTax();
        BillCheckTaxes reopened(f.m_host);
        reopened.Load_FbcTax();
        QCOMPARE(reopened.Fbctax()->rows(), 6);
        for (int row = 1; row <= 5; ++row) {
            QVERIFY(!m_fbc->Fbctax()->textMatrix(row, TaxGrid::GroupCol).isEmpty());
            QCOMPARE(reopened.Fbctax()->textMatrix(row, TaxGrid::GroupCol), m_fbc->Fbctax()->textMatrix(row, TaxGrid::GroupCol));
            QCOMPARE(reopened.Fbctax()->textMatrix(row, TaxGrid::LastCol), m_fbc->Fbctax()->textMatrix(row, TaxGrid::LastCol));
        }
        QCOMPARE(reopened.Fbctax()->textMatrix(4, TaxGrid::HeadingCol), m_fbc->Fbctax()->textMatrix(4, TaxGrid::HeadingCol));
        reopened.Store_FbcTax();
        QCOMPARE(DbCon().scalar("SELECT COUNT(*) FROM FBCTaxTrn").toInt(), 5);
    }

    // A description with an apostrophe is stored as typed in the sets and the lines.
    void apostropheStoredUnchanged()
    {
        const QString text = QStringLiteral("Owner's share tax");
        const qint64 line = addTaxedLine(1, 1, 1);
        DbCon().execute(QStringLiteral("INSERT INTO FinalBillcheck (Transactionno, TaxType, TaxDescription) "
                                       "VALUES (?, 1, 'old')"),
                        {test::AssessmentFixture::Report});
        fgtax().setTextMatrix(1, TaxGrid::HeadingCol, text);
        m_fbc->Fbctax()->setTextMatrix(1, TaxGrid::HeadingCol, text);
        m_taxes->Save_AssTax();
        m_taxes->Update_AssessmentTax(1);
        m_fbc->Store_FbcTax();
        m_fbc->Update_BillcheckTax(1);
        QCOMPARE(storedTax("AssTaxTran", 1, "TaxDescription").toString(), text);
        QCOMPARE(storedTax("FBCTaxTrn", 1, "TaxDescription").toString(), text);
        QCOMPARE(storedTax("FinalBillcheck", 1, "TaxDescription").toString(), text);
        QCOMPARE(f.stored(line, "TaxDescription").toString(), text);
        QCOMPARE(page2("VatText").toString(), text);
    }

    // The commit of a row's type cell: a row without a type takes 1 in group 1, 2 in any
    // other; the rates come from the report's set.
    void rowTaxFromItsType_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("taxRow");
        QTest::newRow("part row without type") << "1" << "" << "1" << 1;
        QTest::newRow("labour row without type") << "2" << "" << "2" << 2;
        QTest::newRow("chosen type") << "1" << "5" << "5" << 5;
    }
    void rowTaxFromItsType()
    {
        QFETCH(QString, group);
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(int, taxRow);
        m_taxes->Save_AssTax();
        sheet().setTextMatrix(1, Groupcode, group);
        sheet().setTextMatrix(1, TaxType, typed);
        RowTax::Set_AssRowTax(sheet(), 1, test::AssessmentFixture::Report);
        QCOMPARE(sheet().textMatrix(1, TaxType), type);
        QCOMPARE(sheet().textMatrix(1, Tax1), fgtax().textMatrix(taxRow, TaxGrid::Tax1Col));
        QCOMPARE(sheet().textMatrix(1, TaxDescription), fgtax().textMatrix(taxRow, TaxGrid::HeadingCol));
    }

    // A bill-check row takes its rates by its type taken to the nearest whole number.
    void billcheckRowTaxRoundsItsType()
    {
        m_fbc->Store_FbcTax();
        m_billCheck->setTextMatrix(1, 13, QStringLiteral("2.5"));
        m_fbc->Set_FbcRowTax(1);
        QCOMPARE(m_billCheck->textMatrix(1, 18), m_fbc->Fbctax()->textMatrix(2, TaxGrid::Tax1Col));
        QCOMPARE(m_billCheck->textMatrix(1, 20), m_fbc->Fbctax()->textMatrix(2, TaxGrid::HeadingCol));
    }

    // A bill-check rate edit reaches the grid rows of its type by their exact text and the
    // stored lines by number; on a report never saved it stores nothing.
    void billcheckRateEdit_data()
    {
        QTest::addColumn<bool>("newReport");
        QTest::newRow("saved report") << false;
        QTest::newRow("new report") << true;
    }
    void billcheckRateEdit()
    {
        QFETCH(bool, newReport);
        m_fbc->Store_FbcTax();
        DbCon().execute(QStringLiteral("INSERT INTO FinalBillcheck (Transactionno, TaxType, Tax1) VALUES (?, 3, 1)"),
                        {test::AssessmentFixture::Report});
        m_billCheck->setTextMatrix(1, 13, QStringLiteral("3"));
        m_billCheck->setTextMatrix(2, 13, QStringLiteral("3.0"));
        f.m_host.m_new = newReport;
        m_fbc->show();
        edit(*m_fbc->Fbctax(), 3, TaxGrid::Tax1Col, QStringLiteral("18"));
        QCOMPARE(m_billCheck->textMatrix(1, 18), QStringLiteral("18"));
        QVERIFY(m_billCheck->textMatrix(2, 18).isEmpty());
        QCOMPARE(storedTax("FinalBillcheck", 3, "Tax1").toDouble(), newReport ? 1.0 : 18.0);
        QCOMPARE(storedTax("FBCTaxTrn", 3, "tax1").toDouble(), newReport ? 12.36 : 18.0);
    }

    // Every cell of the sheet takes every key typed; an amount is checked whole when its edit
    // ends.
    void cellsTakeEveryKey_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("estimate") << int(Estimate) << "1,5a00"
                                  << "1,5a00";
        QTest::newRow("negative metal") << int(Metal) << "-12.5x"
                                        << "-12.5x";
        QTest::newRow("particular") << int(Particular) << "Bumper 2" << "Bumper 2";
    }
    void cellsTakeEveryKey()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QLineEdit* editor = openEditor(sheet(), 1, col);
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, typed);
        QCOMPARE(editor->text(), text);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(editor->text(), text.chopped(1));
        sheet().cancelEditing();
    }

    // A stored negative class amount is shown, so the row's next save keeps it.
    void negativeAmountKept()
    {
        const qint64 key = f.addLine(1, 1, 1, QStringLiteral("Bumper"));
        DbCon().execute(QStringLiteral("UPDATE Assessment SET AssessedXdep = -250, NilDep = 0 WHERE Auttran = ?"), {key});
        f.m_sheet->Load_AssessmentGrid();
        QCOMPARE(sheet().textMatrix(1, Metal), QStringLiteral("-250"));
        QVERIFY(sheet().textMatrix(1, Glass).isEmpty());
        QVERIFY(f.m_sheet->Save_AssessmentRow(1));
        QCOMPARE(f.stored(key, "AssessedXdep").toDouble(), -250.0);
    }
};

QTEST_MAIN(TestAssessmentTaxes)
#include "tst_assessmenttaxes.moc"
