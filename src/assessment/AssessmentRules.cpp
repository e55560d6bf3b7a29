/*
 * Answers questions about a sheet row from plain values: which tax type, serial, column, hint or
 * wording applies. Nothing here keeps state or touches a grid, so the caller applies each result
 * itself. defaultTaxType, deleteQuestion and columnAfterEstimate treat any group code but 1 as
 * labour, whereas acceptedEstimateColumn also insists on 2.
 */
#include "assessment/AssessmentRules.h"

#include "assessment/AssessmentColumns.h"

namespace vesk::AssessmentRules {

using namespace AssessmentCol;

int defaultTaxType(int groupcode)
{
    return groupcode == 1 ? PartTaxType : LabourTaxType;
}

QString deleteQuestion(int groupcode)
{
    return QStringLiteral("Are you sure do you want to delete this")
           + (groupcode == 1 ? QStringLiteral(" Part ?") : QStringLiteral(" Labour ?"));
}

QString metalHeading(int intDep)
{
    return QStringLiteral("Metal ") + QString::number(intDep) + QStringLiteral("%");
}

int nextSerial(int highestStored)
{
    // Zero or less means nothing is stored yet: 0 gives 1, while 7 gives 8.
    return highestStored > 0 ? highestStored + 1 : 1;
}

int columnAfterCommit(int col)
{
    return col == Under ? int(Particular) : col + 1;
}

int columnAfterEstimate(int groupcode)
{
    return groupcode == 1 ? int(Metal) : int(Labour);
}

int acceptedEstimateColumn(int groupcode, int currentCol)
{
    if (currentCol < Metal || currentCol > Labour)
        return -1;
    if (groupcode == 1)
        return currentCol;
    // The current column does not matter for labour: with Metal current, the estimate still lands
    // in Labour.
    if (groupcode == 2)
        return Labour;
    return -1;
}

bool isUnassessed(bool del, bool ko, double metal, double rubber, double fibre, double labour)
{
    if (del || ko)
        return false;
    return metal == 0 && rubber == 0 && fibre == 0 && labour == 0;
}

QString columnHint(int col)
{
    // The copy hint stands over columns 6 to 10, one to the left of where F3 copies.
    if (col >= QtyAss && col <= Fiber)
        return HintCopyEstimate;
    if (col == Under)
        return HintGroup;
    if (col == Labour)
        return HintDelete;
    return {};
}

} // namespace vesk::AssessmentRules
