#pragma once

#include "receipts/ReceiptStore.h"

namespace vesk {

class VeskGrid;

// The receipt window's lists: read-only grids picked by whole rows, headed by field names.
namespace ReceiptGrid {

void makeList(VeskGrid& grid);
// Writes the rows over the grid under one heading row of the field names.
void show(VeskGrid& grid, const ReceiptStore::Rows& rows);
// Column widths in twips, first to last, for the columns there are.
void setWidths(VeskGrid& grid, const QList<int>& twips);
// The heading texts of the grid's columns, first to last.
QStringList headings(const VeskGrid& grid);
// The rows below the heading.
int count(const VeskGrid& grid);

} // namespace ReceiptGrid

} // namespace vesk
