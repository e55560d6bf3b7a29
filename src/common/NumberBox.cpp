#include "common/NumberBox.h"

#include "platform/core/VeskError.h"
#include "platform/db/TypedNumber.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vesk {

NumberBox::NumberBox(QLineEdit& box, const NumberCell& field)
    : QObject(&box), m_box(box), m_field(field), m_accepted(box.text())
{
    setObjectName(QStringLiteral("NumberBox"));
    // setText clears the modified flag: a text the code puts in is the box's value.
    connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_box.isModified())
            m_accepted = text;
    });
    box.installEventFilter(this);
}

void NumberBox::attach(QLineEdit& box, const NumberCell& field)
{
    new NumberBox(box, field);
}

bool NumberBox::commitAll(QWidget& root)
{
    for (QLineEdit* box : root.findChildren<QLineEdit*>()) {
        auto* check = box->findChild<NumberBox*>(QStringLiteral("NumberBox"), Qt::FindDirectChildrenOnly);
        try {
            if (check)
                check->commit();
        } catch (const VeskError& e) {
            sayRefusal(*box, e.description());
            return false;
        }
    }
    return true;
}

void NumberBox::commit()
{
    if (!m_box.isModified())
        return;
    try {
        const std::optional<TypedNumber> typed = typedNumberFor(m_field, m_box.text());
        m_accepted = typed ? typed->shown : m_box.text();
    } catch (const VeskError&) {
        m_box.setText(m_accepted);
        throw;
    }
    m_box.setText(m_accepted);
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_box)
        return false;
    // A menu or list popping up over the box does not end its edit.
    bool ends = event->type() == QEvent::FocusOut &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        ends = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (ends) {
        try {
            commit();
        } catch (const VeskError& e) {
            sayRefusalLater(m_box, e.description());
        }
    }
    return false;
}

} // namespace vesk
