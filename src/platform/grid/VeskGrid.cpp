#include "platform/grid/VeskGrid.h"

#include "platform/grid/GridDate.h"
#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridView.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vesk {

namespace {

constexpr qint64 maxHeaderTwips = 1'000'000; // far taller than any screen

} // namespace

VeskGrid::VeskGrid(QWidget* parent)
    : QWidget(parent)
    , m_model(new GridModel(this))
{
    m_view = new GridView(this);
    m_delegate = new GridDelegate(this);
    m_view->setItemDelegate(m_delegate);
    m_model->setBaseFont(font());
    m_view->setModel(m_model);
    m_view->verticalHeader()->setMinimumSectionSize(1);
    m_view->verticalHeader()->setDefaultSectionSize(twipsToPixels(m_defaultRowHeight));
    m_view->horizontalHeader()->setMinimumSectionSize(1);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->horizontalHeader()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &VeskGrid::scrolled);
    // Inserted and removed rows keep the heights, hiding and spans their rows carry.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        applyRowLayout(m_model->toGridRow(first), m_model->toGridRow(last));
        applyRowVisibility(m_model->toGridRow(first));
        applySpans();
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        applyRowVisibility();
        applySpans();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        for (int c = 0; c < cols(); ++c)
            applyColumn(c);
        applyRowLayout();
        applyRowVisibility();
        applySpans();
        updateHeader();
    });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        applyRowLayout();
        applyRowVisibility();
        applySpans();
    });
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int c = first; c <= last; ++c)
            applyColumn(c);
    });
}

VeskGrid::~VeskGrid()
{
    // An open editor would report its closing, focus and key events to this grid while
    // QWidget takes the children down, after this grid has stopped being one. Close it
    // now, with no signal reaching a window that is itself being destroyed.
    blockSignals(true);
    for (QObject* part : m_view->findChildren<QObject*>())
        part->removeEventFilter(m_delegate);
    cancelEditing();
    m_view->setItemDelegate(nullptr);
    disconnect(m_view->verticalScrollBar(), nullptr, this, nullptr);
    m_model->disconnect(this);
}

QTableView* VeskGrid::view() const
{
    return m_view;
}

QModelIndex VeskGrid::indexOf(int row, int col) const
{
    if (row < fixedRows())
        return {};
    return m_model->index(m_model->toViewRow(row), col);
}

// ---- shape -------------------------------------------------------------------------------

int VeskGrid::rows() const { return m_model->rows(); }
int VeskGrid::cols() const { return m_model->cols(); }
int VeskGrid::fixedRows() const { return m_model->fixedRows(); }
int VeskGrid::fixedCols() const { return m_model->fixedCols(); }

void VeskGrid::setRows(int count)
{
    m_model->setRows(std::max(count, fixedRows()));
}

void VeskGrid::resetRows(int count, int rowHeightTwips)
{
    count = std::max(count, fixedRows());
    const int kept = std::min(rows(), count);
    m_model->resetRows(count, std::max(rowHeightTwips, -1));
    // The rows kept in place lose their heights, hiding and spans.
    if (kept > fixedRows())
        applyRowLayout(fixedRows(), kept - 1);
    applyRowVisibility();
    applySpans();
}

void VeskGrid::setCols(int count)
{
    m_model->setCols(count);
    if (fixedCols() > cols())
        m_model->setFixedCols(cols());
}

void VeskGrid::setFixedRows(int count)
{
    m_model->setFixedRows(count);
    updateHeader();
}

void VeskGrid::setFixedCols(int count)
{
    m_model->setFixedCols(count);
}

void VeskGrid::updateHeader()
{
    QHeaderView* header = m_view->horizontalHeader();
    header->setVisible(fixedRows() > 0);
    if (fixedRows() > 0)
        header->setFixedHeight(twipsToPixels(int(std::min<qint64>(qint64(fixedRows()) * rowHeight(0), maxHeaderTwips))) + 2);
}

// ---- texts -------------------------------------------------------------------------------

QString VeskGrid::textMatrix(int row, int col) const
{
    return m_model->text(row, col);
}

void VeskGrid::setTextMatrix(int row, int col, const QString& text)
{
    m_model->setText(row, col, text);
    if (m_captionsWhole && row == 0 && fixedRows() > 0)
        applyColumn(col);
}

