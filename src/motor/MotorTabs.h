#pragma once

#include <QString>
#include <optional>

namespace vesk {

// The tabs of the motor report window's tab strip (C1Tab1), in their order, and what a
// switch to each of them sets.
namespace MotorTabs {

enum Tab {
    Particulars = 0,
    Assessment,
    LossBasis,
    BillCheck,
    SpotDamages,
    EndRemark,
    AttachLetter,
    ImportEstimate,
    AttachPhotos,
    SurveyBill,
    Count
};

// The design caption ("&" marks the access key); the first tab shows the mode's caption.
QString caption(int tab);
// Whether the mode offers the tab.
bool shownIn(int tab, int policyCode);
// The tab strip's help topic while the tab is current; none where a switch leaves it.
std::optional<int> helpTopic(int tab, int policyCode);
// The page the print preview opens on after a switch to the tab: 0 the report, 1 the bill
// check, 2 the survey fee bill, 3 the covering letter.
int printStartTab(int tab);

} // namespace MotorTabs

} // namespace vesk
