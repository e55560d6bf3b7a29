#pragma once

namespace vesk {

// Hook for the amount boxes and numeric grid columns: leaves every typed character as it is
// (their text is read as a number later).
void NumericKeyPress(int& keyAscii);

// Lets through the control codes 0 to 26 and the characters "-+0123456789."; sets any
// other character code to 0, which swallows it.
void NumericKeyAscii(int& keyAscii);

// On a released key: Enter (13) or Down (40) moves the focus to the next field, Up (38) to
// the previous one, as Tab and Shift+Tab do; any other key does nothing.
void EnterKeyTab(int keyCode);

} // namespace vesk
