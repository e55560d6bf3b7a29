/*
 * Shows a VeskError as number, separator and description in a critical message box, and places a
 * window over the main window.
 */
#include "settings/SettingsMessages.h"

#include "platform/ui/MessageBox.h"

#include <QWidget>

namespace vesk {

void showSettingsError(const VeskError& error, const QString& title, const QString& separator)
{
    messageBox(QString::number(error.number()) + separator + error.description(), title, MsgIcon::Critical);
}

void placeOverMainWindow(QWidget& window, double divisor)
{
    const QWidget* main = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!main)
        return;
    const QRect inner = main->geometry();
    const int left = inner.x() + inner.width() / 2 - window.width() / 2;
    // A divisor of 2 centres: top 100, height 800 and a window 300 high give 100 + 400 - 150 =
    // 350.
    const int top = inner.y() + int(inner.height() / divisor) - window.height() / 2;
    window.move(std::max(0, left), std::max(0, top));
}

} // namespace vesk
