/*
 * Filters the wheel events of a grid's viewport and hands them to the page's vertical scroll bar
 * while the grid shows none.
 */
#include "feebill/GridWheel.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace vesk {

GridWheel::GridWheel(QAbstractScrollArea* grid, QScrollArea* page) : QObject(grid), m_grid(grid), m_page(page)
{
    grid->viewport()->installEventFilter(this);
}

void GridWheel::attach(QAbstractScrollArea* grid, QScrollArea* page)
{
    // The grid is the QObject parent, so it deletes the filter.
    new GridWheel(grid, page);
}

bool GridWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || watched != m_grid->viewport())
        return false;
    if (m_grid->verticalScrollBar()->isVisible())
        return false;
    QCoreApplication::sendEvent(m_page->verticalScrollBar(), event);
    return true;
}

} // namespace vesk
