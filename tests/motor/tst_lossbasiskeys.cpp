#include "MotorFixture.h"
#include "UserInput.h"
#include "lossbasis/LossBasisPage.h"
#include "lossbasis/LossSheet.h"
#include "motor/MotorTabs.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace vesk;
using namespace vesk::test;

// The R/T/N/C Basis tab of a saved final report typed through: Tab from the heading text goes
// to the first amount the user fills, in sight, and on down the amounts; what is typed there
// is stored.
class TestLossBasisKeys : public QObject
{
    Q_OBJECT

    MotorFixture f;
    ConfirmAnswer m_confirm;
    static constexpr qint32 Report = 610;

    static bool isTotalLine(const VeskGrid& g, int row)
    {
        const QString symbol = g.textMatrix(row, LossSheet::Symbol);
        return symbol == QLatin1String("T") || symbol == QLatin1String("GT");
    }
    // The line rows whose amount the user types, top to bottom.
    static QList<int> typedRows(const VeskGrid& g)
    {
        QList<int> rows;
        for (int r = 1; r < g.rows(); ++r)
            if (!g.isHeadingRow(r) && !g.rowHidden(r) && !isTotalLine(g, r))
                rows << r;
        return rows;
    }
    static bool cellInSight(VeskGrid& g, int row, int col)
    {
        QTableView* view = g.view();
        return view->viewport()->rect().contains(view->visualRect(view->currentIndex())) && g.row() == row &&
               g.col() == col;
    }
    static double storedAmount(const VeskGrid& g, int row)
    {
        return DbCon()
            .scalar(QStringLiteral("SELECT rs FROM LossAssess WHERE TransactionNo = ? AND LossId = ? AND Srno = ?"),
                    {Report, g.textMatrix(row, LossSheet::LossId).toInt(), g.textMatrix(row, LossSheet::Srno).toInt()})
            .toDouble();
    }

private Q_SLOTS:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void tabGoesDownTheTypedAmounts_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void tabGoesDownTheTypedAmounts()
    {
        QFETCH(QSize, screen);
        MotorFixture::insertReport(Report, 14, QStringLiteral("FIN"), 1, QStringLiteral("F-14/2026"),
                                   QStringLiteral("2026-04-10"));
        DbCon().execute(QStringLiteral("INSERT INTO FinalSheet2 (Transactionno) VALUES (?)"), {Report});
        MotorReport* w = f.open(QStringLiteral("MOT"), Report);
        QVERIFY(w);
        f.m_area->resize(screen);
        f.m_area->activeSubWindow()->showMaximized();
        QApplication::setActiveWindow(f.m_area.get());
        QTabBar* tabs = w->C1Tab1()->tabBar();
        click(tabs, tabs->tabRect(MotorTabs::LossBasis).center());
        LossBasisPage* page = w->lossBasis();
        QTRY_VERIFY(page->isVisible());
        VeskGrid& g = *page->LossAssessGrid();
        const QList<int> typed = typedRows(g);
        QVERIFY(typed.size() >= 3);

        click(page->TotallossHeader());
        QTRY_VERIFY(page->TotallossHeader()->hasFocus());
        type(QStringLiteral("Loss on four bases"));
        press(Qt::Key_Tab);
        QVERIFY(g.view()->hasFocus());
        QVERIFY2(cellInSight(g, typed[0], LossSheet::Amount), qPrintable(QStringLiteral("at %1, %2").arg(g.row()).arg(g.col())));
        type(QStringLiteral("30000"));
        press(Qt::Key_Tab);
        QTRY_VERIFY(!g.isEditing());
        QVERIFY(cellInSight(g, typed[1], LossSheet::Amount));
        type(QStringLiteral("1500"));
        press(Qt::Key_Tab);
        QTRY_VERIFY(!g.isEditing());
        QCOMPARE(storedAmount(g, typed[0]), 30000.0);
        QCOMPARE(storedAmount(g, typed[1]), 1500.0);
        QCOMPARE(page->TotallossHeader()->toPlainText(), QStringLiteral("Loss on four bases"));

        // Shift+Tab goes back up the amounts, out to the heading text before the first.
        QVERIFY(cellInSight(g, typed[2], LossSheet::Amount));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(cellInSight(g, typed[1], LossSheet::Amount));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(page->TotallossHeader()->hasFocus());

        // Tab never lands on a cell that takes no typing; the sheet is left past its last amount.
        press(Qt::Key_Tab);
        QList<int> landed;
        while (g.view()->hasFocus() && landed.size() <= typed.size()) {
            QCOMPARE(g.col(), int(LossSheet::Amount));
            landed << g.row();
            press(Qt::Key_Tab);
        }
        QCOMPARE(landed, typed);
        QVERIFY(!g.isAncestorOf(QApplication::focusWidget()));
        // Shift+Tab from there comes back on the last amount.
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(cellInSight(g, typed.last(), LossSheet::Amount));
    }
};

QTEST_MAIN(TestLossBasisKeys)
#include "tst_lossbasiskeys.moc"
