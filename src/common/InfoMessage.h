#pragma once

#include <QString>

namespace vesk {

// A message box with the information icon, an OK button and the title.
void ShowInfoMsg(const QString& text, const QString& title);

} // namespace vesk
