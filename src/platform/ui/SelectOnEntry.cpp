#include "platform/ui/SelectOnEntry.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace vesk {

SelectOnEntry::SelectOnEntry(QLineEdit& box) : QObject(&box), m_box(&box)
{
    box.installEventFilter(this);
}

void SelectOnEntry::attach(QLineEdit& box)
{
    if (!box.findChild<SelectOnEntry*>(QString(), Qt::FindDirectChildrenOnly))
        new SelectOnEntry(box);
}

bool SelectOnEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Back from the box's own pop-up (a calendar, a menu) the text stays as it was left.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !m_box->isModified())
            m_box->selectAll();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressedShown = !m_box->isModified();
        break;
    case QEvent::MouseButtonRelease:
        // The press has placed the caret; the text it landed on is selected whole.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && std::exchange(m_pressedShown, false))
            m_box->selectAll();
        break;
    default:
        break;
    }
    return false;
}

} // namespace vesk
