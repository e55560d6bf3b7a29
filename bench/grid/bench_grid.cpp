// Filling the grid with 30,000 rows of 7 columns and scrolling to the end, against filling
// a plain QStandardItemModel with the same cells, side by side in one run.
#include "platform/grid/VeskGrid.h"
#include "platform/ui/DesignFonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableView>
#include <cstdio>

namespace {

constexpr int rowCount = 30000;
constexpr int colCount = 7;

QString cellText(int r, int c)
{
    return QStringLiteral("r%1 c%2").arg(r).arg(c);
}

qint64 fillGrid(bool redrawOff)
{
    QElapsedTimer timer;
    timer.start();
    vesk::VeskGrid grid;
    grid.resize(800, 600);
    grid.show();
    grid.setCols(colCount);
    grid.setFixedRows(1);
    if (redrawOff)
        grid.setRedraw(false);
    grid.setRows(rowCount + 1);
    for (int r = 1; r <= rowCount; ++r)
        for (int c = 0; c < colCount; ++c)
            grid.setTextMatrix(r, c, cellText(r, c));
    grid.setRedraw(true);
    grid.setTopRow(grid.rows() - 1);
    grid.setCurrentCell(grid.rows() - 1, 0);
    QCoreApplication::processEvents();
    grid.repaint();
    return timer.nsecsElapsed();
}

qint64 fillStandardModel()
{
    QElapsedTimer timer;
    timer.start();
    QStandardItemModel model(rowCount, colCount);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < colCount; ++c)
            model.setItem(r, c, new QStandardItem(cellText(r + 1, c)));
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vesk::installDesignFonts();
    // warm up once, then the better of three runs each
    fillGrid(true);
    fillStandardModel();
    qint64 grid = std::numeric_limits<qint64>::max();
    qint64 gridShown = std::numeric_limits<qint64>::max();
    qint64 standard = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        grid = std::min(grid, fillGrid(true));
        gridShown = std::min(gridShown, fillGrid(false));
        standard = std::min(standard, fillStandardModel());
    }
    const double ratio = double(grid) / double(standard);
    std::printf("grid: fill %d x %d and scroll to the end: %.1f ms\n", rowCount, colCount, grid / 1e6);
    std::printf("grid, redraw left on while filling: %.1f ms (ratio %.2f)\n", gridShown / 1e6,
                double(gridShown) / double(standard));
    std::printf("QStandardItemModel: fill the same cells: %.1f ms\n", standard / 1e6);
    std::printf("ratio grid / standard model: %.2f (goal: at most 3)\n", ratio);
    return 0;
}
