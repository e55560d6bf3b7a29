#pragma once

#include <QDate>
#include <QString>

namespace vesk {

class PopupControl;

// The number of due reminders: not closed, dated on or before the day, with their report and
// the report's insurer (a reminder without either is never due). The pop-up shows no more of
// them, so no row of theirs is read.
int countDueReminders(const QDate& today = QDate::currentDate());

// Lays out the reminder pop-up for a number of due reminders.
void SetOffice2003Theme(PopupControl& popup, int dueCount);
void SetOffice2007Theme(PopupControl& popup, int dueCount);

} // namespace vesk
