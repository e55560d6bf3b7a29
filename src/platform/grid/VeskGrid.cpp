/*
 * Joins the grid's model, view and delegate into one widget and keeps the view's layout in step
 * with the model. Texts and styles go straight to the model, whose signals come back here to have
 * heights, hiding, spans and the header applied again. Callers address grid rows, fixed rows
 * included, while the view counts rows without them, so rows are converted on the way to and from
 * the view. Filling many cells goes between setRedraw(false) and setRedraw(true). The Tab rules
 * are stored as callbacks that setTabColumn or setTabLines builds.
 */
#include "platform/grid/VeskGrid.h"

#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridView.h"
#include "platform/ui/CaretPlace.h"
#include "platform/ui/OpenEdit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QHeaderView>
#include <QScrollBar>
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
    // Without this the style's own minimum would keep small rows and columns larger than the size
    // asked for.
    m_view->verticalHeader()->setMinimumSectionSize(1);
    m_view->verticalHeader()->setDefaultSectionSize(twipsToPixels(m_defaultRowHeight));
    m_view->horizontalHeader()->setMinimumSectionSize(1);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->horizontalHeader()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Focus given to the grid goes on to the view, which is why the reopening below compares the
    // focus widget with m_view.
    setFocusProxy(m_view);
    // A save takes the text of the cell being typed into; a refusal is said by the grid's check.
    // The cursor stays on the cell, whatever the end's reactions move, and the editor is open
    // again afterwards on the text as it was typed.
    OpenEdit::watch(
        *this,
        [this] {
            if (!isEditing())
                return true;
            // Taken before finishEditing, whose signals let handlers move the cursor or remove
            // rows; hence also the bounds test before going back.
            const int r = row();
            const int c = col();
            finishEditing();
            if ((row() != r || col() != c) && r < rows() && c < cols())
                setCurrentCell(r, c);
            return true;
        },
        [this]() -> OpenEdit::Reopen {
            const QLineEdit* line = editorLine();
            if (!line)
                return {};
            // Everything is captured by value, since the line edit may be gone by the time the
            // editor is opened again.
            return [this, r = row(), c = col(), text = line->text(), caret = CaretPlace::of(*line)] {
                // Does nothing once another edit has begun, the cursor has moved or the focus has
                // gone elsewhere, so a late reopening takes nothing from the user.
                if (isEditing() || row() != r || col() != c || window()->focusWidget() != m_view)
                    return;
                editCell();
                // An edit request can be refused, so there may be no editor to put the text into.
                if (QLineEdit* reopened = editorLine()) {
                    reopened->setText(text);
                    caret.putBack(*reopened);
                }
            };
        });

    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &VeskGrid::scrolled);
    // Inserted and removed rows keep the heights, hiding and spans their rows carry.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        // The model's signals carry view rows, so they are turned into grid rows before the layout
        // methods get them.
        applyRowLayout(m_model->toGridRow(first), m_model->toGridRow(last));
        applyRowVisibility(m_model->toGridRow(first));
        applySpans();
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        applyRowVisibility();
        applySpans();
    });
    // A reset can change columns, rows and headings at once, so the whole layout is applied anew,
    // the header's height included.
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
    // The search goes through nested children too, so it reaches an open editor. The filters go
    // before the edit is cancelled, so that closing it sends no events through the delegate.
    for (QObject* part : m_view->findChildren<QObject*>())
        part->removeEventFilter(m_delegate);
    cancelEditing();
    m_view->setItemDelegate(nullptr);
    disconnect(m_view->verticalScrollBar(), nullptr, this, nullptr);
    // Drops the lambdas connected above with this grid as their context; they use members that no
    // longer exist when QWidget's destructor deletes the model.
    m_model->disconnect(this);
}

QTableView* VeskGrid::view() const
{
    return m_view;
}

QModelIndex VeskGrid::indexOf(int row, int col) const
{
    // Fixed rows are drawn by the header and have no cell in the view, so they get an invalid
    // index.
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
    // The fixed rows cannot be cut away: with 2 of them, setRows(0) leaves 2 rows.
    m_model->setRows(std::max(count, fixedRows()));
}

