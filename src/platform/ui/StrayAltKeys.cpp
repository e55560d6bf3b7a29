#include "platform/ui/StrayAltKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vesk {

namespace {

bool takesText(const QObject* object)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(object))
        return !box->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(object))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object))
        return !plain->isReadOnly();
    return false;
}

bool isStrayAlt(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::AltModifier && ((key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
                                       (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9));
}

// Sits on the boxes: a key that reached a box's own filters was wanted by nothing else.
class BoxGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && takesText(watched) && isStrayAlt(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    }
};

} // namespace

StrayAltKeys::StrayAltKeys(QObject* parent) : QObject(parent), m_guard(new BoxGuard(this))
{
    qApp->installEventFilter(this);
}

bool StrayAltKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A box that gets the keyboard gets the guard (installing it again only moves it to the
    // front of the box's own filters).
    if (event->type() == QEvent::FocusIn && takesText(watched))
        watched->installEventFilter(m_guard);
    return false;
}

} // namespace vesk
