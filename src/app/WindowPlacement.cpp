/*
 * Stores a window's geometry in the program settings and brings it back, corrected for the screens
 * present now. restore() lets Qt apply the stored bytes first; then fitOnScreens() picks a screen
 * by overlap(), and the window is moved only if its frame does not fit there.
 */
#include "app/WindowPlacement.h"

#include "app/ProgramSettings.h"
#include "platform/ui/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vesk {

namespace {
const QString GeometryKey = QStringLiteral("MainWindow/Geometry");

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    // Widened before multiplying, so the area is computed in 64 bits; rectangles that do not meet
    // count as 0.
    return both.isValid() ? qint64(both.width()) * both.height() : 0;
}
} // namespace

void WindowPlacement::save(const QWidget& window)
{
    const auto settings = openProgramSettings();
    settings->setValue(GeometryKey, window.saveGeometry());
    syncProgramSettings(*settings, QStringLiteral("window placement"));
}

void WindowPlacement::restore(QWidget& window)
{
    const auto settings = openProgramSettings();
    const QByteArray geometry = settings->value(GeometryKey).toByteArray();
    if (geometry.isEmpty() || !window.restoreGeometry(geometry)) {
        WindowFit::fillAvailableArea(window);
        return;
    }
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens << s->availableGeometry();
    if (window.isMaximized() || screens.isEmpty())
        return;
    const QRect frame = window.frameGeometry();
    const QRect fitted = fitOnScreens(frame, screens);
    if (fitted != frame) {
        // resize() takes the size without the frame, so only the loss is subtracted: a frame of
        // 1000 by 800 fitted to 900 by 700 takes 100 off the window's own width and height.
        window.resize(window.size() - (frame.size() - fitted.size()));
        window.move(fitted.topLeft());
    }
}

QRect WindowPlacement::fitOnScreens(const QRect& frame, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return frame;
    QRect screen = screens.first();
    qint64 best = 0;
    for (const QRect& s : screens)
        if (overlap(frame, s) > best) {
            best = overlap(frame, s);
            screen = s;
        }
    return WindowFit::fitted(frame, screen);
}

} // namespace vesk
