#pragma once

#include <QString>
#include <functional>

namespace vesk {

// The rules of the bill-check sheet, apart from its grid.
namespace BillCheckRules {

// The tax type a new item of a group takes: 1 for spare parts, 3 for any other group.
int defaultTaxType(int groupcode);

// An amount as its cell shows it: empty for 0, else its single-precision text; a negative
// amount stays visible, so that saving its line again keeps it.
QString amountText(double amount);

// Whether a new item has any amount: the exact sum of its amounts is not 0.
bool hasAmount(double sum);

// The "Are you sure ..." question of a line's delete.
QString deleteQuestion(int groupcode);

// The cell after an edit ended with Enter in (row, col): value reads a cell as a number,
// isHeading tells a sub-group heading row, lastRow is the grid's last row.
struct Cell
{
    int row;
    int col;
    bool operator==(const Cell&) const = default;
};
Cell nextCell(Cell at, int lastRow, const std::function<double(int, int)>& value,
              const std::function<bool(int)>& isHeading);

} // namespace BillCheckRules
} // namespace vesk
