#include "JourneyMasters.h"
#include "ReportJourney.h"
#include "TypedNumbers.h"
#include "app/CommandIds.h"
#include "assessment/AssessmentColumns.h"
#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckPage.h"
#include "miscreport/LossPage.h"
#include "motor/MotorReport.h"
#include "motor/MotorTabs.h"
#include "particulars/ParticularsGrid.h"
#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"
#include "valuation/ValuMachin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

using namespace vesk;
using namespace vesk::test;

namespace {

// A typed figure refused: the text that is no number, the decimal comma.
const QStringList RefusedTexts{QStringLiteral("abc"), QStringLiteral("2,5")};

// How a grid's line is stored: as it is typed, by the report's save, by a button of its own.
enum StoredBy { AtOnce, ReportSave, AddButton };

} // namespace

// Every grid that checks the figures typed into it: a figure refused on a new line and on a
// stored one is no edit. The window's reaction does not run, so no line is stored or changed,
// the cursor stays on the refused cell and the typed text is back in its editor; a good figure
// then stores the line.
class TestRefusedLinesJourney : public QObject
{
    Q_OBJECT

    ReportJourney s{this, QStringLiteral("refusedlines-")};

    QWidget* child() const { return s.f.m_main->activeChild(); }

    // Ctrl+S, which says nothing.
    void save()
    {
        s.f.m_script->clear();
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(messagesSaid(*s.f.m_script), QStringList());
    }

    // The text typed into the cell and ended with Enter, refused: one message, no edit, the
    // cursor on the cell and the text back in its editor, selected; Escape then puts it away.
    void typeRefused(VeskGrid& g, int row, int col, const QString& text)
    {
        const QString kept = g.textMatrix(row, col);
        const int rows = g.rows();
        clickCell(g, row, col);
        QTRY_COMPARE(g.row(), row);
        QCOMPARE(g.col(), col);
        s.f.m_script->clear();
        // The cursor never leaves the cell, not even behind the message.
        QStringList left;
        QObject watch; // the watch ends with this step, however it ends
        connect(&g, &VeskGrid::rowColChange, &watch, [&] {
            if (g.row() != row || g.col() != col)
                left << QStringLiteral("%1,%2").arg(g.row()).arg(g.col());
        });
        type(text);
        QTRY_VERIFY(g.isEditing());
        press(Qt::Key_Return);
        QTRY_COMPARE(s.f.m_script->shown().size(), 1);
        const QString said = s.f.m_script->shown().first().text;
        QVERIFY2(said.contains(QStringLiteral(" cannot hold \"%1\"").arg(text)), qPrintable(said));
        // The refusal gives the text back in a new editor once it is said.
        QTRY_VERIFY(g.isEditing() && g.editorLine() && g.editorLine()->text() == text);
        QCOMPARE(g.editorLine()->selectedText(), text);
        QCOMPARE(g.row(), row);
        QCOMPARE(g.col(), col);
        QCOMPARE(g.rows(), rows);
        QCOMPARE(g.textMatrix(row, col), kept);
        QCOMPARE(left, QStringList());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(g.textMatrix(row, col), kept);
        QCOMPARE(s.f.m_script->shown().size(), 1);
        s.f.m_script->clear();
    }

    void typeTaken(VeskGrid& g, int row, int col, const QString& text)
    {
        clickCell(g, row, col);
        QTRY_COMPARE(g.row(), row);
        s.f.m_script->clear();
        type(text);
        QTRY_VERIFY(g.isEditing());
        press(Qt::Key_Return);
        QTRY_VERIFY(!g.isEditing() || g.row() != row || g.col() != col);
        QCoreApplication::processEvents();
        QVERIFY2(s.f.m_script->shown().isEmpty(), qPrintable(s.f.m_script->shown().value(0).text));
    }

private Q_SLOTS:
    void initTestCase()
    {
        s.start([] {
            addJourneyMasters();
            for (const char* kind : {"MIS", "ENG", "FIR"})
                addKindHeading(QLatin1String(kind), 1, QStringLiteral("Occurrence"));
        });
    }
    void cleanupTestCase() { s.finish(); }
    void cleanup() { s.closeChildren(); }

