#pragma once

namespace vesk {

class VeskGrid;

// Stops a grid's redraw for the life of the object, so that many cell writes are shown
// together at its end; the grid's redraw is then as it was before.
class GridRedrawPause
{
public:
    explicit GridRedrawPause(VeskGrid& grid);
    ~GridRedrawPause();
    GridRedrawPause(const GridRedrawPause&) = delete;
    GridRedrawPause& operator=(const GridRedrawPause&) = delete;

private:
    VeskGrid& m_grid;
    bool m_redraw;
};

} // namespace vesk
