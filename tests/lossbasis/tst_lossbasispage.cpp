#include "ModalSteps.h"
#include "WindowGrab.h"
#include "TestProgramFolder.h"
#include "TypedNumbers.h"
#include "lossbasis/CellCaptionBox.h"
#include "lossbasis/LossBasisPage.h"
#include "lossbasis/LossStore.h"
#include "lossbasis/Totalloss.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBoxScript.h"
#include "totals/AssessmentTotals.h"
#include "totals/TotalLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QtTest>

using namespace vesk;

namespace {

constexpr qint32 Report = 55;

int storedRows()
{
    return DbCon().scalar(QStringLiteral("SELECT COUNT(*) FROM LossAssess WHERE TransactionNo = ?"), {Report}).toInt();
}

} // namespace

// The R/T/N/C Basis tab on the sample formats, for a report of its own.
class TestLossBasisPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<LossBasisPage> m_page;
    bool m_new = false;
    AssessmentTotals m_totals;
    Recordset m_policy;
    Recordset m_spotFinal;

    VeskGrid& grid() { return *m_page->LossAssessGrid(); }
    VeskGrid& summary() { return *m_page->summaryGrid(); }

    // The first line row whose caption starts with the text, below a row.
    int rowOf(const QString& caption, int below = 0)
    {
        for (int row = below + 1; row < grid().rows(); ++row)
            if (!grid().isHeadingRow(row) && grid().textMatrix(row, LossSheet::Heading).startsWith(caption))
                return row;
        return -1;
    }
    int rowOfBasis(const QString& name)
    {
        for (int row = 1; row < grid().rows(); ++row)
            if (grid().isHeadingRow(row) && grid().textMatrix(row, LossSheet::Group) == name)
                return row;
        return -1;
    }
    QString amount(int row) { return grid().textMatrix(row, LossSheet::Amount); }
    // Types a text into a cell through its editor; false when the edit is refused.
    bool type(int row, int col, const QString& text)
    {
        grid().setCurrentCell(row, col);
        grid().editCell();
        if (!grid().isEditing())
            return false;
        grid().setEditText(text);
        grid().finishEditing();
        return true;
    }
    // Types a text into a cell's editor key by key, over what it holds, and ends with Enter.
    void typeKeys(int row, int col, const QString& text)
    {
        grid().setCurrentCell(row, col);
        grid().editCell();
        QPointer<QWidget> editor = grid().view()->indexWidget(grid().view()->currentIndex());
        if (auto* combo = qobject_cast<QComboBox*>(editor.data()))
            editor = combo->lineEdit();
        QVERIFY(qobject_cast<QLineEdit*>(editor.data()));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor); // closed; a refused text comes back in another editor
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_folder->connect();
        m_new = false;
        m_totals = AssessmentTotals{};
        m_totals.line[TotalLines::Parts] = {40000, 45000};
        m_totals.line[TotalLines::Labour] = {10000, 11000};
        m_totals.line[TotalLines::Depreciation] = {8000, 0};
        m_totals.line[TotalLines::LessExcess] = {1000, 0};
        // The sum insured with two of its accessories; the CNG kit is left empty.
        DbCon().execute("INSERT INTO PolicyMaster (Transactionno, SumInsured) VALUES (?, 450000)", {Report});
        DbCon().execute("INSERT INTO SpotFinalRegister (Transactionno, ConstNonEleIDV, CostofEleIdv) VALUES (?, 15000, 20000)",
                        {Report});
        Rssetopen(m_policy, "SELECT * FROM PolicyMaster WHERE Transactionno = ?", {Report});
        Rssetopen(m_spotFinal, "SELECT * FROM SpotFinalRegister WHERE Transactionno = ?", {Report});
        m_page = std::make_unique<LossBasisPage>();
        LossBasisReport report;
        report.transactionno = [] { return Report; };
        report.isNewReport = [this] { return m_new; };
        report.totals = [this]() -> const AssessmentTotals* { return &m_totals; };
        report.policy = [this] { return &m_policy; };
        report.spotFinal = [this] { return &m_spotFinal; };
        m_page->setReport(report);
        m_page->resize(1200, 700);
        m_page->show();
        m_page->Build_LossGrid();
    }
    void cleanup()
    {
        m_page.reset();
        m_policy.close();
        m_spotFinal.close();
        m_folder.reset();
    }

    // Four bases, each under its heading row; the summary lists them with their captions
    // and default ticks; nothing is stored.
    void builtFromFormats()
    {
        QStringList headings;
        for (int row = 1; row < grid().rows(); ++row)
            if (grid().isHeadingRow(row))
                headings << grid().textMatrix(row, LossSheet::Group);
        QCOMPARE(headings, (QStringList{"Repair Basis", "Total Loss Basis", "Net of Salvage Basis", "Cash Loss Basis"}));
        QCOMPARE(summary().rows(), 5);
        QCOMPARE(summary().textMatrix(1, 1), QStringLiteral("Net Liability on Repair Basis"));
        QCOMPARE(summary().isChecked(1, 3), true);
        QCOMPARE(summary().isChecked(2, 3), false);
        QCOMPARE(grid().textMatrix(rowOf("Less Tax contained"), LossSheet::Percent), QStringLiteral("18"));
        QCOMPARE(storedRows(), 0);
    }

    // The edits the sheet refuses: any of a new report (with its message), total lines,
    // heading rows and the narrow column.
    void refusedEdits_data()
    {
        QTest::addColumn<bool>("newReport");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<int>("messages");
        QTest::newRow("new report") << true << "Total Assessed" << int(LossSheet::Amount) << false << 1;
        QTest::newRow("subtotal") << false << "Net Assessed" << int(LossSheet::Amount) << false << 0;
        QTest::newRow("grand total caption") << false << "Net Liability on Repair" << int(LossSheet::Heading) << false << 0;
        QTest::newRow("heading row") << false << "" << int(LossSheet::Amount) << false << 0;
        QTest::newRow("narrow column") << false << "Total Assessed" << 0 << false << 0;
        QTest::newRow("a plain line's amount") << false << "Total Assessed" << int(LossSheet::Amount) << true << 0;
    }
    void refusedEdits()
    {
        QFETCH(bool, newReport);
        QFETCH(QString, line);
        QFETCH(int, col);
        QFETCH(bool, edits);
        QFETCH(int, messages);
        m_new = newReport;
        MessageBoxScript script;
        const int row = line.isEmpty() ? rowOfBasis("Repair Basis") : rowOf(line);
        QCOMPARE(type(row, col, "123"), edits);
        QCOMPARE(int(script.shown().size()), messages);
        if (messages)
            QCOMPARE(script.shown().first().text, QStringLiteral("Please Save first page "));
        QCOMPARE(storedRows(), edits ? int(LossStore::lines(Report).size()) : 0);
    }

    // Showing the tab hands in the report's values; the excess values and the computation
    // only with the automatic computation; the lines are stored and summed.
    void tabShown()
    {
        const int total = rowOf("Total Assessed");
        const int excess = rowOf("Less Compulsory");
        const int grand = rowOf("Net Liability on Repair");
        grid().setTextMatrix(rowOf("Add Towing"), LossSheet::Amount, "150");
        m_page->tabShown();
        QCOMPARE(amount(total), QStringLiteral("50000"));
        QCOMPARE(amount(rowOf("Total Assessed", grand)), QStringLiteral("50000")); // the cash loss basis
        QCOMPARE(amount(rowOf("Less Depreciation")), QStringLiteral("8000"));
        QCOMPARE(amount(excess), QString());
        QCOMPARE(amount(grand), QString());
        QCOMPARE(amount(rowOf("Insured's Declared")), QStringLiteral("485000"));

        m_page->isautocalculate()->setChecked(true);
        m_page->tabShown();
        QCOMPARE(amount(excess), QStringLiteral("1000"));
        QCOMPARE(amount(rowOf("Net Assessed")), QStringLiteral("42000"));
        QCOMPARE(amount(grand), QStringLiteral("41150"));
        QCOMPARE(grid().textMatrix(grand, LossSheet::GrandTotal), QStringLiteral("41150.00"));
        QCOMPARE(storedRows(), int(m_page->sheet().lines().size()));
        QCOMPARE(summary().textMatrix(1, 2), QStringLiteral("41150"));
        // Cash loss: 42000 net, 18 % of it contained as tax, less the excess.
        QCOMPARE(amount(rowOf("Less Tax contained")), QStringLiteral("6406.78"));
        QCOMPARE(summary().textMatrix(4, 2), QStringLiteral("34593.22"));
        QCOMPARE(summary().textMatrix(2, 2), QStringLiteral("484000"));
        test::grabWindow(*m_page, QStringLiteral("lossbasis-four-bases"));
    }

    // A typed amount reaches the other lines of its link name and everything is computed
    // and stored; Enter moves past a heading row.
    void typedAmount()
    {
        m_page->isautocalculate()->setChecked(true);
        const int total = rowOf("Total Assessed");
        QVERIFY(type(total, LossSheet::Amount, "20000"));
        const int cashTotal = rowOf("Total Assessed", rowOf("Net Liability on Repair"));
        QCOMPARE(amount(cashTotal), QStringLiteral("20000"));
        QCOMPARE(amount(rowOf("Net Liability on Repair")), QStringLiteral("20000"));
        const std::vector<LossLine> stored = LossStore::lines(Report);
        QCOMPARE(int(stored.size()), int(m_page->sheet().lines().size()));
        QVERIFY(!grid().textMatrix(total, LossSheet::IdNo).isEmpty());

        const int last = rowOf("Net Liability on Repair") - 1; // Add Spot Repair Charges
        grid().setCurrentCell(last, LossSheet::Amount);
        grid().editCell();
        QWidget* editor = grid().view()->indexWidget(grid().view()->currentIndex());
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            editor = combo->lineEdit();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        QTest::keyClicks(editor, "5");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!grid().isEditing());
        QCOMPARE(amount(last), QStringLiteral("5"));
        QCOMPARE(grid().row(), last + 1);
    }

    // Mended: the wreck a total loss leaves the insured and the salvage of replaced parts are
    // two values; a wreck value typed on the net-of-salvage basis leaves the repair and cash-loss
    // bases as they were, and a salvage typed on the repair basis reaches the cash-loss basis.
    void wreckApartFromSalvage()
    {
        m_page->isautocalculate()->setChecked(true);
        m_page->tabShown();
        QApplication::setActiveWindow(m_page.get());
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        const auto typeCell = [&](int row, const QString& text) { typeKeys(row, LossSheet::Amount, text); };
        const QString repair = summary().textMatrix(1, 2);
        const QString cash = summary().textMatrix(4, 2);
        QCOMPARE(repair, QStringLiteral("41000"));
        const int wreck = rowOf("Less Wreck Value (retained by the insured)");
        QVERIFY(wreck > rowOfBasis("Net of Salvage Basis"));
        typeCell(wreck, QStringLiteral("65000"));
        QCOMPARE(amount(wreck), QStringLiteral("65000"));
        QCOMPARE(summary().textMatrix(1, 2), repair);
        QCOMPARE(summary().textMatrix(4, 2), cash);
        QCOMPARE(summary().textMatrix(3, 2), QStringLiteral("419000"));
        QCOMPARE(amount(rowOf("Less Salvage Value")), QString());

        typeCell(rowOf("Less Salvage Value"), QStringLiteral("500"));
        QCOMPARE(amount(rowOf("Less Salvage Value", rowOfBasis("Cash Loss Basis"))), QStringLiteral("500"));
        QCOMPARE(summary().textMatrix(1, 2), QStringLiteral("40500"));
        QCOMPARE(amount(wreck), QStringLiteral("65000"));
    }

    // Mended: an amount or percentage typed on a line is one number or it is refused, naming
    // the line; the cell and the stored line keep their value.
    void typedNumbersChecked_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("amount 12abc") << "Total Assessed" << int(LossSheet::Amount) << "12abc" << "20000"
                                      << "cannot hold \"12abc\": it is not a number.";
        QTest::newRow("percentage inf") << "Less Tax contained" << int(LossSheet::Percent) << "inf" << "18"
                                        << "%\" cannot hold \"inf\": it is not a number.";
        QTest::newRow("amount 20,500") << "Total Assessed" << int(LossSheet::Amount) << "20,500" << "20500" << "";
    }
    void typedNumbersChecked()
    {
        QFETCH(QString, line);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, refusal);
        MessageBoxScript script;
        QApplication::setActiveWindow(m_page.get());
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        const int row = rowOf(line);
        const auto typeCell = [&](const QString& text) { typeKeys(row, col, text); };
        if (col == LossSheet::Amount)
            typeCell(QStringLiteral("20000"));
        script.clear();
        typeCell(typed);
        const QStringList said = test::messagesSaid(script);
        if (refusal.isEmpty()) {
            QCOMPARE(said, QStringList());
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().startsWith(u'"' + grid().textMatrix(row, LossSheet::Heading).trimmed()) &&
                         said.first().endsWith(refusal),
                     qPrintable(said.first()));
            // The typed text is back in the cell's editor; Escape leaves the line as it was.
            QVERIFY(grid().isEditing());
            QCOMPARE(grid().editText(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!grid().isEditing());
        }
        QCOMPARE(grid().textMatrix(row, col), kept);
        const QString field = col == LossSheet::Amount ? QStringLiteral("rs") : QStringLiteral("Percentage");
        QCOMPARE(DbCon()
                     .scalar(QStringLiteral("SELECT %1 FROM LossAssess WHERE IdNo = ?").arg(field),
                             {grid().textMatrix(row, LossSheet::IdNo)})
                     .toDouble(),
                 kept.toDouble());
    }

    // A stored line goes after the question, and the sums follow; No keeps it unmarked.
    void deleteLine()
    {
        m_page->isautocalculate()->setChecked(true);
        m_page->tabShown();
        const int before = storedRows();
        const int dep = rowOf("Less Depreciation");
        MessageBoxScript script;
        script.answer(MsgResult::No);
        m_page->Delete_LossRow(dep);
        QCOMPARE(rowOf("Less Depreciation"), dep);
        QCOMPARE(grid().cell(GridCellProp::BackColor, dep, 2).value<QColor>(), QColor(Qt::white));
        QCOMPARE(script.shown().first().text, QStringLiteral("Are You sure do you want to delete this record ? "));
        script.answer(MsgResult::Yes);
        m_page->Delete_LossRow(dep);
        QCOMPARE(storedRows(), before - 1);
        QCOMPARE(amount(rowOf("Net Liability on Repair")), QStringLiteral("49000"));
        QCOMPARE(summary().textMatrix(1, 2), QStringLiteral("49000"));
        script.clear();
        m_page->Delete_LossRow(rowOfBasis("Repair Basis"));
        QVERIFY(script.shown().isEmpty());
    }

    // Print ticks are stored per basis and shown again from the stored lines.
    void printChoice()
    {
        m_page->Save_LossAssess();
        summary().setChecked(2, 3, true);
        summary().setChecked(1, 3, false);
        m_page->Save_LossPrintChoice();
        m_page->Build_LossGrid();
        QCOMPARE(summary().isChecked(2, 3), false);
        m_page->Load_LossAssess();
        QCOMPARE(summary().isChecked(1, 3), false);
        QCOMPARE(summary().isChecked(2, 3), true);
        QCOMPARE(m_page->anyPrintTicked(), true);
    }

    // Closing the designer without a saved change keeps the report's lines; a saved change
    // lays the sheet out again only after Yes.
    void designerRebuild_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("no change") << false << int(MsgResult::Yes) << true;
        QTest::newRow("change, No") << true << int(MsgResult::No) << true;
        QTest::newRow("change, Yes") << true << int(MsgResult::Yes) << false;
    }
    void designerRebuild()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(bool, kept);
        m_page->tabShown();
        const int lines = storedRows();
        QVERIFY(lines > 0);
        MessageBoxScript script;
        script.answer(MsgResult(answer));
        bool seen = false;
        test::whenModalShown<Totalloss>(this, seen, [change](Totalloss& designer) {
            if (change)
                designer.saveClicked();
            designer.reject();
        });
        m_page->openDesigner();
        QVERIFY(seen);
        QCOMPARE(storedRows(), kept ? lines : 0);
        QCOMPARE(grid().textMatrix(rowOf("Total Assessed"), LossSheet::Amount), kept ? QStringLiteral("50000") : QString());
        QCOMPARE(int(script.shown().size()), change ? 1 : 0);
    }

    // The designer: new numbers one above the highest, a new line only after the last is
    // stored, a format in use is kept.
    void designer()
    {
        Totalloss d;
        test::grabWindow(d, QStringLiteral("lossbasis-designer"));
        QCOMPARE(d.lossIdBox()->text(), QStringLiteral("1"));
        QCOMPARE(d.FgLossMasterDeta()->rows(), 11);
        d.pages()->setCurrentIndex(Totalloss::LinesPage);
        d.newClicked();
        QCOMPARE(d.FgLossMasterDeta()->textMatrix(11, 0), QStringLiteral("11"));
        d.newClicked();
        QCOMPARE(d.FgLossMasterDeta()->rows(), 12);

        d.pages()->setCurrentIndex(Totalloss::FormatsPage);
        VeskGrid& formats = *d.FgTotlossHed();
        formats.setCurrentCell(2, 0);
        MessageBoxScript script;
        d.deleteClicked();
        QCOMPARE(script.shown().first().text, QStringLiteral("Record in use "));
        QCOMPARE(formats.rows(), 5);
        d.newClicked();
        QCOMPARE(formats.textMatrix(5, 0), QStringLiteral("5"));
        d.newClicked(); // the new row has no name yet
        QCOMPARE(formats.rows(), 6);
        formats.setTextMatrix(5, 1, "Agreed Basis");
        d.newClicked();
        QCOMPARE(formats.textMatrix(6, 0), QStringLiteral("6"));
        formats.setTextMatrix(6, 1, "Second");
        d.saveClicked();
        QCOMPARE(d.fglossmaster()->count(), 6);
        QVERIFY(d.changed());
        formats.setCurrentCell(5, 0);
        d.deleteClicked(); // no lines: gone without a question
        QCOMPARE(formats.rows(), 6);
        QCOMPARE(d.fglossmaster()->count(), 5);
    }

    // Mended: a percentage typed into a format line is one number or it is refused, and the
    // cell keeps its value.
    void designerPercentageChecked()
    {
        MessageBoxScript script;
        Totalloss d;
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.pages()->setCurrentIndex(Totalloss::LinesPage);
        VeskGrid& lines = *d.FgLossMasterDeta();
        const QString before = lines.textMatrix(2, Totalloss::LinePercent);
        lines.setCurrentCell(2, Totalloss::LinePercent);
        lines.view()->setFocus();
        QTest::keyClicks(lines.view(), QStringLiteral("1"));
        QTRY_VERIFY(lines.isEditing());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8%"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!lines.isEditing());
        QCOMPARE(test::messagesSaid(script), QStringList{"\"Percentage\" cannot hold \"18%\": it is not a number."});
        QCOMPARE(lines.textMatrix(2, Totalloss::LinePercent), before);
    }

    // F3 in a line's caption edits it in a box of the designed size; each change reaches the
    // cell at once, and the box goes when it loses the focus.
    void designerLongCaption()
    {
        Totalloss d;
        d.show();
        QApplication::setActiveWindow(&d);
        d.pages()->setCurrentIndex(Totalloss::LinesPage);
        VeskGrid& lines = *d.FgLossMasterDeta();
        lines.setCurrentCell(2, Totalloss::LineCaption);
        lines.view()->setFocus();
        QTest::keyClick(lines.view(), Qt::Key_F3);
        CellCaptionBox& box = *d.Descrip();
        QVERIFY(box.isVisible());
        QCOMPARE(box.text(), lines.textMatrix(2, Totalloss::LineCaption));
        QCOMPARE(lines.rowHeight(2), 1200);
        QCOMPARE(lines.colWidth(Totalloss::LineCaption), 5200);
        box.setPlainText(QStringLiteral("Less: salvage value of the damaged parts, as agreed with the insured"));
        QCOMPARE(lines.textMatrix(2, Totalloss::LineCaption),
                 QStringLiteral("Less: salvage value of the damaged parts, as agreed with the insured"));
        lines.view()->setFocus();
        QTRY_VERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestLossBasisPage)
#include "tst_lossbasispage.moc"
