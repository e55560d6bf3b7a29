#pragma once

#include <QString>

namespace vesk {

class PopupControl;

// Lays out the reminder pop-up for a number of due reminders.
void SetOffice2003Theme(PopupControl& popup, int dueCount);
void SetOffice2007Theme(PopupControl& popup, int dueCount);

} // namespace vesk
