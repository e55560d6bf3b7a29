#pragma once

#include <QString>

namespace vesk::report {
class Report;
}

namespace vesk {

// The layout a test registered for the name, or null.
report::Report* testLayout(const QString& name);

} // namespace vesk
