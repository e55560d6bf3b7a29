#include "platform/ui/AccessKeyClick.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>

namespace vesk {

AccessKeyClick::AccessKeyClick(QObject* parent) : QObject(parent) {}

bool AccessKeyClick::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // An ambiguous key only moves the focus between its buttons: Qt's own way is kept.
    if (!button || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return false;
    if (button->isEnabled() && button->isVisible()) {
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
    return true;
}

} // namespace vesk
