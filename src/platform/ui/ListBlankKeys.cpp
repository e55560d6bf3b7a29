/*
 * Replaces a plain blank sent to a closed, non-editable drop-down with a key event that has the
 * same text but no Space key code. The list then searches with it instead of opening, and this
 * filter lets the replacement pass, as its code is not Key_Space.
 */
#include "platform/ui/ListBlankKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace vesk {

bool ListBlankKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->text().isEmpty() || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* list = qobject_cast<QComboBox*>(watched);
    if (!list || list->isEditable() || list->view()->isVisible() || list->property(TypesItsBlanks).toBool())
        return false;
    // The blank goes to the list's own search as the letters do.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, key->modifiers(), key->text());
    QCoreApplication::sendEvent(list, &typed);
    return true;
}

} // namespace vesk
