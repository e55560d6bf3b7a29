/*
 * Keeps windows inside the space they have by shrinking them first and then moving them. For a
 * top-level window the space is the screen's available area and the frame counts, so fitInside
 * turns the area into the largest client size before it places the outer rectangle. The frame is
 * the one the window system reports or, until then, an assumed one. An MDI child is fitted to its
 * area's viewport by its geometry alone.
 */
#include "platform/ui/WindowFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vesk {

namespace {

QSize room(const QRect& area, const QMargins& frame)
{
    // A frame wider or taller than the area still leaves one pixel, so the size stays valid.
    return {std::max(1, area.width() - frame.left() - frame.right()),
            std::max(1, area.height() - frame.top() - frame.bottom())};
}

QMargins largest(const QMargins& a, const QMargins& b)
{
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}

QMargins windowMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle && handle->handle() ? handle->frameMargins() : QMargins();
}

} // namespace

QRect WindowFit::fitted(const QRect& frame, const QRect& area)
{
    if (area.isEmpty() || area.contains(frame))
        return frame;
    // The size is cut first, or the upper limit of std::clamp could fall below the lower one,
    // which is undefined.
    QRect out(frame.topLeft(), frame.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1: in an area 1920 wide starting at 0, a
    // frame 400 wide at 1800 moves to 1919 - 400 + 1 = 1520.
    out.moveLeft(std::clamp(out.left(), area.left(), area.right() - out.width() + 1));
    out.moveTop(std::clamp(out.top(), area.top(), area.bottom() - out.height() + 1));
    return out;
}

QRect WindowFit::availableArea(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    QScreen* screen = window.windowHandle() ? window.screen() : parent ? parent->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins WindowFit::assumedFrame()
{
    return {4, 32, 4, 4};
}

QMargins WindowFit::ownFrameMargins(const QWidget& window)
{
    return windowMargins(window);
}

QMargins WindowFit::frameMargins(const QWidget& window)
{
    const QMargins own = windowMargins(window);
    if (!own.isNull())
        return own;
    // Not framed yet (a window is framed once it is on screen): as large as its parent
    // window's frame and a common title bar.
    QMargins frame = assumedFrame();
    if (const QWidget* parent = window.parentWidget())
        frame = largest(frame, windowMargins(*parent->window()));
    return frame;
}

void WindowFit::fitWindow(QWidget& window)
{
    // A dialog that Qt is still to place keeps that placement.
    fitInside(window, frameMargins(window), !qobject_cast<QDialog*>(&window) || window.testAttribute(Qt::WA_Moved));
}

void WindowFit::fitFrame(QWidget& window, const QMargins& frame)
{
    fitInside(window, frame, true);
}

void WindowFit::fitInside(QWidget& window, const QMargins& frame, bool move)
{
    if (window.isMaximized() || window.isFullScreen())
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QSize most = room(area, frame);
    if (window.width() > most.width() || window.height() > most.height())
        window.resize(window.size().boundedTo(most));
    if (!move)
        return;
    // For a top-level window pos() is the frame's corner while size() leaves the frame out: 800 x
    // 600 with margins 4, 32, 4, 4 takes 808 x 636.
    const QRect outer(window.pos(), window.size().grownBy(frame));
    const QRect inside = fitted(outer, area);
    if (inside.topLeft() != outer.topLeft())
        window.move(inside.topLeft());
}

void WindowFit::fillAvailableArea(QWidget& window)
{
    const QRect area = availableArea(window);
    if (!area.isEmpty()) {
        const QMargins frame = frameMargins(window);
        // The size is set before the maximised state, so the window fills the area even where
        // maximising is refused.
        window.resize(room(area, frame));
        window.move(area.topLeft());
    }
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void WindowFit::fitSubWindow(QMdiSubWindow& sub)
{
    QMdiArea* mdi = sub.mdiArea();
    if (!mdi || sub.isMaximized() || sub.isMinimized())
        return;
    const QRect area(QPoint(0, 0), mdi->viewport()->size());
    if (area.isEmpty())
        return;
    const QRect inside = fitted(sub.geometry(), area);
    if (inside != sub.geometry())
        sub.setGeometry(inside);
}

} // namespace vesk
