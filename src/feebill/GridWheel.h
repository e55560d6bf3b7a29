#pragma once

#include <QObject>

class QAbstractScrollArea;
class QScrollArea;

namespace vesk {

// The wheel over a grid of a scrolled page: a grid that shows its own scroll bar scrolls its
// rows; any other scrolls the page, so the rows stay where the user sees them and the next
// click lands on the cell under the pointer.
class GridWheel : public QObject
{
public:
    static void attach(QAbstractScrollArea* grid, QScrollArea* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridWheel(QAbstractScrollArea* grid, QScrollArea* page);

    QAbstractScrollArea* m_grid;
    QScrollArea* m_page;
};

} // namespace vesk
