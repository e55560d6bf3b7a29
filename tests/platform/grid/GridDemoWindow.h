#pragma once

#include <QWidget>

namespace vesk {

class VeskGrid;

// A small window showing what the grid offers: outline headings, a keyed drop-down column,
// a date column, an amount column with a mask and a tick-box column.
class GridDemoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GridDemoWindow(QWidget* parent = nullptr);

    VeskGrid* grid() const { return m_grid; }

private:
    VeskGrid* m_grid;
};

} // namespace vesk
