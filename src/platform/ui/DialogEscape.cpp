#include "platform/ui/DialogEscape.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace vesk {

DialogEscape::DialogEscape(QObject* parent) : QObject(parent) {}

bool DialogEscape::holdsTyped(const QDialog& dialog)
{
    const QList<QLineEdit*> boxes = dialog.findChildren<QLineEdit*>();
    return std::any_of(boxes.cbegin(), boxes.cend(), [](const QLineEdit* box) {
        return box->isModified() && !box->isReadOnly() && !box->text().isEmpty();
    });
}

bool DialogEscape::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at first.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
        return false;
    // At the dialog itself the key rises unanswered by everything inside it.
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || !holdsTyped(*dialog))
        return false;
    QWidget* focus = dialog->focusWidget();
    auto* box = qobject_cast<QLineEdit*>(focus);
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        box = combo->lineEdit();
    if (box && box->completer() && box->hasSelectedText() && box->selectionEnd() == box->text().size())
        box->del();
    event->accept();
    return true;
}

} // namespace vesk
