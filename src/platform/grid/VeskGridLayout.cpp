// The grid's columns, rows, spans and outline headings, as the view shows them.
#include "platform/grid/VeskGrid.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridView.h"
#include "platform/core/VeskError.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace vesk {

// ---- columns -----------------------------------------------------------------------------

void VeskGrid::applyColumn(int col)
{
    if (col < 0 || col >= cols())
        return;
    const GridModel::Column& column = m_model->column(col);
    QHeaderView* header = m_view->horizontalHeader();
    // A stored width of 0 hides the column just as the flag does, and clearing the flag alone does
    // not bring it back.
    const bool hidden = column.hidden || column.widthTwips == 0;
    m_view->setColumnHidden(col, hidden);
    if (!hidden)
        header->resizeSection(col, designWidth(col));
    // A change to one column alters the room left for those that give way, so they are fitted
    // again.
    fitGivingColumns();
}

int VeskGrid::designWidth(int col) const
{
    const GridModel::Column& column = m_model->column(col);
    // A negative width means none was set and gives 960 twips. A set width is at least one pixel,
    // so a very small one does not round down to nothing.
    int pixels = column.widthTwips < 0 ? twipsToPixels(960) : std::max(1, twipsToPixels(column.widthTwips));
    if (m_captionsWhole && fixedRows() > 0)
        pixels = std::max(pixels, captionWidth(col));
    return pixels;
}

void VeskGrid::setColGivesWay(int col, bool on)
{
    // Leaving when nothing changes also keeps a column from being listed twice, which would make
    // fitGivingColumns() cut it twice.
    if (col < 0 || col >= cols() || m_givingCols.contains(col) == on)
        return;
    if (on)
        m_givingCols.append(col);
    else
        m_givingCols.removeAll(col);
    // The filter is taken off and put back, so it is installed only while some column gives way.
    m_view->viewport()->removeEventFilter(this);
    if (!m_givingCols.isEmpty())
        m_view->viewport()->installEventFilter(this);
    // When the last column leaves the list fitGivingColumns() does nothing, so the resize in
    // applyColumn() is what restores the design width.
    applyColumn(col);
}

bool VeskGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fitGivingColumns();
    return QWidget::eventFilter(watched, event);
}

void VeskGrid::fitGivingColumns()
{
    // Resizing sections can show or hide a scroll bar, which resizes the viewport and calls this
    // again through eventFilter(). m_fitting stops that loop.
    if (m_givingCols.isEmpty() || m_fitting)
        return;
    const QScopedValueRollback fitting(m_fitting, true);
    QHeaderView* header = m_view->horizontalHeader();
    int wanted = 0;
    int canGive = 0;
    for (int col = 0; col < cols(); ++col) {
        if (colHidden(col) || m_model->column(col).widthTwips == 0)
            continue;
        wanted += designWidth(col);
        // A column gives way down to its caption and no further. One whose caption is already as
        // wide as the column has nothing to give.
        if (m_givingCols.contains(col))
            canGive += std::max(0, designWidth(col) - captionWidth(col));
    }
    // Zero when all columns fit. When even the full give is not enough, the cut stops at canGive
    // and the view has to scroll.
    const int missing = std::clamp(wanted - m_view->viewport()->width(), 0, canGive);
    int left = missing;
    for (int col : std::as_const(m_givingCols)) {
        if (colHidden(col) || m_model->column(col).widthTwips == 0)
            continue;
        const int give = std::max(0, designWidth(col) - captionWidth(col));
        // Each column is cut in proportion to what it can give, rounded up so no pixel is left
        // over, with left as the limit. If 21 pixels are missing and two columns can give 30 and
        // 10, the first loses 16 and the second min(10, 5, 6) = 5.
        const int cut = canGive > 0 ? std::min({give, left, (missing * give + canGive - 1) / canGive}) : 0;
        left -= cut;
        // The cut is taken from the design width, not the present one, so the columns grow back
        // when the viewport widens.
        header->resizeSection(col, designWidth(col) - cut);
    }
}

int VeskGrid::wholeWidth() const
{
    const QHeaderView* header = m_view->horizontalHeader();
    // Room for the vertical scroll bar is counted whether or not it is showing.
    int width = 2 * m_view->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (!m_view->verticalHeader()->isHidden())
        width += m_view->verticalHeader()->width();
    for (int col = 0; col < cols(); ++col) {
        if (colHidden(col) || m_model->column(col).widthTwips == 0)
            continue;
        const bool narrows = m_givingCols.contains(col) || header->sectionResizeMode(col) == QHeaderView::Stretch;
        // Columns that can narrow count with their caption only. Without fixed rows there is no
        // caption to go by, so the design width is used.
        width += narrows && fixedRows() > 0 ? captionWidth(col) : designWidth(col);
    }
    return width;
}

int VeskGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    const int width = m_model->column(col).widthTwips;
    // A column without a set width reports what it measures on screen. A set width comes back in
    // twips as stored, even while the column is hidden.
    return width < 0 ? pixelsToTwips(m_view->horizontalHeader()->sectionSize(col)) : width;
}

void VeskGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols())
        return;
    // A negative width becomes 0 and hides the column; it does not bring back the default width.
    m_model->column(col).widthTwips = std::max(twips, 0);
    applyColumn(col);
}

void VeskGrid::setStretchCol(int col)
{
    if (col >= 0 && col < cols())
        m_view->horizontalHeader()->setSectionResizeMode(col, QHeaderView::Stretch);
}

bool VeskGrid::colHidden(int col) const
{
    return col >= 0 && col < cols() && m_model->column(col).hidden;
}

void VeskGrid::setColHidden(int col, bool hidden)
{
    if (col < 0 || col >= cols())
        return;
    m_model->column(col).hidden = hidden;
    applyColumn(col);
}

GridDataType VeskGrid::colDataType(int col) const
{
    return col >= 0 && col < cols() ? m_model->column(col).type : GridDataType::Text;
}

void VeskGrid::setColDataType(int col, GridDataType type)
{
    if (col < 0 || col >= cols())
        return;
    m_model->column(col).type = type;
    m_model->cellsChanged(fixedRows(), col, rows() - 1, col);
}

QString VeskGrid::colFormat(int col) const
{
    return col >= 0 && col < cols() ? m_model->column(col).format : QString();
}

void VeskGrid::setColFormat(int col, const QString& format)
{
    if (col < 0 || col >= cols())
        return;
    m_model->column(col).format = format;
    m_model->cellsChanged(fixedRows(), col, rows() - 1, col);
}

int VeskGrid::colAlignment(int col) const
{
    return col >= 0 && col < cols() ? m_model->column(col).alignment : -1;
}

void VeskGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= cols())
        return;
    m_model->column(col).alignment = int(alignment);
    m_model->cellsChanged(fixedRows(), col, rows() - 1, col);
}

QString VeskGrid::colComboList(int col) const
{
    return col >= 0 && col < cols() ? m_model->column(col).comboList : QString();
}

void VeskGrid::setColComboList(int col, const QString& list)
{
    // This goes through the model, unlike the plain fields, because the column also holds the
    // parsed list that editorList() returns, and the two must agree.
    if (col >= 0 && col < cols())
        m_model->setColumnComboList(col, list);
}

int VeskGrid::colEditMaxLength(int col) const
{
    return col >= 0 && col < cols() ? m_model->column(col).editMaxLength : 0;
}

void VeskGrid::setColEditMaxLength(int col, int length)
{
    if (col >= 0 && col < cols())
        m_model->column(col).editMaxLength = std::max(length, 0);
}

void VeskGrid::moveColumn(int from, int to)
{
    m_model->moveColumn(from, to);
}

void VeskGrid::autoSizeColumns()
{
    const QFontMetrics metrics(font());
    for (int c = 0; c < cols(); ++c) {
        // Columns hidden by a width of 0 must be skipped, as setColWidth() would give them a width
        // and show them.
        if (m_model->column(c).hidden || m_model->column(c).widthTwips == 0)
            continue;
        int width = 0;
        for (int r = 0; r < rows(); ++r) {
            const QString shown = m_model->displayText(r, c);
            // A text of several lines needs only the width of its longest line. Fixed rows are
            // measured too, so captions fit.
            for (const QString& line : shown.split(u'\n'))
                width = std::max(width, metrics.horizontalAdvance(line));
            if (m_model->row(r).heading && c == m_outlineCol)
                width = std::max(width, 15);
        }
        // Ten pixels are added to the text: a widest line of 50 gives a column of 60.
        setColWidth(c, pixelsToTwips(width + 10));
    }
}

// ---- rows --------------------------------------------------------------------------------

