/*
 * Fills two grids, one for the final pages and one for the spot pages, from one shared set of
 * first page definitions. The constructor loads the definitions, fills both grids and only then
 * connects the edit handlers. A finished edit goes from the grid's cells into the shared
 * definition found by its id, and from there into the other grid if that lists the same id. Saving
 * works from the shared definitions, not from the cells, and hands over just the pages of the tab
 * that is showing.
 */
#include "settings/spotFinalseating.h"

#include "common/FieldSize.h"
#include "platform/core/ProgramFolder.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QColor headingBack(0xED, 0xEF, 0xEF);
constexpr int ShownRows = 14;

// The program's icon where it has one, else the picture of the Settings command.
QIcon settingsIcon()
{
    if (!QApplication::windowIcon().isNull())
        return QApplication::windowIcon();
    const QString picture = programPath(QStringLiteral("res/setting.png"));
    return QFile::exists(picture) ? QIcon(picture) : QIcon();
}

QWidget* page(const QString& label, VeskGrid* grid, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    auto* caption = new QLabel(label, w);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    v->addWidget(caption);
    // The grids are created without a parent, so this is where the page becomes the owner that
    // deletes them.
    grid->setParent(w);
    v->addWidget(grid, 1);
    return w;
}

} // namespace

spotFinalseating::spotFinalseating(QWidget* parent)
    : QWidget(parent), m_tabs(new QTabWidget(this)), m_fg(new VeskGrid), m_fg2(new VeskGrid)
{
    setObjectName(QStringLiteral("spotFinalseating"));
    setWindowTitle(QStringLiteral("Spot Final Fields Setting"));
    setWindowIcon(settingsIcon());
    m_fg->setObjectName(QStringLiteral("fg"));
    m_fg2->setObjectName(QStringLiteral("fg2"));
    m_tabs->addTab(page(QStringLiteral("Final Master"), m_fg, m_tabs), QStringLiteral("Final"));
    m_tabs->addTab(page(QStringLiteral("Spot Master"), m_fg2, m_tabs), QStringLiteral("Spot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);

    m_rows.load();
    fill(m_fg, FirstPageDefinitions::finalPages());
    fill(m_fg2, FirstPageDefinitions::spotPages());
    // Each handler captures its own grid, so edited knows which of the two changed. Heading rows
    // refuse the edit before it starts, as they stand for no definition.
    for (VeskGrid* grid : {m_fg, m_fg2}) {
        connect(grid, &VeskGrid::beforeEdit, this, [grid](int row, int, bool* cancel) {
            if (grid->isHeadingRow(row))
                *cancel = true;
        });
        connect(grid, &VeskGrid::afterEdit, this,
                [this, grid](int row, int, GridEditEnd) { edited(grid, row); });
    }
}

QSize spotFinalseating::sizeHint() const
{
    // The Final grid is measured for both tabs, which works because fill gives both grids the same
    // column widths.
    const QTableView* view = m_fg->view();
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c))
            width += view->columnWidth(c);
    // Row 0 holds the column titles, so row 1 is the first that can give a real height; a grid
    // with titles alone falls back to the default height.
    const int rowHeight = m_fg->rows() > 1 ? view->rowHeight(1) : view->verticalHeader()->defaultSectionSize();
    const int height = 2 * view->frameWidth() + view->horizontalHeader()->sizeHint().height() + ShownRows * rowHeight;
    const QSize around = layout()->sizeHint() - m_fg->sizeHint(); // tabs, caption and margins
    // The floor of zero keeps a grid hint larger than the layout's from shrinking the result.
    return QSize(width, height) + around.expandedTo(QSize(0, 0));
}