    void refusedFigureStoresNothing_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("grid");  // its object name
        QTest::addColumn<int>("col");       // the figure's column
        QTest::addColumn<QString>("table"); // where its lines are stored
        QTest::addColumn<QString>("field"); // the figure's field
        QTest::addColumn<int>("storedBy");
        QTest::addColumn<int>("lineCol"); // the column whose figure makes the line one to store
        QTest::newRow("assessment estimate")
            << int(Cmd::NewFinal) << "AssessmentGrid" << int(AssessmentCol::Estimate) << "Assessment"
            << "Estimated" << int(AtOnce) << int(AssessmentCol::Estimate);
        QTest::newRow("travelling distance") << int(Cmd::NewFinal) << "fg1" << 4 << "travelling_details"
                                             << "dist_km" << int(ReportSave) << 4;
        QTest::newRow("halting days") << int(Cmd::NewFinal) << "fg2" << 2 << "halting_details"
                                      << "days" << int(ReportSave) << 5;
        QTest::newRow("other expense") << int(Cmd::NewFinal) << "fg3" << 2 << "other_details"
                                       << "amount" << int(ReportSave) << 2;
        QTest::newRow("loss line claimed")
            << int(Cmd::NewMiscellaneous) << "FgAs" << int(LossPage::Claimed) << "MMEEBAssessment"
            << "Claimed" << int(ReportSave) << int(LossPage::Claimed);
        QTest::newRow("valuation item")
            << int(Cmd::MachinaryValuation) << "fg" << ValuMachin::AmountCol << "ValuationMachinTran"
            << "Amount" << int(ReportSave) << ValuMachin::ParticularCol;
        QTest::newRow("bill check new item")
            << int(Cmd::NewFinal) << "AddNewGrid" << int(BillCheckColumns::Metal) << "FinalBillcheck"
            << "AssessedXdep" << int(AddButton) << int(BillCheckColumns::Metal);
    }
    void refusedFigureStoresNothing()
    {
        QFETCH(int, command);
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(int, storedBy);
        QFETCH(int, lineCol);
        s.clickRibbon(command);
        QWidget* w = child();
        QVERIFY(w);
        s.maximizeChild();
        storeWithJourneyInsurer(s, *w);
        if (auto* machinery = qobject_cast<ValuMachin*>(w)) {
            showTabsOf(machinery->Fors());
            typeInto(machinery->Fors()->lineEdit(), QStringLiteral("The Divisional Manager"));
            typeInto(machinery->Froms(), QStringLiteral("Patel Engineering Works"));
        }
        auto* g = w->findChild<VeskGrid*>(grid);
        QVERIFY(g);
        showTabsOf(g);
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
        const QString lines = scalar(count);
        const int row = g->rows() - 1; // the new line
        for (const QString& text : RefusedTexts)
            if (typeRefused(*g, row, col, text); QTest::currentTestFailed())
                return;
        const auto store = [&] {
            if (storedBy == ReportSave)
                save();
            else if (storedBy == AddButton)
                click(w->findChild<QPushButton*>(QStringLiteral("Cmdadd")));
        };
        if (storedBy == AddButton) {
            store();
            QCOMPARE(messagesSaid(*s.f.m_script), QStringList{QStringLiteral("Please Enter Assess value ")});
        } else {
            store();
        }
        QCOMPARE(scalar(count), lines);

        typeTaken(*g, row, col, QStringLiteral("250"));
        if (lineCol != col)
            typeTaken(*g, row, lineCol, QStringLiteral("100"));
        store();
        QTRY_COMPARE(scalar(count), QString::number(lines.toInt() + 1));
        const QString stored =
            QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT 1").arg(field, table);
        QCOMPARE(scalar(stored).toDouble(), 250.0);
        if (storedBy == AddButton)
            return; // the line added leaves this grid for the bill check's, tried as a stored line below

        // The line stored: a refused figure leaves it as it is.
        for (const QString& text : RefusedTexts)
            if (typeRefused(*g, row, col, text); QTest::currentTestFailed())
                return;
        store();
        QCOMPARE(scalar(count), QString::number(lines.toInt() + 1));
        QCOMPARE(scalar(stored).toDouble(), 250.0);
        typeTaken(*g, row, col, QStringLiteral("300"));
        store();
        QTRY_COMPARE(scalar(stored).toDouble(), 300.0);
        QCOMPARE(scalar(count), QString::number(lines.toInt() + 1));
    }

    // A line already stored, its figure refused: the stored figure stays, before and after a
    // save, and a good figure then replaces it. The bill check's lines come from the
    // assessment; the fee bill's lines are the bill's own.
    void storedLineKeepsItsFigure_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("line"); // the line's text
        QTest::addColumn<int>("textCol");  // and its column
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("stored"); // the figure as stored, for the report
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("bill check metal")
            << "BillCheckGrid"
            << "Front bumper" << int(BillCheckColumns::Particular) << int(BillCheckColumns::Metal)
            << "SELECT AssessedXdep FROM FinalBillcheck WHERE Transactionno = ?" << true;
        QTest::newRow("fee bill line") << "fg4"
                                       << "Professional Fees" << 1 << 2
                                       << "SELECT Rs FROM SurveyfeeBill WHERE Transactionno = ? AND "
                                          "LeftHeading = 'Professional Fees'"
                                       << false;
    }
    void storedLineKeepsItsFigure()
    {
        QFETCH(QString, grid);
        QFETCH(QString, line);
        QFETCH(int, textCol);
        QFETCH(int, col);
        QFETCH(QString, stored);
        QFETCH(bool, atOnce);
        s.clickRibbon(Cmd::NewFinal);
        auto* w = s.child<MotorReport>();
        QVERIFY(w);
        s.maximizeChild();
        storeWithJourneyInsurer(s, *w);
        const qint32 report = w->m_transactionno;
        if (grid == QLatin1String("BillCheckGrid")) {
            DbCon().execute(
                QStringLiteral("INSERT INTO Assessment (Transactionno, Subgroupcode, groupcode, srno, "
                               "PartLabour, EQty, Estimated, AQty, AssessedXdep, TaxType) VALUES (?, 1, 1, "
                               "1, ?, '1', 500, '1', 400, 1)"),
                {report, line});
            clickTab(w->C1Tab1(), MotorTabs::BillCheck);
            click(w->billCheck()->PushButton2()); // the lines taken from the assessment
            QTRY_COMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM FinalBillcheck WHERE Transactionno = ?"),
                                {report}),
                         QStringLiteral("1"));
        }
        auto* g = w->findChild<VeskGrid*>(grid);
        QVERIFY(g);
        showTabsOf(g);
        QTRY_VERIFY(g->findRow(line, 1, textCol) > 0);
        const int row = g->findRow(line, 1, textCol);
        if (!atOnce) {
            typeTaken(*g, row, col, QStringLiteral("400"));
            save();
        }
        QCOMPARE(scalar(stored, {report}).toDouble(), 400.0);
        for (const QString& text : RefusedTexts)
            if (typeRefused(*g, row, col, text); QTest::currentTestFailed())
                return;
        if (!atOnce)
            save();
        QCOMPARE(scalar(stored, {report}).toDouble(), 400.0);
        typeTaken(*g, row, col, QStringLiteral("300"));
        if (!atOnce)
            save();
        QTRY_COMPARE(scalar(stored, {report}).toDouble(), 300.0);
    }
};

QTEST_MAIN(TestRefusedLinesJourney)
#include "tst_refusedlinesjourney.moc"
