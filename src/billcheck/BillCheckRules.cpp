/*
 * Decides what the bill-check sheet does without touching a grid: default tax types, the text of
 * amounts, the delete question and the cell that follows an edit. Cell values and heading rows are
 * read through functions the caller passes in.
 */
#include "billcheck/BillCheckRules.h"

#include "billcheck/BillCheckColumns.h"
#include "platform/core/NumberText.h"

namespace vesk::BillCheckRules {

using namespace BillCheckColumns;

int defaultTaxType(int groupcode)
{
    return groupcode == 1 ? 1 : 3;
}

QString amountText(double amount)
{
    return amount == 0 ? QString() : singleText(float(amount));
}

bool hasAmount(double sum)
{
    return sum != 0;
}

QString deleteQuestion(int groupcode)
{
    return QStringLiteral("Are you sure do you want to delete this") +
           (groupcode == 1 ? QStringLiteral(" Part ?") : QStringLiteral(" Labour ?"));
}

Cell nextCell(Cell at, int lastRow, const std::function<double(int, int)>& value,
              const std::function<bool(int)>& isHeading)
{
    bool anyAmount = false;
    for (int c = FirstAmount; c <= LastAmount; ++c)
        anyAmount = anyAmount || value(at.row, c) != 0;
    Cell next = at;
    // With 500 in Glass of row 4, Enter there goes to row 5, while Enter in an empty Labour cell
    // goes back to Glass of row 4.
    if (anyAmount) {
        if (value(at.row, at.col) > 0) {
            if (at.row >= lastRow)
                return at;
            next.row = at.row + 1;
            // A heading in the last row is not stepped over, so next.row never passes lastRow.
            if (isHeading(next.row) && next.row < lastRow)
                ++next.row;
            next.col = FirstAmount;
        }
    } else {
        if (at.row >= lastRow)
            return at;
        next.row = at.row + 1;
    }
    for (int c = FirstAmount; c <= Del; ++c)
        if (value(next.row, c) > 0) {
            next.col = c;
            break;
        }
    return next;
}

} // namespace vesk::BillCheckRules
