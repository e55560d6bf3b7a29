#include "platform/grid/DatePicker.h"

#include "platform/grid/DateCalendar.h"
#include "platform/grid/GridDate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "platform/ui/SelectOnEntry.h"

#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpressionValidator>

#include <optional>

namespace vesk {

DatePicker::DatePicker(QWidget* parent) : QLineEdit(parent), m_date(QDate::currentDate())
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]{0,10}")), this));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setText(formatGridDate(m_date));
    SelectOnEntry::attach(*this);
    auto* calendar = new DateCalendar(this);
    connect(calendar, &DateCalendar::picked, this, [this](const QDate& date) {
        take(date);
        selectAll();
    });
    // A save takes a typed date as leaving the box does; refused, it is back, selected.
    OpenEdit::watch(*this, [this] {
        if (!isModified())
            return true;
        const QString typed = text();
        if (takeTyped())
            return true;
        giveBack(typed);
        return false;
    });
}

QDate DatePicker::date() const
{
    return typedDate().value_or(m_date);
}

void DatePicker::setDate(const QDate& date)
{
    if (date.isValid() || m_allowsNone)
        take(date);
}

bool DatePicker::takeTyped()
{
    return takeTyped(Refusal::Now);
}

bool DatePicker::takeTyped(Refusal when)
{
    if (const std::optional<QDate> typed = typedDate()) {
        take(*typed);
        return true;
    }
    const QString given = text();
    const QString typed = given.trimmed();
    setText(formatGridDate(m_date));
    // An emptied box that needs a date has it back; any other text is refused, the box's date
    // back before the message takes the focus, so that leaving for it finds nothing to refuse.
    if (typed.isEmpty())
        return true;
    if (when == Refusal::Now) {
        refuseTyped(typed, window());
        return false;
    }
    QPointer<DatePicker> self(this);
    OpenEdit::refuseLater(
        *this,
        [self, typed] {
            if (self)
                refuseTyped(typed, self->window());
        },
        [self, given] {
            if (self)
                self->giveBack(given);
        });
    return false;
}

void DatePicker::giveBack(const QString& typed)
{
    setText(typed);
    setModified(true);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void DatePicker::refuseTyped(const QString& typed, QWidget* parent)
{
    messageBox(QStringLiteral("\"%1\" is not a date; type it as dd/mm/yyyy.").arg(typed), QStringLiteral("VESK"),
               MsgIcon::Information, MsgButtons::OkOnly, parent);
}

QSize DatePicker::sizeHint() const
{
    // Room for a date and the calendar's button, as a date picker has, not a text box's.
    const QSize box = QLineEdit::sizeHint();
    const int textWidth = fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000"));
    return {textWidth + box.height() + 2 * textMargins().left() + 10, box.height()};
}

QSize DatePicker::minimumSizeHint() const
{
    return sizeHint();
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !takeTyped()) {
        event->accept(); // a refused date keeps the Enter from the window's default button
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Left for a click (on Save, say): the refusal waits for the click, which it stops.
    if (event->reason() != Qt::PopupFocusReason)
        takeTyped(event->reason() == Qt::MouseFocusReason ? Refusal::Later : Refusal::Now);
}

void DatePicker::take(const QDate& date)
{
    const bool changed = date != m_date;
    m_date = date;
    setText(formatGridDate(date));
    if (changed)
        Q_EMIT dateChanged(date);
}

std::optional<QDate> DatePicker::typedDate() const
{
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return m_allowsNone ? std::optional<QDate>(QDate()) : std::nullopt;
    const QDate date = parseTypedDate(typed, m_date);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace vesk
