#pragma once

#include "lossbasis/LossLine.h"

#include <vector>

namespace vesk {

class VeskGrid;

// The loss-basis sheet LossAssessGrid: the lines of every basis one below the other, under
// a heading row per basis name. The cells are the lines; heading rows belong to none.
class LossSheet
{
public:
    enum Col {
        Group = 1,
        Srno,
        Heading,
        Amount,
        Percent,
        GroupId,
        Id,
        Symbol,
        FieldName,
        IsPer,
        IdNo,
        GrandTotal,
        LossId,
        Cols
    };

    explicit LossSheet(VeskGrid& grid);

    VeskGrid& grid() const { return m_grid; }

    // Empties the sheet and shows the lines, grouped under heading rows.
    void show(const std::vector<LossLine>& lines);
    // The lines as the cells hold them, top to bottom.
    std::vector<LossLine> lines() const;
    // Writes the amounts, grand totals and ids of the lines back into their rows (the same
    // lines, in the same order) with the looks of the total lines.
    void write(const std::vector<LossLine>& lines);
    bool isLine(int row) const;
    // The line of a row; -1 for a heading row or a row outside.
    int lineIndex(int row) const;
    // Regroups under heading rows and sizes the columns.
    void outline();
    // Whether the cell takes typing: a shown cell right of the group of a line that is no
    // subtotal or grand total.
    bool takesTyping(int row, int col) const;
    // Whether the user types the line's amount: a line that takes typing whose amount is not
    // computed (a percentage line's is while amountsComputed).
    bool amountTyped(int row, bool amountsComputed) const;

private:
    LossLine lineAt(int row) const;
    void writeRow(int row, const LossLine& line);

    VeskGrid& m_grid;
};

} // namespace vesk
