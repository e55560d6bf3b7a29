#pragma once

#include <QString>

#include <functional>

namespace vesk::report {
class Report;
}

namespace vesk {

// The program's instance of the layout, pointed at the database, its last data dropped and
// the rows of the selection read as they are now; a layout not built raises 91. The window's
// own locator points the tables, SetReportLocation where none is given.
report::Report& preparedLayout(const QString& name, const QString& selection,
                               const std::function<void(report::Report&)>& locate = {});

} // namespace vesk
