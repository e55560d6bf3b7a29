#pragma once

#include <QDate>
#include <QObject>

class QCalendarWidget;
class QLineEdit;

namespace vesk {

// The calendar a date box drops down: the button at the box's end, Alt+Down and F4 show it under
// the box on the box's date (today when it holds none); the day picked is handed back and
// the focus goes back to the box.
class DateCalendar : public QObject
{
    Q_OBJECT

public:
    explicit DateCalendar(QLineEdit* box);

    void show();

Q_SIGNALS:
    void picked(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_box;
    QCalendarWidget* m_calendar = nullptr;
};

} // namespace vesk
