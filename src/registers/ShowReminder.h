#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace vesk {

class RichTextBox;
class VeskGrid;

// "Show Reminder": the reminders due, with their reports; a double-click shows a
// reminder's subject and text, "Don't Show Next Time" closes the chosen one.
class ShowReminder : public QWidget
{
    Q_OBJECT

public:
    explicit ShowReminder(QWidget* parent = nullptr, const QDate& today = QDate::currentDate());
    ~ShowReminder() override;

    // Wide enough to show every column of the list whole.
    QSize sizeHint() const override;

    VeskGrid* fg() const { return m_grid; }
    QLineEdit* Subject() const { return m_subject; }
    RichTextBox* ReminderText() const { return m_text; }
    QCheckBox* chIsClose() const { return m_close; }

    static constexpr int ReminderIdCol = 4;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void place(double widthDivisor, double heightDivisor);
    void FillDueGrid();
    void ShowReminderText(int row);
    void closeChosen();

    VeskGrid* m_grid;
    QLineEdit* m_subject;
    RichTextBox* m_text;
    QCheckBox* m_close;
    QDate m_today;
    bool m_placed = false;
};

} // namespace vesk
