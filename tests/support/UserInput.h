#pragma once

#include "app/MainMenu.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The keyboard and the mouse as a person uses them: keys go to the widget that has the
// focus, clicks go where they land.
namespace vesk::test::input {

// Without a window manager nothing gives the focus back to the window below a modal window
// that closed; a desktop does that, so the keyboard does it here.
inline void activeWindowBack()
{
    if (QApplication::activeWindow())
        return;
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = MainMenu::instance();
    if (!window)
        return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    activeWindowBack();
    // With no widget focused the key goes to the active window itself.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY2(focus, "no window is active");
    QTest::keyPress(focus, key, modifiers);
    QCoreApplication::processEvents();
    // The key comes up where the focus is then, as a keyboard's does: in the editor the
    // press opened, not in the grid below it.
    QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (now)
        QTest::keyRelease(now, key, modifiers);
    QCoreApplication::processEvents();
}

inline void type(const QString& text)
{
    activeWindowBack();
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        QTest::keyClick(focus, c.toLatin1());
    }
    QCoreApplication::processEvents();
}

inline void click(QWidget* widget, QPoint at = {})
{
    QVERIFY(widget && widget->isVisible());
    activeWindowBack();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    QCoreApplication::processEvents();
}

// A box emptied and typed into.
inline void typeInto(QWidget* box, const QString& text)
{
    click(box);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    type(text);
}

inline void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    click(bar, bar->tabRect(index).center());
}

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

} // namespace vesk::test::input
