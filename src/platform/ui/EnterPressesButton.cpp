#include "platform/ui/EnterPressesButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace vesk {

namespace {

bool isEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !(key.modifiers() & ~Qt::KeypadModifier);
}

} // namespace

EnterPressesButton::EnterPressesButton(QObject* parent) : QObject(parent) {}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at first.
    if (event->type() == QEvent::KeyRelease) {
        // The release of an Enter that pressed a button reaches whatever has the keyboard
        // now (the box a New button emptied): it is no key typed there.
        if (m_pressed && isEnter(*static_cast<QKeyEvent*>(event)) && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            m_pressed = false;
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(*key))
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->hasFocus() || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        return false;
    event->accept();
    // A held key presses once.
    if (button->isEnabled() && !key->isAutoRepeat()) {
        m_pressed = true;
        button->click();
    }
    return true;
}

} // namespace vesk