void VeskGrid::setCaptionsWhole(bool on)
{
    m_captionsWhole = on;
    for (int col = 0; col < cols(); ++col)
        applyColumn(col);
}

int VeskGrid::captionWidth(int col) const
{
    const QHeaderView* header = m_view->horizontalHeader();
    const QVariant font = m_model->headerData(col, Qt::Horizontal, Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return metrics.horizontalAdvance(textMatrix(0, col)) + 2 * margin + 2;
}

QString VeskGrid::displayText(int row, int col) const
{
    return m_model->displayText(row, col);
}

QString VeskGrid::text() const
{
    return textMatrix(row(), col());
}

void VeskGrid::setText(const QString& text)
{
    setTextMatrix(row(), col(), text);
}

bool VeskGrid::isChecked(int row, int col) const
{
    return GridModel::isTickedText(textMatrix(row, col));
}

void VeskGrid::setChecked(int row, int col, bool checked)
{
    setTextMatrix(row, col, checked ? QStringLiteral("True") : QStringLiteral("False"));
}

void VeskGrid::addItem(const QString& tabSeparated, int row)
{
    if (row < fixedRows() || row > rows())
        row = rows();
    m_model->insertRowAt(row);
    const QStringList texts = tabSeparated.split(u'\t');
    for (int c = 0; c < cols() && c < texts.size(); ++c)
        m_model->setText(row, c, texts.at(c));
}

void VeskGrid::removeItem(int row)
{
    m_model->removeRowAt(row);
}

void VeskGrid::clear()
{
    removeHeadings();
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c)
            m_model->clearStyle(r, c);
    m_model->clearTexts(0, 0, rows() - 1, cols() - 1);
}

void VeskGrid::clearRange(int row1, int col1, int row2, int col2)
{
    m_model->clearTexts(row1, col1, row2, col2);
}

// ---- columns -----------------------------------------------------------------------------

void VeskGrid::applyColumn(int col)
{
    if (col < 0 || col >= cols())
        return;
    const GridModel::Column& column = m_model->column(col);
    QHeaderView* header = m_view->horizontalHeader();
    const bool hidden = column.hidden || column.widthTwips == 0;
    m_view->setColumnHidden(col, hidden);
    if (!hidden)
        header->resizeSection(col, designWidth(col));
    fitGivingColumns();
}

int VeskGrid::designWidth(int col) const
{
    const GridModel::Column& column = m_model->column(col);
    int pixels = column.widthTwips < 0 ? twipsToPixels(960) : std::max(1, twipsToPixels(column.widthTwips));
    if (m_captionsWhole && fixedRows() > 0)
        pixels = std::max(pixels, captionWidth(col));
    return pixels;
}

void VeskGrid::setColGivesWay(int col, bool on)
{
    if (col < 0 || col >= cols() || m_givingCols.contains(col) == on)
        return;
    if (on)
        m_givingCols.append(col);
    else
        m_givingCols.removeAll(col);
    m_view->viewport()->removeEventFilter(this);
    if (!m_givingCols.isEmpty())
        m_view->viewport()->installEventFilter(this);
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
        if (m_givingCols.contains(col))
            canGive += std::max(0, designWidth(col) - captionWidth(col));
    }
    const int missing = std::clamp(wanted - m_view->viewport()->width(), 0, canGive);
    int left = missing;
    for (int col : std::as_const(m_givingCols)) {
        if (colHidden(col) || m_model->column(col).widthTwips == 0)
            continue;
        const int give = std::max(0, designWidth(col) - captionWidth(col));
        const int cut = canGive > 0 ? std::min({give, left, (missing * give + canGive - 1) / canGive}) : 0;
        left -= cut;
        header->resizeSection(col, designWidth(col) - cut);
    }
}

int VeskGrid::wholeWidth() const
{
    const QHeaderView* header = m_view->horizontalHeader();
    int width = 2 * m_view->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (!m_view->verticalHeader()->isHidden())
        width += m_view->verticalHeader()->width();
    for (int col = 0; col < cols(); ++col) {
        if (colHidden(col) || m_model->column(col).widthTwips == 0)
            continue;
        const bool narrows = m_givingCols.contains(col) || header->sectionResizeMode(col) == QHeaderView::Stretch;
        width += narrows && fixedRows() > 0 ? captionWidth(col) : designWidth(col);
    }
    return width;
}

int VeskGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    const int width = m_model->column(col).widthTwips;
    return width < 0 ? pixelsToTwips(m_view->horizontalHeader()->sectionSize(col)) : width;
}

void VeskGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols())
        return;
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
        if (m_model->column(c).hidden || m_model->column(c).widthTwips == 0)
            continue;
        int width = 0;
        for (int r = 0; r < rows(); ++r) {
            const QString shown = m_model->displayText(r, c);
            for (const QString& line : shown.split(u'\n'))
                width = std::max(width, metrics.horizontalAdvance(line));
            if (m_model->row(r).heading && c == m_outlineCol)
                width = std::max(width, 15);
        }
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
    const QSignalBlocker quiet(quietly ? header : nullptr);
    bool headingPaused = false;
    for (int r = std::max(firstRow, fixedRows()); r <= lastRow; ++r) {
        const int twips = m_model->row(r).heightTwips;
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
            if (quietly)
                m_quietSizes.try_emplace(section, size);
            header->resizeSection(section, pixels);
        }
    }
    if (headingPaused)
        header->setUpdatesEnabled(true);
}

void VeskGrid::applyRowVisibility(int firstRow, int lastRow)
{
    if (lastRow < 0 || lastRow >= rows())
        lastRow = rows() - 1;
    // A row is hidden when it is hidden itself or its heading above is collapsed.
    bool underCollapsed = false;
    for (int r = fixedRows(); r < firstRow && r < rows(); ++r) {
        if (m_model->row(r).heading)
            underCollapsed = m_model->row(r).collapsed;
    }
    for (int r = std::max(firstRow, fixedRows()); r <= lastRow; ++r) {
        const GridModel::Row& gridRow = m_model->row(r);
        bool hidden = gridRow.hidden;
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
    applyRowLayout();
    updateHeader();
}

bool VeskGrid::rowHidden(int row) const
{
    return row >= 0 && row < rows() && m_model->row(row).hidden;
}

void VeskGrid::setRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= rows())
        return;
    m_model->row(row).hidden = hidden;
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

// ---- cell properties ---------------------------------------------------------------------

QVariant VeskGrid::cell(GridCellProp prop, int row, int col) const
{
    const GridCellStyle* s = m_model->style(row, col);
    const GridCellStyle none;
    if (!s)
        s = &none;
    switch (prop) {
    case GridCellProp::BackColor: return s->backColor;
    case GridCellProp::ForeColor: return s->foreColor;
    case GridCellProp::FontBold: return s->bold == 1 || (s->bold < 0 && isHeadingRow(row));
    case GridCellProp::FontSize: return s->fontSize;
    case GridCellProp::Alignment: return s->alignment;
    case GridCellProp::Picture: return s->picture;
    case GridCellProp::PictureAlignment: return int(s->pictureAlignment);
    case GridCellProp::DataType: return m_model->isValidCell(row, col) ? int(m_model->cellType(row, col)) : -1;
    case GridCellProp::Format: return m_model->isValidCell(row, col) ? m_model->cellFormat(row, col) : QString();
    case GridCellProp::ComboList: return s->comboList;
    case GridCellProp::WordWrap: return s->wordWrap < 0 ? m_model->wordWrap() : s->wordWrap == 1;
    case GridCellProp::Data: return s->data;
    }
    return {};
}

void VeskGrid::setCell(GridCellProp prop, int row, int col, const QVariant& value)
{
    setCell(prop, row, col, row, col, value);
}

