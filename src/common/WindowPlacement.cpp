/*
 * Moves a window relative to its parent's top-level window, and leaves it in place without a
 * parent.
 */
#include "common/WindowPlacement.h"

#include <QWidget>

namespace vesk {

void placeOverMainWindow(QWidget& window, double divisor)
{
    const QWidget* main = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!main)
        return;
    const QRect inner = main->geometry();
    const int left = inner.x() + inner.width() / 2 - window.width() / 2;
    // With the main window at y 100 and 900 high, a divisor of 3 and a window 200 high, top is 100
    // + 300 - 100 = 300. Negative results become 0 below.
    const int top = inner.y() + int(inner.height() / divisor) - window.height() / 2;
    window.move(std::max(0, left), std::max(0, top));
}

} // namespace vesk
