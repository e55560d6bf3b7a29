#include "platform/grid/DatePicker.h"

#include "platform/grid/DateCalendar.h"
#include "platform/grid/GridDate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/CaretPlace.h"
#include "platform/ui/OpenEdit.h"
#include "platform/ui/SelectOnEntry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

#include <optional>

namespace vesk {

DatePicker::DatePicker(QWidget* parent) : QLineEdit(parent), m_date(QDate::currentDate())
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setText(formatGridDate(m_date));
    SelectOnEntry::attach(*this);
    auto* calendar = new DateCalendar(this);
    connect(calendar, &DateCalendar::picked, this, [this](const QDate& date) {
        take(date);
        selectAll();
    });
    // A save takes a typed date as leaving the box does; refused, it is back, selected.
    OpenEdit::watch(
        *this,
        [this] {
            if (!isModified())
                return true;
            const QString typed = text();
            const std::optional<QString> refusal = takeTyped();
            if (!refusal)
                return true;
            refuseTyped(*refusal, this);
            giveBack(typed);
            return false;
        },
        // After the save the box holds the date as it was typed, the caret where it was, while
        // it still shows that date (a save that starts a new form leaves its box alone).
        [this]() -> OpenEdit::Reopen {
            const std::optional<QDate> typedAs = isModified() ? typedDate() : std::nullopt;
            if (!typedAs)
                return {};
            return [this, typed = text(), caret = CaretPlace::of(*this), shown = formatGridDate(*typedAs)] {
                if (window()->focusWidget() != this || text() == typed || text() != shown)
                    return;
                setText(typed);
                setModified(true);
                caret.putBack(*this);
            };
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

std::optional<QString> DatePicker::takeTyped()
{
    if (const std::optional<QDate> typed = typedDate()) {
        take(*typed);
        return std::nullopt;
    }
    const QString typed = text().trimmed();
    setText(formatGridDate(m_date));
    // An emptied box that needs a date has it back; any other text is refused, the box's date
    // back before the message takes the focus, so that leaving for it finds nothing to refuse.
    if (typed.isEmpty())
        return std::nullopt;
    return typedDateRefusal(typed, m_date, fieldName());
}

void DatePicker::refuseTyped(const QString& refusal, QWidget* parent)
{
    messageBox(refusal, QStringLiteral("VESK"), MsgIcon::Information, MsgButtons::OkOnly, parent);
}

QString DatePicker::fieldName() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    for (const QLabel* label : window()->findChildren<QLabel*>())
        if (label->buddy() == this) {
            QString caption = label->text().trimmed();
            caption.remove(u'&');
            while (caption.endsWith(u':'))
                caption.chop(1);
            return caption.trimmed();
        }
    return {};
}

void DatePicker::giveBack(const QString& typed)
{
    // The focus first: what the field left ends with reads this box's date, not the text.
    setFocus(Qt::OtherFocusReason);
    setText(typed);
    setModified(true);
    selectAll();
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
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QString typed = text();
        if (const std::optional<QString> refusal = takeTyped()) {
            refuseTyped(*refusal, this);
            giveBack(typed);
            event->accept(); // a refused date keeps the Enter from the window's default button
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A menu over the box, or another window taking the keyboard, does not end its edit.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const QString typed = text();
    if (const std::optional<QString> refusal = takeTyped()) {
        QPointer<DatePicker> self(this);
        OpenEdit::refuseLater(
            *this,
            [self, reason = *refusal] {
                if (self)
                    refuseTyped(reason, self);
            },
            [self, typed] {
                if (self)
                    self->giveBack(typed);
            });
    }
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
