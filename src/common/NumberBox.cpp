#include "common/NumberBox.h"

#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/db/TypedNumber.h"
#include "platform/ui/CaretPlace.h"
#include "platform/ui/OpenEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <limits>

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
    OpenEdit::watch(
        *this,
        [this] {
            const QString typed = m_box.text();
            const std::optional<QString> refusal = commit();
            if (refusal) {
                sayRefusal(m_box, *refusal);
                giveBack(typed);
            }
            return !refusal;
        },
        // After the save the box holds the figure as it was typed, the caret where it was, while
        // it still shows that figure (a save that starts a new form leaves its box alone).
        [this]() -> OpenEdit::Reopen {
            if (!m_box.isModified())
                return {};
            QString shown;
            try {
                const std::optional<TypedNumber> typedAs = typedNumberFor(m_field, m_box.text());
                shown = typedAs ? typedAs->shown : m_box.text();
            } catch (const VeskError&) {
                return {}; // refused: the end says so and gives the text back itself
            }
            return [this, typed = m_box.text(), caret = CaretPlace::of(m_box), shown] {
                if (m_box.window()->focusWidget() != &m_box || m_box.text() == typed || m_box.text() != shown)
                    return;
                const QString accepted = m_accepted;
                m_box.setText(typed);
                m_accepted = accepted;
                m_box.setModified(true);
                caret.putBack(m_box);
            };
        });
}

void NumberBox::attach(QLineEdit& box, const NumberCell& field)
{
    new NumberBox(box, field);
}

void NumberBox::put(QLineEdit& box, const QString& figure)
{
    const auto* checked = box.findChild<NumberBox*>(QStringLiteral("NumberBox"), Qt::FindDirectChildrenOnly);
    if (!checked || figure.trimmed().isEmpty()) {
        box.setText(figure);
        return;
    }
    const std::optional<double> value = numberOfText(figure.trimmed());
    const std::optional<qint64> whole = value ? wholeInRange(*value, std::numeric_limits<qint32>::min(),
                                                             std::numeric_limits<qint32>::max())
                                              : std::nullopt;
    if (whole && checked->holdsWholeNumbers()) {
        box.setText(QString::number(*whole));
        return;
    }
    box.setText(figure);
}

bool NumberBox::holdsWholeNumbers() const
{
    if (m_field.table.isEmpty())
        return false;
    const TableInfo& info = DbCon().tableInfo(m_field.table);
    const int index = info.indexOf(m_field.column);
    return index >= 0 && info.column(index).kind == ColumnKind::Integer;
}

std::optional<QString> NumberBox::commit()
{
    if (!m_box.isModified())
        return std::nullopt;
    try {
        const std::optional<TypedNumber> typed = typedNumberFor(m_field, m_box.text());
        m_accepted = typed ? typed->shown : m_box.text();
    } catch (const VeskError& e) {
        m_box.setText(m_accepted);
        return e.description();
    }
    m_box.setText(m_accepted);
    return std::nullopt;
}

void NumberBox::giveBack(const QString& typed)
{
    // The focus first: what the field left ends with reads this box's value, not the text.
    m_box.setFocus(Qt::OtherFocusReason);
    const QString accepted = m_accepted;
    m_box.setText(typed);
    m_accepted = accepted;
    m_box.setModified(true);
    m_box.selectAll();
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_box)
        return false;
    // A menu or list popping up over the box, or another window taking the keyboard, does not
    // end its edit.
    const auto reason =
        event->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(event)->reason() : Qt::OtherFocusReason;
    bool ends = event->type() == QEvent::FocusOut && reason != Qt::PopupFocusReason &&
                reason != Qt::ActiveWindowFocusReason;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        ends = key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    if (ends) {
        const QString typed = m_box.text();
        if (const std::optional<QString> refusal = commit()) {
            QPointer<NumberBox> self(this);
            sayRefusalLater(m_box, *refusal, [self, typed] {
                if (self)
                    self->giveBack(typed);
            });
        }
    }
    return false;
}

} // namespace vesk
