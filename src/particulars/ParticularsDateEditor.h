#pragma once

#include <QDateEdit>

namespace vesk {

// The date editor laid over a "Dtp" cell: shows and gives the date as "dd/mm/yyyy" (read
// explicitly, never through the locale), and knows a cell that holds no date. Delete
// empties it; Escape puts back the cell's own date, or no date for an empty cell.
class ParticularsDateEditor : public QDateEdit
{
    Q_OBJECT

public:
    explicit ParticularsDateEditor(QWidget* parent = nullptr);

    // Takes the cell's text: its date, or today for an empty (or unreadable) cell.
    void setCellText(const QString& text);
    // The date to write into the cell; empty when the editor holds no date.
    QString cellText() const;
    bool isEmptyDate() const { return date() == minimumDate(); }
    void clearDate() { setDate(minimumDate()); }

Q_SIGNALS:
    void entered(); // Enter: take the date and go on
    void escaped(); // Escape: the cell's own date is back
    void left();    // the focus went elsewhere (not to the calendar)

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_cellText;
};

} // namespace vesk
