#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace vesk {

// The main window's size, position and maximised state, kept between runs.
class WindowPlacement
{
public:
    static void save(const QWidget& window);
    // Restores what was kept; a window kept off every screen comes back onto one. Without a
    // kept placement (the first start) the window fills the available area, maximised.
    static void restore(QWidget& window);

    // The frame moved (and shrunk where needed) to lie inside the first of the screens'
    // available areas that it touches most, or the first screen when it touches none.
    static QRect fitOnScreens(const QRect& frame, const QList<QRect>& screens);
};

} // namespace vesk