void VeskGrid::resetRows(int count, int rowHeightTwips)
{
    count = std::max(count, fixedRows());
    // Must be read before the reset, while rows() is still the old count. From 10 rows with 1
    // fixed down to 4, kept is 4 and rows 1 to 3 are laid out again.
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
    // Keeps the fixed columns within the grid: with 3 fixed, setCols(2) leaves 2 fixed.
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
    // Every fixed row counts as high as row 0. The product is taken in 64 bits and capped before
    // it becomes an int, as many fixed rows could overflow it. Two rows of 300 twips give 600
    // twips in pixels, plus 2.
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
    // Captions are measured from row 0 alone, so only a text there can change the width its column
    // needs.
    if (m_captionsWhole && row == 0 && fixedRows() > 0)
        applyColumn(col);
}

void VeskGrid::setRowTexts(int row, const QStringList& texts)
{
    // The heading goes cell by cell so that each column is measured again; other rows take the
    // model's single call.
    if (m_captionsWhole && row == 0 && fixedRows() > 0) {
        for (int c = 0; c < texts.size(); ++c)
            setTextMatrix(row, c, texts.at(c));
        return;
    }
    m_model->setRowTexts(row, texts);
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
    // The heading's own font wins over the header's, so that a bold or larger caption is measured
    // as it is drawn.
    const QVariant font = m_model->headerData(col, Qt::Horizontal, Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // A caption 50 pixels wide with a margin of 4 needs 50 + 8 + 2 = 60.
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
    // A row outside the grid, the default -1 or one among the fixed rows means append; row ==
    // rows() does the same.
    if (row < fixedRows() || row > rows())
        row = rows();
    m_model->insertRowAt(row);
    const QStringList texts = tabSeparated.split(u'\t');
    // Surplus texts are dropped: three texts in a grid of two columns fill two cells.
    for (int c = 0; c < cols() && c < texts.size(); ++c)
        m_model->setText(row, c, texts.at(c));
}

void VeskGrid::removeItem(int row)
{
    m_model->removeRowAt(row);
}

void VeskGrid::clear()
{
    // Goes first, because taking out heading rows changes the row count that the loops and
    // clearTexts use.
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

// ---- cell properties ---------------------------------------------------------------------

QVariant VeskGrid::cell(GridCellProp prop, int row, int col) const
{
    const GridCellStyle* s = m_model->style(row, col);
    // Stands in for a cell without a style of its own, so that the switch needs no null tests. It
    // must live as long as s points to it.
    const GridCellStyle none;
    if (!s)
        s = &none;
    switch (prop) {
    case GridCellProp::BackColor: return s->backColor;
    case GridCellProp::ForeColor: return s->foreColor;
    // A negative bold means not set: the cell is then bold just when its row is an outline
    // heading. Word wrap below likewise falls back to the grid's setting.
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
    // Corners may come in any order and reach outside the grid: rows 5 to 2 in a grid of 4 become
    // 2 to 5, then 2 to 3. Ordering has to precede clipping, which treats the first corner as the
    // lower one.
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
            // An invalid value stores -1, as toInt would turn it into 0 and lose the difference
            // between unset and zero. The data type does the same.
            case GridCellProp::Alignment: s.alignment = value.isValid() ? value.toInt() : -1; break;
            case GridCellProp::Picture: s.picture = value.value<QPixmap>(); break;
            case GridCellProp::PictureAlignment: s.pictureAlignment = GridPictureAlignment(value.toInt()); break;
            case GridCellProp::DataType: s.dataType = value.isValid() ? value.toInt() : -1; break;
            case GridCellProp::Format: s.format = value.toString(); break;
            case GridCellProp::ComboList:
                s.comboList = value.toString();
                // The flag follows the text, so setting an empty list takes the cell's list away.
                s.hasComboList = !s.comboList.isEmpty();
                break;
            case GridCellProp::WordWrap: s.wordWrap = value.toBool() ? 1 : 0; break;
            case GridCellProp::Data: s.data = value; break;
            }
        }
    }
    // One notice for the whole range, after the last cell is written, instead of one for each
    // cell.
    m_model->cellsChanged(row1, col1, row2, col2);
}

