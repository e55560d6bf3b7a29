#pragma once

#include <QString>

namespace vesk {

class CommandControl;

// The titled tooltip of a control: its title (or caption) in bold over its tip text.
// A disabled control's tip ends with a line saying that it is unavailable.
QString controlToolTip(const CommandControl& control);
QString unavailableText();

} // namespace vesk
