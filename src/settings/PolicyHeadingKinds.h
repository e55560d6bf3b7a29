#pragma once

#include <QString>
#include <QStringList>

namespace vesk::PolicyHeadingKinds {

// The report kinds a heading can take, in the order the "Survey Type" list offers them.
const QStringList& kinds();

// The group label stored in SaveRs for a kind ("SPO" is "Spot"); empty for a text that
// is no kind.
QString groupLabel(const QString& kind);

} // namespace vesk::PolicyHeadingKinds
