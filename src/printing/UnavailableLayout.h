#pragma once

#include <QString>

namespace vesk::report {
class Report;
}

namespace vesk {

// A one-page layout that says the named layout is not yet available, so a page whose
// layout is not built shows that instead of nothing. One kept instance per name.
report::Report& unavailableLayout(const QString& layoutName);

// Whether the layout is such a page.
bool isUnavailableLayout(const report::Report& layout);

// The catalog's layout of the name, else its "not yet available" page.
report::Report& layoutOrUnavailable(const QString& layoutName);

} // namespace vesk
