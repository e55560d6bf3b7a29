#include "MotorFixture.h"
#include "PacedTyping.h"
#include "UserInput.h"
#include "billcheck/BillCheckColumns.h"
#include "billcheck/BillCheckPage.h"
#include "claimreport/ReportHeadingLine.h"
#include "motor/MotorTabs.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

using namespace vesk;
using namespace vesk::test;
using namespace vesk::BillCheckColumns;

// The Bill Check tab typed through by keys alone at a typist's pace: a row that is no line takes
// no typing and says so; Tab goes through the cells the user types, an edit open or not, and
// leaves a grid only past its last, whatever else is on the page.
class TestBillCheckKeys : public QObject
{
    Q_OBJECT

    MotorFixture f;
    ConfirmAnswer m_confirm;
    static constexpr qint32 Report = 720;
    static inline const QString ReportText = QStringLiteral("MF-1/2026");

    static void insertFinalReport(bool applyTax)
    {
        MotorFixture::insertReport(Report, 1, QStringLiteral("FIN"), 1, ReportText, QStringLiteral("2026-05-04"));
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno, intdep, Vat, AddStonlabor, Addtax) "
                                       "VALUES (?, 15, 12.5, 12.36, ?)"),
                        {Report, applyTax});
        const struct
        {
            int group, sub;
            const char* name;
            double metal, labour;
        } lines[] = {{1, 1, "Front bumper", 4000, 0}, {1, 1, "Grille", 900, 0}, {2, 6, "Bumper refitting", 0, 600}};
        int srno = 0;
        for (const auto& l : lines)
            DbCon().execute(
                QStringLiteral("INSERT INTO Assessment (Transactionno, groupcode, Subgroupcode, srno, PartLabour, "
                               "AQty, AssessedXdep, labour, TaxType, Tax1, Tax2) VALUES (?, ?, ?, ?, ?, '1', ?, ?, "
                               "?, 12.5, 0)"),
                {Report, l.group, l.sub, ++srno, QString::fromLatin1(l.name), l.metal, l.labour,
                 l.group == 1 ? 1 : 3});
    }

    static int storedLines()
    {
        return DbCon()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM FinalBillcheck WHERE Transactionno = ?"), {Report})
            .toInt();
    }

    static QString storedReportText()
    {
        return DbCon()
            .scalar(QStringLiteral("SELECT Reporttext FROM PolicyMaster WHERE Transactionno = ?"), {Report})
            .toString();
    }

    // The stored line of the particular: bill number, quantity, metal and labour amounts.
    static QString storedLine(const QString& particular)
    {
        QSqlQuery q = DbCon().query(QStringLiteral("SELECT Billno, AQty, AssessedXdep, Labour FROM FinalBillcheck "
                                                   "WHERE Transactionno = ? AND PartLabour = ?"),
                                    {Report, particular});
        if (!q.next())
            return QStringLiteral("(none)");
        return QStringLiteral("%1|%2|%3|%4")
            .arg(q.value(0).toString(), q.value(1).toString())
            .arg(q.value(2).toDouble())
            .arg(q.value(3).toDouble());
    }

    // The report's window on the screen's size, active.
    // A stored final report opened on the screen, its bill check imported from the assessment.
    BillCheckPage* importedOn(const QSize& screen, bool applyTax, MotorReport*& w)
    {
        insertFinalReport(applyTax);
        w = openOn(screen);
        if (!w)
            return nullptr;
        clickTab(w->C1Tab1(), MotorTabs::BillCheck);
        BillCheckPage* page = w->billCheck();
        click(page->PushButton2());
        return QTest::qWaitFor([] { return storedLines() == 3; }) ? page : nullptr;
    }

    MotorReport* openOn(const QSize& screen)
    {
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        if (!w)
            return nullptr;
        f.m_area->resize(screen);
        f.m_area->activeSubWindow()->showMaximized();
        QApplication::setActiveWindow(f.m_area.get());
        return w;
    }

    // Nothing typed went to the boxes beside the grids, nor met a message.
    void nothingWentAstray(MotorReport* w)
    {
        BillCheckPage* page = w->billCheck();
        QCOMPARE(page->findrowgrid()->currentText(), QString());
        QVERIFY(f.m_script->shown().isEmpty());
        QCOMPARE(w->headingLine()->reporttext()->text(), ReportText);
    }

    static void screens()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // A bill check not yet imported has one blank row, which is no line: a line typed there in
    // one burst is said at the grid, shown nowhere and stored nowhere.
    void aLineTypedOnNoLineIsSaidAtTheGrid_data() { screens(); }
    void aLineTypedOnNoLineIsSaidAtTheGrid()
    {
        QFETCH(QSize, screen);
        insertFinalReport(false);
        MotorReport* w = openOn(screen);
        QVERIFY(w);
        press(Qt::Key_B, Qt::AltModifier);
        BillCheckPage* page = w->billCheck();
        QTRY_COMPARE(w->C1Tab1()->currentWidget(), page);
        VeskGrid& g = *page->BillCheckGrid();
        clickCell(g, 1, Srno);
        QTRY_COMPARE(QApplication::focusWidget(), g.view());
        typeAtPace(QStringLiteral("1\tFront Bumper\tINV-778\t1\t\t4500\t\t\t850"), 15);
        QCOMPARE(QToolTip::text(), NoLineToTypeInto);
        QVERIFY(!g.isEditing());
        for (int col = Srno; col <= Labour; ++col)
            QCOMPARE(g.textMatrix(1, col), QString());
        nothingWentAstray(w);
        QCOMPARE(page->FbcDate()->text(), QString());
        press(Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(storedReportText(), ReportText);
        QCOMPARE(storedLines(), 0);
    }

    // On the imported lines Tab goes through every cell the user types, lines in turn, an edit
    // open or not: a burst that skips cells by Tab lands where it was meant and is stored; the
    // grid is left only past the last line's last cell and Shift+Tab comes back to it.
    void tabGoesThroughTheTypedCells_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("applyTax");
        QTest::newRow("1366x768") << QSize(1366, 768) << false;
        QTest::newRow("1024x768, taxes applied") << QSize(1024, 768) << true;
    }
    void tabGoesThroughTheTypedCells()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, applyTax);
        MotorReport* w = nullptr;
        BillCheckPage* page = importedOn(screen, applyTax, w);
        QVERIFY(page);
        const QDate imported = page->FbcDate()->date();
        VeskGrid& g = *page->BillCheckGrid();
        QCOMPARE(g.colHidden(TaxType), !applyTax);
        QList<QPoint> typed; // (col, row) of every cell the user types, in Tab's order
        for (int row = 1; row < g.rows(); ++row)
            for (int col = Srno; col < Count && !g.isHeadingRow(row); ++col)
                if (col <= Labour || (col == TaxType && applyTax))
                    typed << QPoint(col, row);
        const int bumper = g.findRow(QStringLiteral("Front bumper"), 1, Particular);
        QVERIFY(bumper > 0);

        clickCell(g, bumper, BillNo);
        typeAtPace(QStringLiteral("INV-778\t1\t\t4500\t\t\t850\t"), 15);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(storedLine(QStringLiteral("Front bumper")), QStringLiteral("INV-778|1|4500|850"));
        const QPoint next = typed.at(typed.indexOf(QPoint(Labour, bumper)) + 1);
        QCOMPARE(QPoint(g.col(), g.row()), next);
        nothingWentAstray(w);
        QCOMPARE(page->FbcDate()->date(), imported);

        QList<QPoint> landed{next};
        while (landed.size() <= typed.size()) {
            press(Qt::Key_Tab);
            if (!g.view()->hasFocus())
                break;
            landed << QPoint(g.col(), g.row());
        }
        QCOMPARE(landed, typed.mid(typed.indexOf(next)));
        QVERIFY(!g.isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(g.view()->hasFocus());
        QCOMPARE(QPoint(g.col(), g.row()), typed.last());

        // Shift+Tab goes back cell by cell and leaves before the first.
        clickCell(g, typed.at(1).y(), typed.at(1).x());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QPoint(g.col(), g.row()), typed.first());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(!g.isAncestorOf(QApplication::focusWidget()));
    }

    // A new item typed from its sub-group by Tab alone, cells skipped by Tab, then "Add To Bill
    // Check" pressed, which Tab reaches past the entry row's last cell.
    void aNewItemTypedByTab_data() { screens(); }
    void aNewItemTypedByTab()
    {
        QFETCH(QSize, screen);
        MotorReport* w = nullptr;
        BillCheckPage* page = importedOn(screen, false, w);
        QVERIFY(page);
        clickTab(page->C1Tab3(), BillCheckPage::AddNewItem);
        VeskGrid& entry = *page->AddNewGrid();
        clickCell(entry, 1, SubGroup);
        QTRY_VERIFY(entry.view()->hasFocus());
        typeAtPace(QStringLiteral("\t\tHead Lamp L\t\t1\t\t2500\t\t\t\t"), 15);
        QTRY_COMPARE(QApplication::focusWidget(), page->Cmdadd());
        press(Qt::Key_Space);
        QTRY_COMPARE(storedLines(), 4);
        QCOMPARE(storedLine(QStringLiteral("Head Lamp L")), QStringLiteral("|1|2500|0"));
        QVERIFY(page->BillCheckGrid()->findRow(QStringLiteral("Head Lamp L"), 1, Particular) > 0);
        nothingWentAstray(w);
    }
};

QTEST_MAIN(TestBillCheckKeys)
#include "tst_billcheckkeys.moc"