void VeskGrid::applyRowLayout(int firstRow, int lastRow)
{
    if (lastRow < 0 || lastRow >= rows())
        lastRow = rows() - 1;
    QHeaderView* header = m_view->verticalHeader();
    const int standard = twipsToPixels(m_defaultRowHeight);
    // While the grid does not redraw, the rows are laid out once when it redraws again.
    const bool quietly = !redraw();
    // With a null pointer the blocker does nothing. With the header it holds back the resize
    // signals while redraw is off.
    const QSignalBlocker quiet(quietly ? header : nullptr);
    bool headingPaused = false;
    for (int r = std::max(firstRow, fixedRows()); r <= lastRow; ++r) {
        const int twips = m_model->row(r).heightTwips;
        // A height of 0 still leaves a row one pixel high; unlike a column width of 0 it does not
        // hide it.
        const int pixels = twips < 0 ? standard : std::max(1, twipsToPixels(twips));
        const int section = m_model->toViewRow(r);
        const int size = header->sectionSize(section);
        if (size != pixels) {
            // The row heading is never shown: a resized row need not find where it would
            // repaint it.
            if (!headingPaused && header->updatesEnabled()) {
                header->setUpdatesEnabled(false);
                headingPaused = true;
            }
            // try_emplace keeps the first size noted for a section. A row going from 20 to 30 to
            // 40 during one pause stays recorded with 20, its size before the pause.
            if (quietly)
                m_quietSizes.try_emplace(section, size);
            header->resizeSection(section, pixels);
        }
    }
    // Updates are switched on again only if this call switched them off.
    if (headingPaused)
        header->setUpdatesEnabled(true);
}

void VeskGrid::applyRowVisibility(int firstRow, int lastRow)
{
    if (lastRow < 0 || lastRow >= rows())
        lastRow = rows() - 1;
    // A row is hidden when it is hidden itself or its heading above is collapsed.
    bool underCollapsed = false;
    // The rows above the range are read only to learn whether the last heading before it is
    // collapsed.
    for (int r = fixedRows(); r < firstRow && r < rows(); ++r) {
        if (m_model->row(r).heading)
            underCollapsed = m_model->row(r).collapsed;
    }
    for (int r = std::max(firstRow, fixedRows()); r <= lastRow; ++r) {
        const GridModel::Row& gridRow = m_model->row(r);
        bool hidden = gridRow.hidden;
        // A heading is not hidden by its own collapsed state or by that of the heading before it.
        // It ends the earlier group, so groups do not nest.
        if (gridRow.heading)
            underCollapsed = gridRow.collapsed;
        else
            hidden = hidden || underCollapsed;
        const int section = m_model->toViewRow(r);
        if (m_view->isRowHidden(section) != hidden)
            m_view->setRowHidden(section, hidden);
    }
}

void VeskGrid::applySpans()
{
    // Spans belong to view rows, so after rows are inserted or removed the old ones may sit on the
    // wrong rows. All are rebuilt.
    m_view->clearSpans();
    for (int r = fixedRows(); r < rows(); ++r) {
        if (!m_model->row(r).heading)
            continue;
        int captionCol = -1;
        for (int c = 0; c < cols(); ++c) {
            if (!textMatrix(r, c).isEmpty()) {
                captionCol = c;
                break;
            }
        }
        // The first cell with text spans to the last column: caption column 1 of 5 covers 4
        // columns. A caption in the last column needs no span.
        if (captionCol >= 0 && captionCol < cols() - 1)
            m_view->setSpan(m_model->toViewRow(r), captionCol, 1, cols() - captionCol);
    }
}

int VeskGrid::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    const int twips = m_model->row(row).heightTwips;
    return twips < 0 ? m_defaultRowHeight : twips;
}

