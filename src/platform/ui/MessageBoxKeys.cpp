#include "platform/ui/MessageBoxKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace vesk {

namespace {
int keyPause = 500;
} // namespace

MessageBoxKeys::MessageBoxKeys(QWidget& box) : m_box(&box)
{
    // An application filter installed last is asked first, before any widget's or window's.
    qApp->installEventFilter(this);
}

MessageBoxKeys::~MessageBoxKeys()
{
    qApp->removeEventFilter(this);
}

int MessageBoxKeys::pause()
{
    return keyPause;
}

void MessageBoxKeys::setPause(int ms)
{
    keyPause = ms;
}

void MessageBoxKeys::dropKeysOnTheirWay()
{
    m_closed = true;
    QCoreApplication::processEvents();
}

bool MessageBoxKeys::takesKeys() const
{
    return !m_closed && m_shown && m_quiet.elapsed() >= keyPause;
}

bool MessageBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at first.
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_box && !m_shown) {
            m_shown = true;
            m_quiet.start();
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (takesKeys())
            return false;
        // A burst typed on over the box is one typing: the pause runs from its last key.
        if (event->type() == QEvent::KeyPress && m_shown)
            m_quiet.start();
        // Taken as handled: no shortcut fires and no widget sees it.
        event->accept();
        return true;
    default:
        return false;
    }
}

} // namespace vesk