void VeskGrid::setCell(GridCellProp prop, int row1, int col1, int row2, int col2, const QVariant& value)
{
    if (row1 > row2)
        std::swap(row1, row2);
    if (col1 > col2)
        std::swap(col1, col2);
    row1 = std::max(row1, 0);
    col1 = std::max(col1, 0);
    row2 = std::min(row2, rows() - 1);
    col2 = std::min(col2, cols() - 1);
    for (int r = row1; r <= row2; ++r) {
        for (int c = col1; c <= col2; ++c) {
            GridCellStyle& s = m_model->styleFor(r, c);
            switch (prop) {
            case GridCellProp::BackColor: s.backColor = value.value<QColor>(); break;
            case GridCellProp::ForeColor: s.foreColor = value.value<QColor>(); break;
            case GridCellProp::FontBold: s.bold = value.toBool() ? 1 : 0; break;
            case GridCellProp::FontSize: s.fontSize = value.toInt(); break;
            case GridCellProp::Alignment: s.alignment = value.isValid() ? value.toInt() : -1; break;
            case GridCellProp::Picture: s.picture = value.value<QPixmap>(); break;
            case GridCellProp::PictureAlignment: s.pictureAlignment = GridPictureAlignment(value.toInt()); break;
            case GridCellProp::DataType: s.dataType = value.isValid() ? value.toInt() : -1; break;
            case GridCellProp::Format: s.format = value.toString(); break;
            case GridCellProp::ComboList:
                s.comboList = value.toString();
                s.hasComboList = !s.comboList.isEmpty();
                break;
            case GridCellProp::WordWrap: s.wordWrap = value.toBool() ? 1 : 0; break;
            case GridCellProp::Data: s.data = value; break;
            }
        }
    }
    m_model->cellsChanged(row1, col1, row2, col2);
}

void VeskGrid::clearCellStyle(int row1, int col1, int row2, int col2)
{
    for (int r = std::max(row1, 0); r <= row2 && r < rows(); ++r)
        for (int c = std::max(col1, 0); c <= col2 && c < cols(); ++c)
            m_model->clearStyle(r, c);
    m_model->cellsChanged(row1, col1, row2, col2);
}

// ---- behaviour ---------------------------------------------------------------------------

void VeskGrid::setEditable(bool editable)
{
    m_editable = editable;
    if (!editable)
        cancelEditing();
}

bool VeskGrid::wordWrap() const
{
    return m_model->wordWrap();
}

void VeskGrid::setWordWrap(bool on)
{
    m_model->setWordWrap(on);
    m_model->cellsChanged(0, 0, rows() - 1, cols() - 1);
}

void VeskGrid::setRedraw(bool on)
{
    m_model->setRedraw(on);
    if (on) {
        if (quietRowsResized())
            m_view->rowsResized();
        m_view->layOutPending();
    }
    // The cells wait; the scroll bars and heading show their own changes only.
    m_view->viewport()->setUpdatesEnabled(on);
}

bool VeskGrid::quietRowsResized()
{
    // Rows given back the sizes they had leave the scroll bars and the layout as they were.
    const QHeaderView* header = m_view->verticalHeader();
    bool changed = false;
    for (auto it = m_quietSizes.cbegin(); it != m_quietSizes.cend() && !changed; ++it)
        changed = it->first >= header->count() || header->sectionSize(it->first) != it->second;
    m_quietSizes.clear();
    return changed;
}

bool VeskGrid::redraw() const
{
    return m_model->redraw();
}

void VeskGrid::setAllowUserResizing(bool allow)
{
    const auto mode = allow ? QHeaderView::Interactive : QHeaderView::Fixed;
    m_view->horizontalHeader()->setSectionResizeMode(mode);
    m_view->verticalHeader()->setSectionResizeMode(mode);
}

GridTabBehavior VeskGrid::tabBehavior() const
{
    return m_view->tabKeyNavigation() ? GridTabBehavior::Cells : GridTabBehavior::Controls;
}

void VeskGrid::setTabBehavior(GridTabBehavior behavior)
{
    m_view->setTabKeyNavigation(behavior == GridTabBehavior::Cells);
}

void VeskGrid::setToolTipText(const QString& text)
{
    m_toolTip = text;
    m_view->viewport()->setToolTip(text);
}

// ---- editing -----------------------------------------------------------------------------

bool VeskGrid::requestEdit(int row, int col, const QString& typed)
{
    bool cancel = false;
    Q_EMIT beforeEdit(row, col, &cancel);
    if (cancel)
        return false;
    m_editRow = row;
    m_editCol = col;
    m_editEnd = GridEditEnd::FocusLost;
    m_editStartText = typed;
    Q_EMIT startEdit(row, col, &cancel);
    m_editStartText.clear();
    return !cancel;
}

void VeskGrid::editorClosed()
{
    Q_EMIT afterEdit(m_editRow, m_editCol, m_editEnd);
}

