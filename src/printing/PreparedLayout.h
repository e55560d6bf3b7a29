#pragma once

#include <QString>

namespace vesk::report {
class Report;
}

namespace vesk {

// The program's instance of the layout, pointed at the database, its last data dropped and
// the rows of the selection read as they are now; a layout not built raises 91.
report::Report& preparedLayout(const QString& name, const QString& selection);

} // namespace vesk
