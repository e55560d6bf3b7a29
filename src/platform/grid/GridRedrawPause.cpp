/*
 * Switches a grid's redraw off, then restores the saved state.
 */
#include "platform/grid/GridRedrawPause.h"

#include "platform/grid/VeskGrid.h"

namespace vesk {

GridRedrawPause::GridRedrawPause(VeskGrid& grid) : m_grid(grid), m_redraw(grid.redraw())
{
    m_grid.setRedraw(false);
}

GridRedrawPause::~GridRedrawPause()
{
    // Within an outer pause this restores false.
    m_grid.setRedraw(m_redraw);
}

} // namespace vesk
