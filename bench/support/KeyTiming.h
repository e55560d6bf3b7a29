#pragma once

#include <Qt>

class QLineEdit;

namespace vesk::bench {

// Every event the work left behind, painting included.
void settle();

// One key typed into the box (a character, or a key such as Backspace when ascii is 0) and
// every event it leaves handled: the time in milliseconds. Waits after it so that the keys
// come at a typist's pace of one every paceMs.
double keyMs(QLineEdit* box, Qt::Key key, char ascii, int paceMs);

} // namespace vesk::bench
