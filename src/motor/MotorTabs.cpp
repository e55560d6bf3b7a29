/*
 * Keeps the fixed facts of each tab in one table and answers the functions below from it. rowOf
 * turns a tab number into its row, or into null when the number is out of range, and each function
 * has a neutral answer for null: an empty caption, not shown, no topic, page 0.
 */
#include "motor/MotorTabs.h"

#include "motor/MotorMode.h"

#include <array>

namespace vesk::MotorTabs {

namespace {

struct TabRow
{
    const char* caption;
    bool final;
    bool spot;
    int finalTopic; // 0: the switch leaves the topic
    int spotTopic;
    int printStart;
};

// The rows follow the order of the Tab enum, whose values index them, so a new tab must go into
// both at the same place. End Remark, tab 5, gives topic 191 in a final report and 57 in a spot
// report.
constexpr std::array<TabRow, Count> tabs{{
    {"&Final", true, true, 111, 171, 0},
    {"&Assessment", true, false, 64, 64, 0},
    {"R/T/N/&C Basis", true, false, 65, 65, 0},
    {"&Bill Check", true, false, 66, 66, 1},
    {"&Spot Damages", false, true, 16, 16, 0},
    {"&End Remark", true, true, 191, 57, 0},
    {"A&ttach Letter", true, true, 191, 185, 3},
    {"&Import Estimate", true, false, 0, 0, 0},
    {"Attach &Photos", true, true, 27, 27, 0},
    {"Survey Bi&ll", true, true, 2, 2, 2},
}};

const TabRow* rowOf(int tab)
{
    return tab >= 0 && tab < Count ? &tabs[std::size_t(tab)] : nullptr;
}

} // namespace

QString caption(int tab)
{
    const TabRow* row = rowOf(tab);
    return row ? QString::fromLatin1(row->caption) : QString();
}

bool shownIn(int tab, int policyCode)
{
    const TabRow* row = rowOf(tab);
    return row && (MotorMode::isFinal(policyCode) ? row->final : row->spot);
}

std::optional<int> helpTopic(int tab, int policyCode)
{
    const TabRow* row = rowOf(tab);
    if (!row)
        return std::nullopt;
    const int topic = MotorMode::isFinal(policyCode) ? row->finalTopic : row->spotTopic;
    if (topic == 0)
        return std::nullopt;
    return topic;
}

int printStartTab(int tab)
{
    const TabRow* row = rowOf(tab);
    return row ? row->printStart : 0;
}

} // namespace vesk::MotorTabs
