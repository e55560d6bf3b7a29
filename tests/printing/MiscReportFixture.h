#pragma once

#include <QtGlobal>

namespace vesk::test {

namespace MiscReport {
inline constexpr qint32 Fire = 571;
inline constexpr qint32 Engineering = 572;
inline constexpr qint32 Miscellaneous = 573;
inline constexpr qint32 Bare = 574; // a fire report with particulars only
} // namespace MiscReport

// A fire, an engineering and a miscellaneous report of a surveyors' firm in Pune, each with
// its particulars, narrative under the kind's headings and loss lines; the fire report
// with two photographs, the miscellaneous one on the total-loss basis too; and a fire report
// with particulars only.
void addMiscReports();

} // namespace vesk::test
