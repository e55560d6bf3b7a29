#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

class QComboBox;
class QTabWidget;

namespace vesk::test {

// The keyboard and the mouse of a journey: keys go to the widget that has the focus, as a
// keyboard's do; clicks go where they land.

// Without a window manager nothing gives the focus back to the window below a modal window
// that closed, and a window manager activates a modal window just shown only a little later;
// a desktop does both before a person types, so the keyboard does it here.
void activeWindowBack();

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);
void click(QWidget* widget, QPoint at = {});
// A box emptied and typed into.
void typeInto(QWidget* box, const QString& text);
void clickTab(QTabWidget* tabs, int index);
// The tab pages above a widget shown, outermost first, by clicks on their tabs.
void showTabsOf(QWidget* w);
// The entry of a drop-down list chosen as with a mouse and keys: the list dropped down by a
// click, the arrow keys to the entry, Enter.
void choose(QComboBox* combo, const QString& entry);
// A button of the main window's ribbon clicked, its tab shown first.
void clickRibbon(int tab, int id);

// A grid cell clicked, scrolled into sight first as the wheel would.
template <class Grid> void clickCell(Grid& grid, int row, int col)
{
    grid.showCell(row, col);
    QCoreApplication::processEvents();
    QWidget* viewport = grid.view()->viewport();
    click(viewport, viewport->mapFrom(&grid, grid.cellRect(row, col).center()));
}

// A double click as a mouse gives it: a click, then the second press that makes it double.
template <class Grid> void doubleClickCell(Grid& grid, int row, int col)
{
    clickCell(grid, row, col);
    QWidget* viewport = grid.view()->viewport();
    const QPoint at = viewport->mapFrom(&grid, grid.cellRect(row, col).center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// The text of a PDF as pdftotext reads it, ligatures as their letters and every run of blanks
// one blank; a copy is kept in VESK_GRAB_DIR when it is set.
QString pdfText(const QString& pdf);

} // namespace vesk::test
