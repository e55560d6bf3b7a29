#pragma once

#include "platform/grid/VeskGrid.h"

#include <QStringList>

// The texts of one column of a grid's data rows.
inline QStringList gridColumn(const vesk::VeskGrid& grid, int col)
{
    QStringList out;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        out << grid.textMatrix(r, col);
    return out;
}