GridList VeskGrid::editorList(int row, int col, bool* storesKey) const
{
    *storesKey = false;
    if (!m_comboList.isEmpty())
        return GridList::parse(m_comboList);
    if (const GridCellStyle* s = m_model->style(row, col); s && s->hasComboList) {
        GridList list = GridList::parse(s->comboList);
        *storesKey = list.isKeyed();
        return list;
    }
    if (col >= 0 && col < cols() && !m_model->column(col).comboList.isEmpty()) {
        const GridList& list = m_model->column(col).parsedList;
        *storesKey = list.isKeyed();
        return list;
    }
    return {};
}

int VeskGrid::editorMaxLength(int col) const
{
    if (m_editMaxLength > 0)
        return m_editMaxLength;
    return colEditMaxLength(col);
}

void VeskGrid::commitEditorText(int row, int col, const QString& text, int pickedIndex)
{
    bool storesKey = false;
    const GridList list = editorList(row, col, &storesKey);
    const bool picked = pickedIndex >= 0 && pickedIndex < list.count();
    m_comboIndex = picked ? pickedIndex : -1;
    m_comboData = picked ? list.entry(pickedIndex).key : QString();
    QString value = text;
    if (picked && storesKey && !list.entry(pickedIndex).key.isEmpty())
        value = list.entry(pickedIndex).key;

    const int maxLength = editorMaxLength(col);
    const GridDataType type = m_model->cellType(row, col);
    bool refused = maxLength > 0 && !picked && value.size() > maxLength;
    if (type == GridDataType::Number && !value.trimmed().isEmpty() && !isNumberText(value))
        refused = true;
    if (type == GridDataType::Date && !value.trimmed().isEmpty()) {
        const QDate date = parseGridDate(value);
        if (!date.isValid()) {
            refused = true;
        } else {
            const bool storedIso = QDate::fromString(textMatrix(row, col).left(10), QStringLiteral("yyyy-MM-dd")).isValid();
            value = storedIso ? date.toString(QStringLiteral("yyyy-MM-dd")) : formatGridDate(date);
        }
    }
    if (refused) {
        Q_EMIT editRefused(row, col, text);
        // The check says why, when it refuses the text too.
        if (m_textCheck)
            if (const GridCheckedText checked = m_textCheck(row, col, value); checked.refused)
                Q_EMIT textRefused(row, col, checked.reason);
        return;
    }
    if (m_textCheck) {
        const GridCheckedText checked = m_textCheck(row, col, value);
        if (checked.refused) {
            Q_EMIT editRefused(row, col, text);
            Q_EMIT textRefused(row, col, checked.reason);
            return;
        }
        value = checked.text;
    }
    setTextMatrix(row, col, value);
}

void VeskGrid::toggleTick(int row, int col)
{
    if (!m_editable || !(m_model->flags(indexOf(row, col)) & Qt::ItemIsEditable))
        return;
    if (!requestEdit(row, col))
        return;
    m_editEnd = GridEditEnd::Toggle;
    setChecked(row, col, !isChecked(row, col));
    Q_EMIT afterEdit(row, col, GridEditEnd::Toggle);
}

void VeskGrid::editCell()
{
    const QModelIndex index = m_view->currentIndex();
    if (index.isValid())
        static_cast<QAbstractItemView*>(m_view)->edit(index);
}

bool VeskGrid::isEditing() const
{
    return m_view->currentEditor() != nullptr;
}

QString VeskGrid::editText() const
{
    QWidget* editor = m_view->currentEditor();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    return {};
}

void VeskGrid::setEditText(const QString& text)
{
    QWidget* editor = m_view->currentEditor();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->isEditable())
        combo->setEditText(text);
}