void VeskGrid::clearCellStyle(int row1, int col1, int row2, int col2)
{
    // Unlike in setCell, the corners are not put in order here, so a range given backwards clears
    // no style.
    for (int r = std::max(row1, 0); r <= row2 && r < rows(); ++r)
        for (int c = std::max(col1, 0); c <= col2 && c < cols(); ++c)
            m_model->clearStyle(r, c);
    m_model->cellsChanged(row1, col1, row2, col2);
}

// ---- behaviour ---------------------------------------------------------------------------

void VeskGrid::setEditable(bool editable)
{
    m_editable = editable;
    // An open edit is cancelled, not finished, so its text is not committed to a grid that has
    // just become read-only.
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
    // Cells with no wrap setting of their own follow the grid's, so any cell may look different
    // now.
    m_model->cellsChanged(0, 0, rows() - 1, cols() - 1);
}

void VeskGrid::setRedraw(bool on)
{
    // On the way back on, the model is released first, then resized rows and pending layout are
    // settled while the viewport still holds its painting. Enabling the viewport last lets the
    // first paint show the final state.
    m_model->setRedraw(on);
    if (on) {
        if (quietRowsResized())
            m_view->rowsResized();
        // A hidden view is laid out when it is shown or asked where its cells are.
        if (m_view->isVisible())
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
    // Sizes are those from before the pause, so a row that went from 20 to 30 and back to 20
    // pixels counts as unchanged. A remembered row that no longer exists counts as changed.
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
    // Fixed stops only the user's dragging; sizes set by code still apply.
    const auto mode = allow ? QHeaderView::Interactive : QHeaderView::Fixed;
    m_view->horizontalHeader()->setSectionResizeMode(mode);
    m_view->verticalHeader()->setSectionResizeMode(mode);
}

void VeskGrid::setTabBehavior(GridTabBehavior behavior)
{
    m_tabBehavior = behavior;
    // Qt's own Tab navigation serves Cells alone; CellsThenControls relies on the grid's step,
    // which can report that Tab should leave.
    m_view->setTabKeyNavigation(behavior == GridTabBehavior::Cells);
}

// Builds the step, click and entry callbacks from two tests, which are called without a check and
// so must not be empty.
void VeskGrid::setTabColumn(int col, std::function<bool(int row)> rowTakesTab,
                            std::function<bool(int row, int col)> takesTyping)
{
    setTabBehavior(GridTabBehavior::CellsThenControls);
    // From the cell at row, col (-1: none) to the next (previous) cell of the column that takes Tab.
    const auto moveOn = [this, col, rowTakesTab](int fromRow, int fromCol, bool forward) {
        const int step = forward ? 1 : -1;
        // The current row counts only if the column still lies ahead. For column 2, Tab from row
        // 5, column 1 tries row 5 first, but from column 2 it starts at row 6; Shift+Tab from
        // column 3 tries row 5, from column 2 row 4. With no row to start from, the search begins
        // at the grid's near end.
        int r = fromRow < fixedRows() ? (forward ? fixedRows() : rows() - 1)
                                      : ((forward ? fromCol < col : fromCol > col) ? fromRow : fromRow + step);
        for (; r >= fixedRows() && r < rows(); r += step)
            if (!rowHidden(r) && !isHeadingRow(r) && rowTakesTab(r)) {
                setCurrentCell(r, col);
                showCell(r, col);
                return true;
            }
        return false;
    };
    // The parameter col hides the method of that name, so the current column has to be read as
    // this->col().
    m_tabStep = [this, moveOn](bool forward) { return moveOn(row(), this->col(), forward); };
    m_clickLands = [this, col, rowTakesTab, takesTyping](int r, int c) {
        // The bounds come first, so the caller's tests see only rows that exist below the fixed
        // ones.
        if (r >= fixedRows() && r < rows() && c != col && !takesTyping(r, c) && !rowHidden(r) && !isHeadingRow(r) &&
            rowTakesTab(r))
            setCurrentCell(r, col);
    };
    // This is the last use of takesTyping, so it may be moved; built before m_clickLands, it would
    // leave that one an emptied function.
    m_tabEntry = [this, moveOn, takesTyping = std::move(takesTyping)](Qt::FocusReason reason) {
        const bool current = row() >= fixedRows() && this->col() >= 0;
        return (current && takesTyping(row(), this->col())) || moveOn(-1, -1, reason != Qt::BacktabFocusReason);
    };
}

void VeskGrid::setTabLines(int typingCol, std::function<void()> newLine)
{
    setTabBehavior(GridTabBehavior::CellsThenControls);
    m_typingCol = typingCol;
    const auto isLine = [this](int r) { return r >= fixedRows() && r < rows() && !rowHidden(r) && !isHeadingRow(r); };
    const auto shown = [this](int c) { return c >= fixedCols() && c < cols() && !colHidden(c); };
    // The line's shown cell after (before) col, from firstCol on; -1 for none.
    const auto cellFrom = [this, shown](int col, bool forward, int firstCol) {
        const int step = forward ? 1 : -1;
        // The starting cell itself is left out, so callers pass a place just outside: cols()
        // backward finds the last shown cell, typingCol - 1 forward the first typed one.
        for (int c = forward ? std::max(col + 1, firstCol) : col - 1; c >= firstCol && c < cols(); c += step)
            if (shown(c))
                return c;
        return -1;
    };
    // Also leaves out its starting row: fixedRows() - 1 forward finds the first line, rows()
    // backward the last.
    const auto lineFrom = [this, isLine](int row, bool forward) {
        for (int r = row + (forward ? 1 : -1); r >= fixedRows() && r < rows(); r += forward ? 1 : -1)
            if (isLine(r))
                return r;
        return -1;
    };
    const auto moveTo = [this](int r, int c) {
        // Takes the -1 of a failed search, so that results can be passed on unchecked and end as
        // "did not move".
        if (r < 0 || c < 0)
            return false;
        setCurrentCell(r, c);
        showCell(r, c);
        return true;
    };
    const auto firstTyped = [cellFrom, typingCol] { return cellFrom(typingCol - 1, true, typingCol); };
    const auto lastCell = [this, cellFrom] { return cellFrom(cols(), false, fixedCols()); };
    // The helper lambdas are copied in, as the callback outlives this call.
    m_tabStep = [=, this](bool forward) {
        const int r = row();
        if (!isLine(r))
            return false;
        if (!forward) {
            // Going back reaches down to the fixed columns, so it also visits the cells before
            // typingCol that Tab skips.
            const int c = cellFrom(col(), false, fixedCols());
            return c >= 0 ? moveTo(r, c) : moveTo(lineFrom(r, false), lastCell());
        }
        const bool last = lineFrom(r, true) < 0;
        bool empty = true;
        // Text in a hidden column does not count, as the user cannot see it.
        for (int c = typingCol; c < cols() && empty; ++c)
            empty = !shown(c) || textMatrix(r, c).isEmpty();
        if (last && empty)
            return false;
        // With typingCol 2, Tab from column 0 lands on column 2 at the earliest.
        if (const int c = cellFrom(col(), true, typingCol); c >= 0)
            return moveTo(r, c);
        if (!last)
            return moveTo(lineFrom(r, true), firstTyped());
        if (!newLine)
            return false;
        newLine();
        // rows() is read after the callback, which has to append its line at the very end for the
        // cursor to land on it.
        return moveTo(rows() - 1, firstTyped());
    };
    m_tabEntry = [=, this](Qt::FocusReason reason) {
        const bool current = isLine(row()) && shown(col());
        const bool byTab =
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        // The program's own focus leaves the cell it made current.
        if (current && (col() >= typingCol || !byTab))
            return true;
        const bool forward = reason != Qt::BacktabFocusReason;
        // A current line is kept and only the column changes; otherwise Tab enters at the first
        // line and Shift+Tab at the last. With no line at all the result is -1 and moveTo reports
        // false.
        const int r = current ? row() : lineFrom(forward ? fixedRows() - 1 : rows(), forward);
        return moveTo(r, forward ? firstTyped() : lastCell());
    };
}

void VeskGrid::setToolTipText(const QString& text)
{
    m_toolTip = text;
    // Set on the viewport because that is the widget under the mouse over the cells.
    m_view->viewport()->setToolTip(text);
}

} // namespace vesk
