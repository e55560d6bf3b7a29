/*
 * Swallows key presses, releases and shortcut overrides for the whole application while the object
 * lives.
 */
#include "platform/ui/KeyHold.h"

#include <QCoreApplication>
#include <QEvent>

namespace vesk {

KeyHold::KeyHold(QObject& owner) : QObject(&owner)
{
    qApp->installEventFilter(this);
}

KeyHold::~KeyHold()
{
    // The owner may be destroyed after the application object, when there is no filter left to
    // remove.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyHold::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    default:
        return false;
    }
}

} // namespace vesk
