/*
 * Filters typed character codes in place and turns Enter and the vertical arrows into Tab presses
 * for the focused widget.
 */
#include "common/KeyHandling.h"

#include "platform/grid/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace vesk {

void NumericKeyPress(int& keyAscii)
{
    Q_UNUSED(keyAscii);
}

void NumericKeyAscii(int& keyAscii)
{
    if (keyAscii >= 0 && keyAscii <= 26)
        return;
    static const QString allowed = QStringLiteral("-+0123456789.");
    // The upper bound keeps the cast from cutting a larger code down to an allowed one: 0x1002B
    // would become "+".
    if (keyAscii > 0 && keyAscii < 0x10000 && allowed.contains(QChar(char16_t(keyAscii))))
        return;
    keyAscii = 0;
}

void EnterKeyTab(int keyCode)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    if (keyCode == KeyCode::Return || keyCode == KeyCode::Down) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack.
        QCoreApplication::sendEvent(focus, &tab);
    } else if (keyCode == KeyCode::Up) {
        QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::sendEvent(focus, &backtab);
    }
}

} // namespace vesk
