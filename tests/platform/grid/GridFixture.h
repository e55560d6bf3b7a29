#pragma once

#include "platform/grid/VeskGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <memory>

namespace vesk::test {

// The grids the grid's tests type into, shown in a window of their own.
class GridFixture
{
protected:
    std::unique_ptr<VeskGrid> m_grid;

    // A grid of 3 columns and 4 rows, its column 1 a drop-down of `list` (none when empty),
    // owned by `window`, which is shown.
    static VeskGrid* gridInWindow(QWidget& window, const QString& list)
    {
        auto* grid = new VeskGrid(&window);
        grid->setCols(3);
        grid->setRows(4);
        grid->setColComboList(1, list);
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        return grid;
    }

    // A grid of 5 columns, a heading row and rows 1 .. rows-1 shown in a window.
    VeskGrid& makeGrid(int rows = 6)
    {
        m_grid = std::make_unique<VeskGrid>();
        m_grid->setCols(5);
        m_grid->setFixedRows(1);
        m_grid->setRows(rows);
        for (int c = 0; c < 5; ++c)
            m_grid->setTextMatrix(0, c, QString("H%1").arg(c));
        m_grid->resize(600, 300);
        m_grid->show();
        m_grid->activateWindow();
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(m_grid.get());
        return *m_grid;
    }

    QWidget* editor() const { return m_grid->view()->indexWidget(m_grid->view()->currentIndex()); }

    QLineEdit* lineEditor() const
    {
        QWidget* w = editor();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->lineEdit();
        return qobject_cast<QLineEdit*>(w);
    }

    void resetGrid()
    {
        if (m_grid)
            m_grid->disconnect(); // the tests' handlers capture their own locals
        m_grid.reset();
    }
};

} // namespace vesk::test
