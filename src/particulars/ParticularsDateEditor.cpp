#include "particulars/ParticularsDateEditor.h"

#include "platform/grid/DateCalendar.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/GridDate.h"
#include "platform/ui/CaretPlace.h"
#include "platform/ui/OpenEdit.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>

#include <utility>

namespace vesk {

ParticularsDateEditor::ParticularsDateEditor(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    connect(new DateCalendar(this), &DateCalendar::picked, this, &ParticularsDateEditor::setDate);
    hide();
    // A save takes the date as leaving the editor does; a text that is no date, refused with
    // its message, is back in the editor, selected, and stops the save.
    OpenEdit::watch(
        *this,
        [this] {
            if (!isVisible())
                return true;
            const QString typed = text();
            const bool refused = !m_escaped && !typed.trimmed().isEmpty() && !date().isValid();
            Q_EMIT left();
            if (refused)
                giveBack(typed);
            return !refused;
        },
        // After the save it is open again over its cell as it was, the date taken its cell's own.
        [this]() -> OpenEdit::Reopen {
            if (!isVisible() || m_escaped)
                return {};
            const QDate taken = date();
            const QString cellText = taken.isValid() ? formatGridDate(taken) + m_timeOfDay : m_cellText;
            return [this, typed = text(), caret = CaretPlace::of(*this), cellText] {
                if (isVisible() || !parentWidget() || !parentWidget()->isVisible())
                    return;
                m_cellText = cellText;
                setText(typed);
                show();
                raise();
                setFocus(Qt::OtherFocusReason);
                caret.putBack(*this);
            };
        });
}

void ParticularsDateEditor::setCellText(const QString& text, const QString& typed)
{
    m_cellText = text;
    m_escaped = false;
    // A cell may hold a time of day after its date ("10/07/2024 12:00"): the editor takes
    // the date, and the time stays with whatever date is taken.
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    const QDate own = parseGridDate(blank < 0 ? trimmed : trimmed.left(blank));
    m_timeOfDay = blank < 0 || !own.isValid() ? QString() : trimmed.mid(blank);
    m_opened = own.isValid() ? own : QDate::currentDate();
    setDate(m_opened);
    selectAll();
    if (!typed.isEmpty())
        insert(typed);
}

std::optional<QString> ParticularsDateEditor::take()
{
    // Hidden with the keyboard, it would pass it on to the next field (the report number):
    // the grid under it takes it first.
    if (hasFocus() && parentWidget()) {
        const QScopedValueRollback<bool> taking(m_taking, true);
        parentWidget()->setFocus(Qt::OtherFocusReason);
    }
    hide();
    if (std::exchange(m_escaped, false))
        return m_cellText;
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return QString();
    const QDate taken = date();
    if (taken.isValid())
        return formatGridDate(taken) + m_timeOfDay;
    QPointer<ParticularsDateEditor> self(this);
    OpenEdit::refuseLater(
        *parentWidget(),
        [self, refusal = typedDateRefusal(typed, m_opened, m_field)] {
            if (self)
                DatePicker::refuseTyped(refusal, self->parentWidget());
        },
        [self, typed = text()] {
            if (self && !self->isVisible())
                self->giveBack(typed);
        });
    return std::nullopt;
}

void ParticularsDateEditor::giveBack(const QString& typed)
{
    show();
    raise();
    setText(typed);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

QDate ParticularsDateEditor::date() const
{
    return parseTypedDate(text(), m_opened);
}

void ParticularsDateEditor::setDate(const QDate& date)
{
    setText(formatGridDate(date));
}

bool ParticularsDateEditor::event(QEvent* event)
{
    // Tab takes the date and goes on as Enter does (Shift+Tab back), before the focus chain
    // would take it.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier))
                Q_EMIT enteredBack();
            else
                Q_EMIT entered();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void ParticularsDateEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT entered();
        return;
    case Qt::Key_Escape:
        m_escaped = true;
        Q_EMIT escaped();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A line edit leaves these to the grid and the page below, which would scroll.
        if (const QDate shown = date().isValid() ? date() : m_opened; shown.isValid()) {
            setDate(shown.addDays(event->key() == Qt::Key_Up ? 1 : -1));
            selectAll();
        }
        event->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        event->accept();
        return;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void ParticularsDateEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A list popping up, or another window taking the keyboard (a refusal's message box among
    // them), ends no edit: the date is taken when the keyboard leaves the editor in its window.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible() && !m_taking)
        Q_EMIT left();
}

} // namespace vesk
