#pragma once

#include <QDate>
#include <QString>

namespace vesk {

class PopupControl;
class Recordset;

// The due reminders: not closed, dated on or before the day, with their report and the
// report's insurer (a reminder without either is never due). The query takes the day as
// its one bound value.
QString dueRemindersSql();
void openDueReminders(Recordset& rs, const QDate& today = QDate::currentDate());

// Lays out the reminder pop-up for a number of due reminders.
void SetOffice2003Theme(PopupControl& popup, int dueCount);
void SetOffice2007Theme(PopupControl& popup, int dueCount);

} // namespace vesk
