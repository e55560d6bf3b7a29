#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <vector>

namespace vesk::report {

// A cell of a row, in page twips, with the pen width of each border (0: none) and the
// texts and pictures it holds, top to bottom.
struct RtfCell
{
    int left = 0;
    int right = 0;
    int borderLeft = 0;
    int borderRight = 0;
    int borderTop = 0;
    int borderBottom = 0;
    std::vector<const PlacedObject*> objects;
};

// A row of a page as a word processor lays it out: cells side by side from top to bottom.
// A row without objects carries the rules that stand alone on the page.
struct RtfRow
{
    int top = 0;
    int bottom = 0;
    std::vector<RtfCell> cells;

    bool framedAbove() const; // a cell has a border at the top or at its sides
};

struct RtfRows
{
    std::vector<RtfRow> rows; // top to bottom
    // Texts and pictures that lie over others, kept where they stand on the page.
    std::vector<const PlacedObject*> frames;
};

// The placed objects of one area of a page (header, body or footer) as rows: objects beside
// one another share a row, each column of them a cell; lines and boxes become the borders of
// the cells they frame, or rows of their own.
RtfRows rtfRows(const std::vector<const PlacedObject*>& objects);

} // namespace vesk::report
