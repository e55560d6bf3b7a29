// 30,000 rows of 7 columns: filled into the shown VeskGrid, then scrolled page by page to
// the end with every page painted; against a shown QTableView of the same size over a
// QStandardItemModel and over a plain table model doing the same, in alternating runs.
// Goal: the grid at most 1.5 times the view over the plain model (medians); the
// QStandardItemModel view is a note.
#include "BenchGoals.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/DesignFonts.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <vector>

using namespace vesk::bench;

namespace {

constexpr int RowCount = 30000;
constexpr int ColCount = 7;
const QSize ViewSize(800, 600);

QString cellText(int r, int c)
{
    return QStringLiteral("r%1 c%2").arg(r).arg(c);
}

// Texts in one vector, nothing else.
class PlainModel : public QAbstractTableModel
{
public:
    void fill()
    {
        beginResetModel();
        m_texts.reserve(size_t(RowCount) * ColCount);
        for (int r = 0; r < RowCount; ++r)
            for (int c = 0; c < ColCount; ++c)
                m_texts.push_back(cellText(r + 1, c));
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_texts.size() / ColCount); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColCount; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return m_texts[size_t(index.row()) * ColCount + size_t(index.column())];
    }

private:
    std::vector<QString> m_texts;
};

void paintNow(QWidget* viewport)
{
    QCoreApplication::processEvents();
    viewport->repaint();
}

// A page at a time down to the last row; returns the pages painted.
int scrollPages(QTableView& view)
{
    QScrollBar* bar = view.verticalScrollBar();
    int pages = 1;
    paintNow(view.viewport());
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + bar->pageStep());
        paintNow(view.viewport());
        ++pages;
    }
    return pages;
}

int g_pages[3] = {};
int g_rowPixels = 0; // the grid's row height, given to the other views so pages hold as many rows

void likeTheGrid(QTableView& view)
{
    view.verticalHeader()->setDefaultSectionSize(g_rowPixels);
    view.resize(ViewSize);
    view.show();
}

double gridRun()
{
    vesk::VeskGrid grid;
    grid.resize(ViewSize);
    grid.show();
    grid.setCols(ColCount);
    grid.setFixedRows(1);
    grid.setRedraw(false);
    grid.setRows(RowCount + 1);
    for (int r = 1; r <= RowCount; ++r)
        for (int c = 0; c < ColCount; ++c)
            grid.setTextMatrix(r, c, cellText(r, c));
    grid.setRedraw(true);
    g_rowPixels = grid.view()->verticalHeader()->defaultSectionSize();
    // Through the grid's own scrolling: the top row a page further each time.
    int pages = 1;
    paintNow(grid.view()->viewport());
    while (grid.bottomRow() < grid.rows() - 1) {
        grid.setTopRow(grid.bottomRow() + 1);
        paintNow(grid.view()->viewport());
        ++pages;
    }
    g_pages[0] = pages;
    return -1;
}

double standardRun()
{
    QStandardItemModel model(RowCount, ColCount);
    QTableView view;
    likeTheGrid(view);
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColCount; ++c)
            model.setItem(r, c, new QStandardItem(cellText(r + 1, c)));
    view.setModel(&model);
    g_pages[1] = scrollPages(view);
    return -1;
}

double plainRun()
{
    PlainModel model;
    QTableView view;
    likeTheGrid(view);
    model.fill();
    view.setModel(&model);
    g_pages[2] = scrollPages(view);
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vesk::installDesignFonts();
    const int runs = runsFromArgs(argc, argv, 5);
    BenchGoals goals(QStringLiteral("Grid: fill %1 rows of %2 columns, shown, and page to the end").arg(RowCount).arg(ColCount));
    // Warm up once each.
    gridRun();
    standardRun();
    plainRun();
    const PairedTimes standard = alternate(runs, gridRun, standardRun);
    const PairedTimes plain = alternate(runs, gridRun, plainRun);
    goals.note(QStringLiteral("VeskGrid %1 ms (%2 pages), QStandardItemModel view %3 ms (%4 pages), plain model view %5 ms "
                              "(%6 pages); medians of %7 alternating runs")
                   .arg(median(standard.first + plain.first), 0, 'f', 1)
                   .arg(g_pages[0])
                   .arg(standard.secondMedian(), 0, 'f', 1)
                   .arg(g_pages[1])
                   .arg(plain.secondMedian(), 0, 'f', 1)
                   .arg(g_pages[2])
                   .arg(runs));
    goals.note(QStringLiteral("time ratio VeskGrid / QStandardItemModel view %1").arg(1.0 / standard.ratio(), 0, 'f', 2));
    goals.atMost(QStringLiteral("time ratio VeskGrid / plain model view"), 1.0 / plain.ratio(), 1.5);
    return goals.finish();
}
