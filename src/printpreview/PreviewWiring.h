#pragma once

#include <functional>

namespace vesk {

// Shows the report submission window (modeless, one instance); set by the window that
// provides it. While it is unset, the motor preview's command 1691 is refused with 438.
inline std::function<void()> ShowReportSubmision;

} // namespace vesk