void VeskGrid::finishEditing()
{
    if (QWidget* editor = m_view->currentEditor()) {
        m_editEnd = GridEditEnd::Code;
        Q_EMIT m_delegate->commitData(editor);
        Q_EMIT m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void VeskGrid::cancelEditing()
{
    if (QWidget* editor = m_view->currentEditor()) {
        m_editEnd = GridEditEnd::Escape;
        Q_EMIT m_delegate->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
}

// ---- current cell and scrolling ----------------------------------------------------------

int VeskGrid::row() const
{
    const QModelIndex index = m_view->currentIndex();
    return index.isValid() ? m_model->toGridRow(index.row()) : -1;
}

int VeskGrid::col() const
{
    const QModelIndex index = m_view->currentIndex();
    return index.isValid() ? index.column() : -1;
}

bool VeskGrid::requestMove(int newRow, int newCol)
{
    bool cancel = false;
    Q_EMIT beforeRowColChange(row(), col(), newRow, newCol, &cancel);
    return !cancel;
}

void VeskGrid::currentMoved(int oldRow, int oldCol)
{
    if (oldRow >= 0)
        Q_EMIT cellLeft(oldRow, oldCol);
    Q_EMIT rowColChange();
    if (row() >= 0)
        Q_EMIT cellEntered(row(), col());
}

void VeskGrid::setCurrentCell(int row, int col)
{
    const QModelIndex index = indexOf(row, std::clamp(col, 0, std::max(cols() - 1, 0)));
    if (!index.isValid() || index == m_view->currentIndex())
        return;
    if (!requestMove(row, index.column()))
        return;
    if (isEditing())
        finishEditing();
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void VeskGrid::setRow(int row)
{
    setCurrentCell(row, std::max(col(), fixedCols()));
}

void VeskGrid::setCol(int col)
{
    setCurrentCell(row() >= 0 ? row() : fixedRows(), col);
}

int VeskGrid::topRow() const
{
    const int viewRow = m_view->rowAt(0);
    return viewRow < 0 ? fixedRows() : m_model->toGridRow(viewRow);
}

void VeskGrid::setTopRow(int row)
{
    const QModelIndex index = indexOf(std::clamp(row, fixedRows(), std::max(rows() - 1, fixedRows())), 0);
    if (index.isValid())
        m_view->scrollTo(index, QAbstractItemView::PositionAtTop);
}

int VeskGrid::bottomRow() const
{
    const int viewRow = m_view->rowAt(m_view->viewport()->height() - 1);
    return viewRow < 0 ? rows() - 1 : m_model->toGridRow(viewRow);
}

void VeskGrid::showCell(int row, int col)
{
    const QModelIndex index = indexOf(row, col);
    if (index.isValid())
        m_view->scrollTo(index);
}

QRect VeskGrid::cellRect(int row, int col) const
{
    if (row < fixedRows()) {
        QHeaderView* header = m_view->horizontalHeader();
        const QRect rect(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
        return QRect(header->viewport()->mapTo(this, rect.topLeft()), rect.size());
    }
    if (row >= rows() || col < 0 || col >= cols())
        return {};
    const int viewRow = m_model->toViewRow(row);
    const QRect rect(m_view->columnViewportPosition(col), m_view->rowViewportPosition(viewRow), m_view->columnWidth(col),
                     m_view->rowHeight(viewRow));
    return QRect(m_view->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

void VeskGrid::mouseAt(const QPoint& viewportPos)
{
    const QModelIndex index = m_view->indexAt(viewportPos);
    m_mouseRow = index.isValid() ? m_model->toGridRow(index.row()) : -1;
    m_mouseCol = index.isValid() ? index.column() : -1;
    Q_EMIT mouseMoved(m_mouseRow, m_mouseCol);
}

void VeskGrid::scrolled(int value)
{
    if (m_scrollGuard)
        return;
    const int oldTop = m_lastTop < 0 ? fixedRows() : m_lastTop;
    const int newTop = topRow();
    bool cancel = false;
    Q_EMIT beforeScroll(oldTop, newTop, &cancel);
    if (cancel) {
        m_scrollGuard = true;
        m_view->verticalScrollBar()->setValue(m_lastScroll);
        m_scrollGuard = false;
        return;
    }
    m_lastScroll = value;
    m_lastTop = newTop;
    Q_EMIT afterScroll(oldTop, newTop);
}

// ---- finding and sorting -----------------------------------------------------------------

int VeskGrid::findRow(const QString& text, int startRow, int col, bool caseSensitive, bool fullMatch) const
{
    if (col < 0 || col >= cols())
        return -1;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r = std::max(startRow, fixedRows()); r < rows(); ++r) {
        const QString& cellText = m_model->row(r).cells[size_t(col)].text;
        if (fullMatch ? cellText.compare(text, cs) == 0 : cellText.startsWith(text, cs))
            return r;
    }
    return -1;
}

void VeskGrid::sort(int col, Qt::SortOrder order, int firstRow, int lastRow)
{
    if (firstRow < 0)
        firstRow = fixedRows();
    if (lastRow < 0)
        lastRow = rows() - 1;
    m_model->sortRows(firstRow, lastRow, col, order == Qt::AscendingOrder);
}

// ---- outline -----------------------------------------------------------------------------

int VeskGrid::insertHeadingRow(int row, int captionCol, const QString& caption, const QColor& backColor)
{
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
    removeHeadings();
    QString previous;
    bool first = true;
    for (int r = fixedRows(); r < rows(); ++r) {
        const QString value = textMatrix(r, groupCol);
        if (first || value != previous) {
            insertHeadingRow(r, groupCol, value, backColor);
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
    for (int r = rows() - 1; r >= fixedRows(); --r) {
        if (m_model->row(r).heading)
            m_model->removeRowAt(r);
    }
    applySpans();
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
    applyRowVisibility(headingRow);
    m_model->cellsChanged(headingRow, 0, headingRow, cols() - 1);
}

bool VeskGrid::isCollapsed(int headingRow) const
{
    return isHeadingRow(headingRow) && m_model->row(headingRow).collapsed;
}

void VeskGrid::toggleOutline(int row)
{
    setCollapsed(row, !isCollapsed(row));
}

void VeskGrid::setOutlineCol(int col)
{
    m_outlineCol = col;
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

// ---- clipboard ---------------------------------------------------------------------------

QString VeskGrid::clip(int row1, int col1, int row2, int col2) const
{
    QStringList lines;
    for (int r = std::max(row1, 0); r <= row2 && r < rows(); ++r) {
        QStringList cells;
        for (int c = std::max(col1, 0); c <= col2 && c < cols(); ++c)
            cells.append(textMatrix(r, c));
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

void VeskGrid::setClip(int row, int col, const QString& text)
{
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (body.endsWith(u'\n'))
        body.chop(1);
    const QStringList lines = body.split(u'\n');
    for (qsizetype i = 0; i < lines.size() && row + i < rows(); ++i) {
        const QStringList cells = lines.at(i).split(u'\t');
        for (qsizetype j = 0; j < cells.size() && col + j < cols(); ++j)
            setTextMatrix(row + int(i), col + int(j), cells.at(j));
    }
}

void VeskGrid::copyToClipboard() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    int r1 = INT_MAX, c1 = INT_MAX, r2 = -1, c2 = -1;
    for (const QModelIndex& index : selected) {
        r1 = std::min(r1, index.row());
        r2 = std::max(r2, index.row());
        c1 = std::min(c1, index.column());
        c2 = std::max(c2, index.column());
    }
    QApplication::clipboard()->setText(clip(m_model->toGridRow(r1), c1, m_model->toGridRow(r2), c2));
}

void VeskGrid::pasteFromClipboard()
{
    if (row() >= 0)
        setClip(row(), col(), QApplication::clipboard()->text());
}

// ---- files -------------------------------------------------------------------------------

GridFileResult VeskGrid::saveGrid(const QString& path) const
{
    GridFileData data{rows(), cols(), fixedRows(), fixedCols(), {}};
    data.texts.reserve(rows());
    for (int r = 0; r < rows(); ++r) {
        QStringList texts;
        texts.reserve(cols());
        for (int c = 0; c < cols(); ++c)
            texts.append(textMatrix(r, c));
        data.texts.append(texts);
    }
    return writeGridFile(path, data);
}

GridFileResult VeskGrid::loadGrid(const QString& path)
{
    GridFileData data;
    const GridFileResult result = readGridFile(path, data);
    cancelEditing();
    removeHeadings();
    if (!result.ok()) {
        // Nothing of a file that cannot be read is kept: the grid is left empty.
        clear();
        setRows(fixedRows());
        return result;
    }
    const bool wasRedraw = redraw();
    setRedraw(false);
    clear();
    setCols(data.cols);
    setFixedRows(data.fixedRows);
    setRows(data.rows);
    setFixedCols(data.fixedCols);
    for (int r = 0; r < data.rows; ++r)
        for (int c = 0; c < data.cols; ++c)
            m_model->setText(r, c, data.texts.at(r).at(c));
    setRedraw(wasRedraw);
    updateHeader();
    return result;
}

} // namespace vesk