void spotFinalseating::fill(VeskGrid* grid, const QStringList& pages)
{
    const QList<FirstPageDefinition*> rows = m_rows.rowsOf(pages);
    grid->setRedraw(false);
    grid->removeHeadings();
    grid->setCols(6);
    // The outline bar and the grouping column take no keys: Tab goes along the check box and
    // the two texts of each line, line after line, and out of the grid past the last.
    grid->setFixedCols(CatogaryCol + 1);
    grid->setTabLines(HideCol, {});
    // One title row comes on top of the definitions: 10 definitions give 11 rows, with data from
    // row 1.
    grid->setRows(1 + int(rows.size()));
    grid->setFixedRows(1);
    // Column 1 has no width but must still be filled, because the grouping below reads its text.
    const int widths[] = {230, 0, 1080, 4770, 3870, 1140};
    for (int c = 0; c < 6; ++c)
        grid->setColWidth(c, widths[c]);
    grid->setTextMatrix(0, HideCol, QStringLiteral("Show/Hide"));
    grid->setTextMatrix(0, LeftCol, QStringLiteral("Left Heading"));
    grid->setTextMatrix(0, DefaultCol, QStringLiteral("By Default value"));
    grid->setTextMatrix(0, IdCol, QStringLiteral("Id"));
    grid->setColDataType(HideCol, GridDataType::Boolean);
    // The limits come from the field sizes of the table, so longer text is stopped while it is
    // typed.
    grid->setColEditMaxLength(LeftCol, fieldSize(QStringLiteral("SpotFinalMaster"), QStringLiteral("LeftColum")));
    grid->setColEditMaxLength(DefaultCol, fieldSize(QStringLiteral("SpotFinalMaster"), QStringLiteral("RightFirstColum")));
    // The hidden id ties a grid row to its definition; edited relies on it, since row numbers
    // differ between the tabs.
    grid->setColHidden(IdCol, true);
    int r = 1;
    for (const FirstPageDefinition* row : rows) {
        grid->setRowHeight(r, 400);
        grid->setTextMatrix(r, CatogaryCol, row->catogary);
        grid->setChecked(r, HideCol, row->ishide);
        grid->setTextMatrix(r, LeftCol, row->leftColum);
        grid->setTextMatrix(r, DefaultCol, row->rightFirstColum);
        grid->setTextMatrix(r, IdCol, QString::number(row->idNo));
        ++r;
    }
    grid->setOutlineCol(0);
    // Grouping goes by runs of equal text, so it has to wait until the rows are filled. Afterwards
    // headings are told apart by isHeadingRow, not by position.
    grid->groupRuns(CatogaryCol, headingBack);
    for (int row = grid->fixedRows(); row < grid->rows(); ++row)
        if (grid->isHeadingRow(row))
            grid->setRowHeight(row, 400);
    grid->setRedraw(true);
}

void spotFinalseating::edited(VeskGrid* grid, int row)
{
    if (grid->isHeadingRow(row))
        return;
    FirstPageDefinition* shared = m_rows.row(grid->textMatrix(row, IdCol).toLongLong());
    if (!shared)
        return;
    // All three values are copied whichever cell was edited, so the handler needs no column.
    shared->ishide = grid->isChecked(row, HideCol);
    shared->leftColum = grid->textMatrix(row, LeftCol);
    shared->rightFirstColum = grid->textMatrix(row, DefaultCol);
    // The other tab lists a page SF1 row too: it shows the same values.
    VeskGrid* twin = other(grid);
    // The whole grid is searched by id: after an edit of id 7 on one tab, each line with id 7 on
    // the other takes the same three values.
    for (int r = twin->fixedRows(); r < twin->rows(); ++r) {
        if (twin->isHeadingRow(r) || twin->textMatrix(r, IdCol).toLongLong() != shared->idNo)
            continue;
        twin->setChecked(r, HideCol, shared->ishide);
        twin->setTextMatrix(r, LeftCol, shared->leftColum);
        twin->setTextMatrix(r, DefaultCol, shared->rightFirstColum);
    }
}

void spotFinalseating::Save_data()
{
    // Index 0 is Final because the constructor adds that tab first; a new tab order has to be
    // matched here.
    m_rows.save(m_tabs->currentIndex() == 0 ? FirstPageDefinitions::finalPages() : FirstPageDefinitions::spotPages());
}

} // namespace vesk
