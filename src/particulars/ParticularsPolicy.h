#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

// What differs between the report windows that carry a particulars grid: the definition
// table and its order, the label indent, the column set, and the small editing rules.
struct ParticularsPolicy
{
    QString definitionTable;                      // SpotFinalMaster, ReinspectionMaster, ...
    QString orderColumn = QStringLiteral("Srno"); // position within the category
    bool filtersPages = true;                     // only the given pages, hidden rows left out
    int columnCount = 19;                         // 18 where there is no Iscanceledit column
    QString labelIndent = QStringLiteral("  ");
    bool intRefusesLetters = true;

    // The motor final and spot report's grid.
    static ParticularsPolicy motor();
};

} // namespace vesk
