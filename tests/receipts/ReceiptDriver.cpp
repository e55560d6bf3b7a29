/*
 * Plays a user's clicks and keystrokes as events, so the receipt window answers through its own
 * handlers and not through setters. Cell clicks go through cellCentre, and pickReport joins rowOf
 * to a double click.
 */
#include "ReceiptDriver.h"

#include "platform/grid/VeskGrid.h"
#include "receipts/ReceiptForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace vesk::test {

namespace {

// The cell is scrolled into view before its rectangle is read, as scrolling moves it. QTest wants
// coordinates of the clicked widget, hence the mapping to the viewport.
QPoint cellCentre(VeskGrid& grid, int row, int col)
{
    grid.showCell(row, col);
    return grid.view()->viewport()->mapFrom(&grid, grid.cellRect(row, col).center());
}

} // namespace

void clickAt(VeskGrid& grid, int row, int col)
{
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, cellCentre(grid, row, col));
}

void showPage(ReceiptForm& form, int index)
{
    QTabBar* bar = form.C1Tab1()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void doubleClickAt(VeskGrid& grid, int row, int col)
{
    const QPoint at = cellCentre(grid, row, col);
    // A real double click begins with a single one, which the grid must see first.
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, at);
}

// Starts below the fixed rows, so a heading with the same text is never found; the first match
// wins.
int rowOf(const VeskGrid& grid, int col, const QString& text)
{
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (grid.textMatrix(r, col) == text)
            return r;
    return -1;
}

void typeInto(QLineEdit& box, const QString& text)
{
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
}

bool typeInCell(VeskGrid& grid, int row, int col, const QString& text)
{
    // A refused text is back in the cell's editor, selected: the keys go over it.
    if (!grid.isEditing() || grid.row() != row || grid.col() != col)
        clickAt(grid, row, col);
    // The first key opens the editor; the others go to it.
    for (const QChar c : text) {
        // Asked anew for each key, since the first one moves the focus into the editor.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClicks(target ? target : grid.view(), QString(c));
    }
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor ? editor : grid.view(), Qt::Key_Return);
    return QTest::qWaitFor([&] { return !grid.isEditing(); });
}

void pickReport(ReceiptForm& form, const QString& reportText)
{
    const int row = rowOf(*form.FgPolicy(), 1, reportText);
    // Row 0 is the heading and -1 means not found. A failure leaves only this helper; the calling
    // test runs on, marked as failed.
    QVERIFY2(row > 0, qPrintable(reportText));
    doubleClickAt(*form.FgPolicy(), row, 1);
}

QStringList unpaidShown(const ReceiptForm& form)
{
    QStringList shown;
    for (int r = 1; r < form.FgPolicy()->rows(); ++r)
        shown << form.FgPolicy()->textMatrix(r, 1);
    return shown;
}

} // namespace vesk::test