void VeskGrid::checkRowHeights(int first, int last, int twips) const
{
    // The checks run before any height is written, so a call that throws leaves the rows as they
    // were. A range with first after last is an error too, not an empty range.
    if (first < 0 || last >= rows() || first > last)
        throw VeskError(GridErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    if (twips < 0)
        throw VeskError(GridErrNo::InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

void VeskGrid::setRowHeight(int row, int twips)
{
    checkRowHeights(row, row, twips);
    m_model->row(row).heightTwips = twips;
    if (row < fixedRows())
        updateHeader();
    else
        applyRowLayout(row, row);
}

void VeskGrid::setRowHeights(int first, int last, int twips)
{
    checkRowHeights(first, last, twips);
    // One layout for all rows, not one per row: when the redraw comes back.
    const GridRedrawPause oneLayout(*this);
    for (int r = first; r <= last; ++r)
        m_model->row(r).heightTwips = twips;
    // A range may begin in the fixed rows, shown by the header, and go on into the data rows, so
    // both are brought up to date.
    if (first < fixedRows())
        updateHeader();
    applyRowLayout(first, last);
}

int VeskGrid::defaultRowHeight() const
{
    return m_defaultRowHeight;
}

void VeskGrid::setDefaultRowHeight(int twips)
{
    m_defaultRowHeight = std::max(twips, 15);
    m_view->verticalHeader()->setDefaultSectionSize(twipsToPixels(m_defaultRowHeight));
    // Rows with a height of their own keep it; only those with a negative stored height follow the
    // default.
    applyRowLayout();
    updateHeader();
}

bool VeskGrid::rowHidden(int row) const
{
    // This is the row's own flag. A row out of sight under a collapsed heading still reports
    // false.
    return row >= 0 && row < rows() && m_model->row(row).hidden;
}

void VeskGrid::setRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= rows())
        return;
    m_model->row(row).hidden = hidden;
    // The heading above is taken into account, so a row made visible under a collapsed heading
    // stays out of sight until that heading opens.
    applyRowVisibility(row, row);
}

QVariant VeskGrid::rowData(int row) const
{
    return row >= 0 && row < rows() ? m_model->row(row).data : QVariant();
}

void VeskGrid::setRowData(int row, const QVariant& data)
{
    if (row >= 0 && row < rows())
        m_model->row(row).data = data;
}

// ---- outline -----------------------------------------------------------------------------

int VeskGrid::insertHeadingRow(int row, int captionCol, const QString& caption, const QColor& backColor)
{
    // The row may equal rows(), which adds the heading at the end. The caller gets the row really
    // used.
    row = std::clamp(row, fixedRows(), rows());
    m_model->insertRowAt(row);
    GridModel::Row& heading = m_model->row(row);
    heading.heading = true;
    if (backColor.isValid() && captionCol >= 0)
        setCell(GridCellProp::BackColor, row, 0, row, cols() - 1, backColor);
    m_model->setText(row, captionCol, caption);
    applySpans();
    return row;
}

void VeskGrid::groupRuns(int groupCol, const QColor& backColor)
{
    if (groupCol < 0 || groupCol >= cols())
        return;
    const bool wasRedraw = redraw();
    setRedraw(false);
    // Old headings go first, or a second call would treat them as data and group them again.
    removeHeadings();
    QString previous;
    bool first = true;
    for (int r = fixedRows(); r < rows(); ++r) {
        const QString value = textMatrix(r, groupCol);
        // Only neighbouring equal values share a heading: A, A, B, A gives three headings, so sort
        // the column first for one per value. The first flag gives the first run a heading even
        // when its value is empty.
        if (first || value != previous) {
            insertHeadingRow(r, groupCol, value, backColor);
            // The new heading pushed the data row down to r + 1. This step moves onto that row,
            // and the loop's own step goes on to the next.
            ++r;
            first = false;
            previous = value;
        }
    }
    setRedraw(wasRedraw);
    applySpans();
    applyRowVisibility();
    if (rows() > fixedRows())
        setTopRow(fixedRows());
}

void VeskGrid::removeHeadings()
{
    // Going upwards, a removal shifts only rows already looked at, so none is skipped.
    for (int r = rows() - 1; r >= fixedRows(); --r) {
        if (m_model->row(r).heading)
            m_model->removeRowAt(r);
    }
    applySpans();
    // Rows that were out of sight under a collapsed heading show again unless they are hidden
    // themselves.
    applyRowVisibility();
}

bool VeskGrid::isHeadingRow(int row) const
{
    return row >= 0 && row < rows() && m_model->row(row).heading;
}

void VeskGrid::setCollapsed(int headingRow, bool collapsed)
{
    if (!isHeadingRow(headingRow))
        return;
    m_model->row(headingRow).collapsed = collapsed;
    // All rows from the heading down are gone through; those after the next heading follow that
    // heading's state and do not change.
    applyRowVisibility(headingRow);
    m_model->cellsChanged(headingRow, 0, headingRow, cols() - 1);
}

bool VeskGrid::isCollapsed(int headingRow) const
{
    return isHeadingRow(headingRow) && m_model->row(headingRow).collapsed;
}

void VeskGrid::toggleOutline(int row)
{
    // For a row that is not a heading setCollapsed() returns at once, so the call has no effect.
    setCollapsed(row, !isCollapsed(row));
}

void VeskGrid::setOutlineCol(int col)
{
    m_outlineCol = col;
    // All data cells are reported as changed, since both the old and the new outline column may
    // look different.
    m_model->cellsChanged(fixedRows(), 0, rows() - 1, cols() - 1);
}

QColor VeskGrid::headingBackColor() const
{
    return m_model->headingBackColor();
}

void VeskGrid::setHeadingBackColor(const QColor& color)
{
    m_model->setHeadingBackColor(color);
}

} // namespace vesk
