/*
 * Ties changes of window state to the shared connection's transaction by registering undo steps
 * for its rollback; setRowKey uses this for grid key cells.
 */
#include "common/RollbackUndo.h"

#include "platform/db/Connection.h"
#include "platform/grid/VeskGrid.h"

#include <QPointer>

namespace vesk {

void undoOnRollback(QObject* owner, std::function<void()> undo)
{
    DbCon().onRollback([owner = QPointer<QObject>(owner), undo = std::move(undo)] {
        if (owner)
            undo();
    });
}

void setRowKey(VeskGrid& grid, int row, int col, qint64 key)
{
    const QString before = grid.textMatrix(row, col);
    const QString given = QString::number(key);
    if (before == given)
        return;
    grid.setTextMatrix(row, col, given);
    // The raw grid pointer is enough because the grid is also the owner, checked before the undo
    // runs. A cell that no longer holds the given key, or whose row is gone, is left alone.
    undoOnRollback(&grid, [grid = &grid, row, col, before, given] {
        if (row < grid->rows() && grid->textMatrix(row, col) == given)
            grid->setTextMatrix(row, col, before);
    });
}

} // namespace vesk
