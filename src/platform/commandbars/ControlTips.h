#pragma once

#include <QString>

namespace vesk {

class CommandControl;

// The titled tooltip of a control: its title (or caption) in bold over its tip text.
QString controlToolTip(const CommandControl& control);

} // namespace vesk
