#include "platform/ui/EnterMovesOn.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace vesk {

EnterMovesOn::EnterMovesOn(QLineEdit& box) : QObject(&box), m_box(&box)
{
    box.installEventFilter(this);
    connect(&box, &QLineEdit::returnPressed, this, [this] { m_taken = m_inBox; });
}

void EnterMovesOn::attach(QLineEdit& box)
{
    if (!box.findChild<EnterMovesOn*>(QString(), Qt::FindDirectChildrenOnly))
        new EnterMovesOn(box);
}

bool EnterMovesOn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box || m_inBox || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    // The box reads its text first, by its own handler alone: the key the box leaves is not
    // passed on to the window, whose default button never sees it.
    QPointer<EnterMovesOn> self(this);
    m_inBox = true;
    m_taken = false;
    static_cast<QObject*>(m_box)->event(event);
    if (!self)
        return true;
    m_inBox = false;
    event->accept();
    if (m_taken && m_box->hasFocus()) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(m_box, &tab);
    }
    return true;
}

} // namespace vesk
