#include "platform/ui/EnterPressesButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace vesk {

EnterPressesButton::EnterPressesButton(QObject* parent) : QObject(parent) {}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at first.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->hasFocus() || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        return false;
    event->accept();
    // A held key presses once.
    if (button->isEnabled() && !key->isAutoRepeat())
        button->click();
    return true;
}

} // namespace vesk
