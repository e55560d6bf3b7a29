#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace vesk {

// The date editor laid over a date cell. The date is typed as "dd/mm/yyyy", with or without
// the slashes; every key typed goes in, and the text is read as a whole when the edit ends
// (explicitly, never through the locale); a day alone is that day of the date it opened on;
// Up and Down step the date a day; the button at its end picks it from a calendar. Enter
// takes the date, Escape puts back the cell's own text. The keys typed while it is open are
// its own.
class ParticularsDateEditor : public QLineEdit
{
    Q_OBJECT

public:
    explicit ParticularsDateEditor(QWidget* parent = nullptr);

    // Opens on the cell's date, or today for a cell without one, all selected so that typing
    // replaces it; typed, the text that began the edit, stands in its place. A time of day
    // after the cell's date is kept.
    void setCellText(const QString& text, const QString& typed = {});
    // Hides the editor and gives the cell's new text: the date as "dd/mm/yyyy", empty when
    // the editor was emptied, the cell's own text after Escape. A text that is no date is
    // refused: none, and the cell keeps its own; once the event at hand is done the message
    // names the field, and the editor is back over the cell with the typed text, selected.
    std::optional<QString> take();
    // The field the refusal names.
    void setFieldName(const QString& field) { m_field = field; }

    // The date the editor holds; invalid when it holds none.
    QDate date() const;
    void setDate(const QDate& date);
    void clearDate() { clear(); }

Q_SIGNALS:
    void entered(); // Enter or Tab: take the date and go on
    void enteredBack(); // Shift+Tab: take the date and go back
    void escaped(); // Escape: the cell's own text is back
    void left();    // the focus went elsewhere (not to the calendar)

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The typed text back in the editor, selected, with the focus.
    void giveBack(const QString& typed);

    QString m_cellText;
    QString m_field;
    QDate m_opened; // the date it opened on
    QString m_timeOfDay; // " 12:00" of a cell holding one, kept with the date taken
    bool m_escaped = false;
    bool m_taking = false; // the grid takes the keyboard as the date is taken
};

} // namespace vesk
