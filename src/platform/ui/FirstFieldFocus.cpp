#include "platform/ui/FirstFieldFocus.h"
#include "platform/ui/ProposedTextBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace vesk {

namespace {

const char* const Placed = "firstFieldPlaced";
const char* const KeepsFocus = "firstFieldKeepsFocus";

bool inPartKeepingFocus(QWidget* focus, const QWidget& window)
{
    for (QWidget* w = focus; w && w != &window; w = w->parentWidget())
        if (w->property(KeepsFocus).toBool())
            return true;
    return false;
}

} // namespace

FirstFieldFocus::FirstFieldFocus(QObject* parent) : QObject(parent) {}

bool FirstFieldFocus::isField(const QWidget& widget)
{
    if (auto* box = qobject_cast<const QLineEdit*>(&widget))
        return !box->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget))
        return !spin->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(&widget))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
        return !plain->isReadOnly();
    if (auto* tick = qobject_cast<const QAbstractButton*>(&widget))
        return tick->isCheckable() && !qobject_cast<const QPushButton*>(&widget);
    return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

void FirstFieldFocus::keepsFocus(QWidget& part)
{
    part.setProperty(KeepsFocus, true);
}

QWidget* FirstFieldFocus::firstField(QWidget& window)
{
    return firstInChain(window, isField);
}

QWidget* FirstFieldFocus::firstTypingField(QWidget& page)
{
    QWidget* first = firstField(page);
    if (!qobject_cast<QRadioButton*>(first))
        return first;
    const auto typedInto = [](const QWidget& w) {
        return takesTyping(w) || qobject_cast<const QAbstractItemView*>(&w) != nullptr;
    };
    QWidget* box = firstInChain(page, typedInto);
    return box ? box : first;
}

QWidget* FirstFieldFocus::firstInChain(QWidget& window, bool (*wanted)(const QWidget&))
{
    // The focus chain is the whole top-level window's; the window's part of it is looked at.
    QWidget* w = &window;
    do {
        w = w->nextInFocusChain();
        if (w != &window && window.isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && wanted(*w))
            return w;
    } while (w && w != &window);
    return nullptr;
}

void FirstFieldFocus::focusFirstField(QWidget& window)
{
    if (!window.isVisible() || !window.isEnabled())
        return;
    // A field the window chose itself keeps the focus; in a dialog a list or grid that has it
    // gives way to the first field, the box above it where there is one.
    QWidget* focus = window.focusWidget();
    if (focus && focus->isVisible() && inPartKeepingFocus(focus, window))
        return;
    const bool listInDialog = qobject_cast<QAbstractItemView*>(focus) && qobject_cast<QDialog*>(&window);
    if (focus && focus != &window && window.isAncestorOf(focus) && focus->isVisible() && isField(*focus) &&
        !listInDialog) {
        // Its text is selected as a Tab into it selects it, so that the first key replaces it;
        // not once typing has begun there (keys typed while the window opened), nor a text the
        // program proposed to be written on.
        if (auto* box = qobject_cast<QLineEdit*>(focus); box && !box->isReadOnly() && !box->hasSelectedText() &&
                                                          !box->isModified() && !qobject_cast<ProposedTextBox*>(box))
            box->selectAll();
        return;
    }
    QWidget* first = firstField(window);
    // In a dialog a list or grid first in the chain is for picking: the keys go to the first
    // box that takes typing, where there is one.
    if (first && qobject_cast<QDialog*>(&window) && qobject_cast<QAbstractItemView*>(first))
        if (QWidget* box = firstInChain(window, takesTyping))
            first = box;
    if (first)
        first->setFocus(Qt::TabFocusReason); // as a Tab into it: a box's text is selected
}

bool FirstFieldFocus::takesTyping(const QWidget& widget)
{
    if (auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->isEditable();
    return isField(widget) && !qobject_cast<const QAbstractItemView*>(&widget) &&
           !qobject_cast<const QAbstractButton*>(&widget);
}

bool FirstFieldFocus::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at first.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    QWidget* window = nullptr;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(watched)) {
        // Only as it opens: a child window shown again keeps the focus where the user left it.
        window = frame->widget();
        if (!window || window->property(Placed).toBool())
            return false;
        window->setProperty(Placed, true);
    } else if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
        window = dialog;
    }
    if (!window)
        return false;
    // After the window's own opening steps, which may place the focus themselves.
    QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
        if (window)
            focusFirstField(*window);
    });
    return false;
}

} // namespace vesk
