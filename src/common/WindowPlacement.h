#pragma once

class QWidget;

namespace vesk {

// Places a window over the main window (its parent): left at half the parent's inner width
// less half its own, top at the parent's inner height divided by `divisor` less half its
// own height.
void placeOverMainWindow(QWidget& window, double divisor);

} // namespace vesk
