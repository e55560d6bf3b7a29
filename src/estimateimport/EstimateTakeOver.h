#pragma once

#include "assessment/AssessmentLine.h"

#include <QList>
#include <QString>
#include <vector>

namespace vesk {

class AssessmentHost;
struct GridFileData;

// Taking the part and labour sheets of the import editor into a report's assessment: each
// data row becomes a stored line of sub-group 1 (parts) or 2 (labour) with the next serial
// number of its sub-group, the report's tax of the group and the row's estimate.
namespace EstimateTakeOver {

// What the take-over reads of one sheet row: column 1 the description, column 2 the
// particular, column 3 the estimate.
struct SheetLine
{
    QString description;
    QString particular;
    QString amount;
};

// The data rows of a sheet file (row 0 is its header).
QList<SheetLine> linesOf(const GridFileData& sheet);
// The lines of a sheet file; none when the path is empty or its file is gone. A file that
// cannot be read is refused with a VeskError.
QList<SheetLine> readSheet(const QString& path);

// The estimate of a cell: its leading number once commas and blanks are taken out
// ("2,500.00" is 2500, "1 500" is 1500, "Rs. 500" is 0).
double amountOf(const QString& text);

inline constexpr int PartSubGroup = 1;
inline constexpr int LabourSubGroup = 2;

// The assessment lines of the sheets, numbered on from the serials the report stores.
std::vector<AssessmentLine> linesFor(AssessmentHost& host, bool addendum, const QList<SheetLine>& parts,
                                     const QList<SheetLine>& labour);

// Stores the lines of both sheets in one transaction (a failure stores none of them), then
// lets the host recompute the heading, the totals and the stored estimate totals. Returns
// the number of lines stored.
int takeOver(AssessmentHost& host, bool addendum, const QList<SheetLine>& parts, const QList<SheetLine>& labour);

} // namespace EstimateTakeOver
} // namespace vesk
