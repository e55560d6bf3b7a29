#include "platform/ui/ProposedTextBox.h"

#include <QFocusEvent>

namespace vesk {

ProposedTextBox::ProposedTextBox(QWidget* parent) : QLineEdit(parent) {}

void ProposedTextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Back from the box's own menu the caret stays where it was left.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MouseFocusReason) {
        deselect();
        end(false);
    }
}

} // namespace vesk
