/*
 * Wraps a table view so that callers can number rows from 1, with the heading as row 0, while the
 * model counts its records from 0. Column 0 has no text, and column c shows field c - 1. Clicks
 * leave as signals with the row already converted, and key presses are offered to keyDown before
 * the view handles them. Column widths come in as twips and text widths go out as pixels.
 */
#include "app/OpenReportGrid.h"

#include "app/OpenReportDelegate.h"
#include "app/OpenReportModel.h"
#include "platform/grid/GridTypes.h"
#include "platform/grid/KeyCodes.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace {
// Widths kept; past it the ones kept are let go.
constexpr int KeptWidths = 4096;
} // namespace

OpenReportGrid::OpenReportGrid(OpenReportModel* model, QWidget* parent)
    : QWidget(parent), m_model(model), m_view(new QTableView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setModel(m_model);
    // The view does not take ownership of a delegate, so the parent given here is what deletes it.
    m_view->setItemDelegate(new OpenReportDelegate(m_view));
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setWordWrap(false);
    m_view->setTabKeyNavigation(false); // a list to pick from: Tab moves on to Open, not along a row
    m_view->setCornerButtonEnabled(false);
    m_view->verticalHeader()->hide();
    // One height for every row: the rows need not be measured, however many there are.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->installEventFilter(this);
    // Each layout of the view raises both scroll bars, the horizontal one first, which paints
    // both anew however little changed. With the horizontal one kept on top, its raise moves
    // nothing: only the vertical one is painted, and it is stacked back under.
    m_view->verticalScrollBar()->parentWidget()->installEventFilter(this);
    // Giving this widget the focus puts it on the table, where the arrow keys work.
    setFocusProxy(m_view);
    connect(m_view, &QTableView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT clicked(index.row() + 1, index.column()); });
    connect(m_view, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT doubleClicked(index.row() + 1, index.column()); });
}

int OpenReportGrid::rows() const
{
    return m_model->count() + 1;
}

int OpenReportGrid::cols() const
{
    return std::max(2, m_model->columnCount());
}

QString OpenReportGrid::textMatrix(int row, int col) const
{
    if (col < 1)
        return {};
    if (row == 0)
        return m_model->fields().value(col - 1);
    return m_model->text(row - 1, col - 1);
}

// Gives -1 when no cell is current, not 0, which would be the heading; callers that need a record
// test for less than 1.
int OpenReportGrid::row() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() + 1 : -1;
}

// Row 0 asks for model row -1, and an invalid index leaves the current row as it was. The column
// is kept, but is at least 1, as column 0 has no text.
void OpenReportGrid::setRow(int row)
{
    const QModelIndex index = m_model->index(row - 1, std::max(1, m_view->currentIndex().column()));
    if (index.isValid())
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void OpenReportGrid::clearCurrent()
{
    m_view->selectionModel()->clear();
}

// A row out of range is brought to the nearest record: with 40 records, row 0 goes to model row 0
// and row 100 to 39.
void OpenReportGrid::setTopRow(int row)
{
    const QModelIndex index = m_model->index(std::clamp(row - 1, 0, std::max(0, m_model->count() - 1)), 0);
    if (index.isValid())
        m_view->scrollTo(index, QAbstractItemView::PositionAtTop);
}

int OpenReportGrid::topRow() const
{
    // rowAt gives -1 where no row lies at the top edge, so an empty list yields 0.
    return m_view->rowAt(0) + 1;
}

// Gives 0 for a hidden view, whose height says nothing yet, and callers then use a number of their
// own. The 1 added covers a row cut off at the bottom: 400 pixels at 22 a row give 18 + 1 = 19.
int OpenReportGrid::rowsInView() const
{
    if (!m_view->isVisible())
        return 0;
    const int rowHeight = std::max(1, m_view->verticalHeader()->defaultSectionSize());
    return m_view->viewport()->height() / rowHeight + 1;
}

void OpenReportGrid::scrollToEnd()
{
    m_view->scrollToBottom();
}

void OpenReportGrid::showCell(int row, int col)
{
    const QModelIndex index = m_model->index(row - 1, col);
    if (index.isValid())
        m_view->scrollTo(index);
}

void OpenReportGrid::setColWidth(int col, int twips)
{
    m_view->setColumnWidth(col, twipsToPixels(twips));
}

QRect OpenReportGrid::cellRect(int row, int col) const
{
    const QRect inView = m_view->visualRect(m_model->index(row - 1, col));
    return inView.translated(m_view->viewport()->mapTo(this, QPoint(0, 0)));
}

int OpenReportGrid::textWidth(const QString& text) const
{
    const QFont& font = m_view->font();
    // Widths are kept by text alone and hold for one font, so a changed font empties the table as
    // a full one does.
    if (font != m_measuredFont || m_widths.size() >= KeptWidths) {
        m_widths.clear();
        m_measuredFont = font;
    }
    auto found = m_widths.constFind(text);
    if (found == m_widths.cend())
        found = m_widths.insert(text, QFontMetrics(font).horizontalAdvance(text));
    return *found;
}

bool OpenReportGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ZOrderChange) {
        QWidget* vertical = m_view->verticalScrollBar()->parentWidget();
        QWidget* horizontal = m_view->horizontalScrollBar()->parentWidget();
        const QObjectList& stacked = m_view->children();
        // Among sibling widgets the later child is the one on top. Restacking raises another
        // ZOrderChange, but by then the vertical bar comes first in the list and the test fails,
        // so this does not go round in a circle.
        if (watched == vertical && stacked.indexOf(vertical) > stacked.indexOf(horizontal))
            vertical->stackUnder(horizontal);
    }
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int keyCode = keyCodeFromQt(key->key());
        if (keyCode != 0) {
            // The handler gets the code by pointer and may set it to 0 to keep the key from the
            // view; left unchanged, the key goes on to the table as usual.
            Q_EMIT keyDown(&keyCode, key->modifiers());
            if (keyCode == 0)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vesk
