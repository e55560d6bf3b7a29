#pragma once

#include <QMargins>
#include <QRect>

class QMdiSubWindow;
class QWidget;

namespace vesk {

// Windows that open wholly inside the screen's available area (a child window of an MDI
// area inside that area's viewport), sized down where their design is larger.
class WindowFit
{
public:
    // The frame moved, and shrunk where it is larger, to lie inside the area.
    static QRect fitted(const QRect& frame, const QRect& area);

    // The available area of the screen the window is on, or its parent's when it has none yet.
    static QRect availableArea(const QWidget& window);
    // The window's frame around its client area: its own where the window system has said it,
    // else the larger of its parent window's and the assumed frame.
    static QMargins frameMargins(const QWidget& window);
    // The frame a window manager is taken to add before it has framed a window (the offscreen
    // platform never frames one): a title bar and thin borders.
    static QMargins assumedFrame();
    // The window's own frame as the window system has said it; null until it has.
    static QMargins ownFrameMargins(const QWidget& window);

    // A top-level window sized down to the available area and moved inside it. A dialog that
    // Qt is still to place (centred over its parent, within the screen) keeps that placement.
    static void fitWindow(QWidget& window);
    // A shown top-level window sized down and moved so that its frame, now known, lies
    // inside the available area (a frame a window manager adds after the window was fitted).
    static void fitFrame(QWidget& window, const QMargins& frame);
    // A window made to fill the available area, maximised where the window manager allows.
    static void fillAvailableArea(QWidget& window);
    // An MDI child sized down to its area's viewport and moved inside it.
    static void fitSubWindow(QMdiSubWindow& sub);

private:
    static void fitInside(QWidget& window, const QMargins& frame, bool move);
};

} // namespace vesk
