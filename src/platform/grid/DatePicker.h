#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace vesk {

class DateCalendar;

// The date box of every window: its date shown as "dd/mm/yyyy" and typed so, with or without
// the slashes; the text is read as a whole when Enter is pressed or the box is left, never
// through the locale. A text that is no date is refused with one message and the box's date
// comes back. The calendar drops down from the button at its end and on Alt+Down. A box that
// allows no date shows none as an empty box, and emptying it takes none. The box is entered
// with its date selected (SelectOnEntry), so that a date typed replaces it.
class DatePicker : public QLineEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    // The box's date: a date typed and not yet taken counts; invalid for an empty box that
    // allows none.
    QDate date() const;
    // An invalid date empties a box that allows none and is ignored by one that does not.
    void setDate(const QDate& date);

    bool allowsNone() const { return m_allowsNone; }
    void setAllowsNone(bool allows) { m_allowsNone = allows; }

    // Takes what is typed: false, after the message, when it is no date.
    bool takeTyped();

    // The one message for a text typed as a date that is no date.
    static void refuseTyped(const QString& typed, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void dateChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A refusal said at once, or once the click that left the box is done (a save it
    // started then says it and stops).
    enum class Refusal { Now, Later };
    bool takeTyped(Refusal when);
    // The refused text back in the box, selected, to be typed again.
    void giveBack(const QString& typed);
    void take(const QDate& date);
    // The typed text read as the box reads it: nullopt when it is no date.
    std::optional<QDate> typedDate() const;

    QDate m_date;
    bool m_allowsNone = false;
};

} // namespace vesk
