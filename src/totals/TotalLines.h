#pragma once

#include <QString>

namespace vesk {

// The fixed lines of the totals grid fgtotal: caption, the stored field an add or less line
// comes from, and whether the line adds to the grand total or takes from it.
namespace TotalLines {

enum Line {
    Parts = 1,
    Labour,
    LabourFromParts,
    Depreciation,
    InsuredShare,
    LessExcess,
    ImposedExcess,
    ValontryExcess,
    LessSalvage,
    AddTowing,
    AddSpotRepair,
    Count = AddSpotRepair
};

struct Definition
{
    QString caption;
    QString fieldName; // empty for the lines computed from the sums
    bool adds;
};

const Definition& definition(int line); // 1 .. Count

// The line of an add/less field name (letter case ignored); 0 when none carries it.
int lineOfField(const QString& fieldName);

} // namespace TotalLines
} // namespace vesk
