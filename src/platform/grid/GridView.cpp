#include "platform/grid/GridView.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace vesk {

GridView::GridView(VeskGrid* grid)
    : QTableView(grid)
    , m_grid(grid)
{
    setMouseTracking(true);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
}

QWidget* GridView::currentEditor() const
{
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

void GridView::rowsResized()
{
    updateGeometries();
    viewport()->update();
}

void GridView::layOutPending()
{
    executeDelayedItemsLayout();
}

int GridView::gridRow(const QModelIndex& index) const
{
    return m_grid->model()->toGridRow(index.row());
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid() || state() == EditingState)
        return QTableView::edit(index, trigger, event);
    if (trigger != AllEditTriggers && !(editTriggers() & trigger))
        return QTableView::edit(index, trigger, event);
    if (!(model()->flags(index) & Qt::ItemIsEditable) || !m_grid->editable())
        return false;
    const int row = gridRow(index);
    if (m_grid->model()->cellType(row, index.column()) == GridDataType::Boolean)
        return false; // ticked by click or space, never through an editor
    QString typed;
    if (trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress)
        typed = static_cast<QKeyEvent*>(event)->text();
    if (!m_grid->requestEdit(row, index.column(), typed))
        return false;
    return QTableView::edit(index, trigger, event);
}

void GridView::pasteThroughEditor(QKeyEvent* event)
{
    // A paste goes into the cell through its editor, as a typed key does, so that the cell's
    // limits, checks and reactions hold for it as for typing; a list takes no paste.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !m_grid->editable())
        return;
    edit(current, EditKeyPressed, nullptr);
    QWidget* editor = QApplication::focusWidget();
    if (editor && editor != this && (state() == EditingState || !isAncestorOf(editor)))
        QCoreApplication::sendEvent(editor, event);
}

void GridView::keyboardSearch(const QString& search)
{
    // A key that began an editor of a startEdit handler (which took the focus) is that
    // editor's, not a search that moves the current cell.
    if (!hasFocus())
        return;
    QTableView::keyboardSearch(search);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex edited = currentIndex();
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_grid->editorClosed();
    // Tab and Shift+Tab end the edit and go on to the next or previous cell, unless the
    // edit's handlers moved the cursor themselves; a refused text keeps the cursor on its cell.
    if (!m_grid->lastEditRefused() &&
        (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) &&
        state() != EditingState && currentIndex() == edited) {
        const bool forward = hint == QAbstractItemDelegate::EditNextItem;
        // Past the last (before the first) cell the keyboard goes on out of the grid.
        if (!tabStep(forward) && m_grid->tabBehavior() == GridTabBehavior::CellsThenControls && hasFocus())
            QTableView::focusNextPrevChild(forward);
    }
}

bool GridView::focusNextPrevChild(bool next)
{
    // Tab on the grid itself, no editor open: on in the grid while a cell is next.
    if (m_grid->tabBehavior() == GridTabBehavior::CellsThenControls && hasFocus() && state() != EditingState &&
        currentIndex().isValid() && tabStep(next))
        return true;
    return QTableView::focusNextPrevChild(next);
}

bool GridView::tabStep(bool forward)
{
    return m_grid->m_tabStep ? m_grid->m_tabStep(forward) : moveToNeighbour(forward);
}

bool GridView::moveToNeighbour(bool forward)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    const int firstCol = m_grid->fixedCols();
    const int lastCol = model()->columnCount() - 1;
    const auto shownCol = [&](int c) { return c >= firstCol && c <= lastCol && !isColumnHidden(c); };
    const auto shownRow = [&](int r) {
        return r >= 0 && r < model()->rowCount() && !isRowHidden(r) && !m_grid->isHeadingRow(gridRow(model()->index(r, 0)));
    };
    const int step = forward ? 1 : -1;
    int row = current.row();
    int col = current.column() + step;
    while (!shownCol(col) && col >= firstCol && col <= lastCol)
        col += step;
    if (!shownCol(col)) {
        // On to the first (back to the last) shown cell of the next (previous) row.
        do
            row += step;
        while (row >= 0 && row < model()->rowCount() && !shownRow(row));
        if (!shownRow(row))
            return false;
        col = forward ? firstCol : lastCol;
        while (!shownCol(col) && col >= firstCol && col <= lastCol)
            col += step;
        if (!shownCol(col))
            return false;
    }
    const QModelIndex next = model()->index(row, col);
    if (!m_grid->requestMove(gridRow(next), col))
        return false;
    setCurrentIndex(next);
    return true;
}

// Qt's view repaints itself whole when the focus comes or goes, as at every edit of a cell;
// only the frame, the selection and the current cell show the focus.
void GridView::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool byKeys =
        reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (byKeys && m_grid->m_tabEntry)
        m_grid->m_tabEntry(reason);
    QModelIndex current = currentIndex();
    if (!current.isValid() && byKeys)
        current = enterFirstEditableCell();
    if (!current.isValid()) {
        QTableView::focusInEvent(event); // it chooses the first cell
        return;
    }
    setAttribute(Qt::WA_InputMethodEnabled, bool(current.flags() & Qt::ItemIsEditable));
    updateFocusShown();
}

QModelIndex GridView::enterFirstEditableCell()
{
    // Reached by keys with no current cell, a grid that takes typing makes its first editable
    // cell current, so that the first key opens that cell's editor.
    if (!m_grid->editable() || !model())
        return {};
    for (int r = 0; r < model()->rowCount(); ++r) {
        if (isRowHidden(r) || m_grid->isHeadingRow(gridRow(model()->index(r, 0))))
            continue;
        for (int c = m_grid->fixedCols(); c < model()->columnCount(); ++c) {
            const QModelIndex index = model()->index(r, c);
            if (isColumnHidden(c) || !(model()->flags(index) & Qt::ItemIsEditable))
                continue;
            if (!m_grid->requestMove(gridRow(index), c))
                return {};
            setCurrentIndex(index);
            return currentIndex();
        }
    }
    return {};
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    Q_UNUSED(event);
    if (qApp->autoSipEnabled() && testAttribute(Qt::WA_InputMethodEnabled))
        QGuiApplication::inputMethod()->hide();
    updateFocusShown();
}

void GridView::updateFocusShown()
{
    const int frame = frameWidth();
    if (frame > 0) {
        const QRect all = rect();
        update(QRect(all.left(), all.top(), all.width(), frame));
        update(QRect(all.left(), all.bottom() - frame + 1, all.width(), frame));
        update(QRect(all.left(), all.top(), frame, all.height()));
        update(QRect(all.right() - frame + 1, all.top(), frame, all.height()));
    }
    if (selectionModel())
        viewport()->update(visualRegionForSelection(selectionModel()->selection()));
    const QModelIndex current = currentIndex();
    if (current.isValid())
        viewport()->update(visualRect(current));
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    const int oldRow = previous.isValid() ? gridRow(previous) : -1;
    m_grid->currentMoved(oldRow, previous.isValid() ? previous.column() : -1);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    const QModelIndex current = currentIndex();
    if (next.isValid() && next != current && !m_grid->requestMove(gridRow(next), next.column()))
        return current;
    return next;
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    m_pressHandled = false;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton) {
        const int row = gridRow(index);
        if (index != currentIndex() && !m_grid->requestMove(row, index.column())) {
            m_pressHandled = true;
            event->accept();
            return;
        }
        if (index.column() == m_grid->outlineCol() && m_grid->isHeadingRow(row)) {
            setCurrentIndex(index);
            m_grid->toggleOutline(row);
            m_pressHandled = true;
            event->accept();
            return;
        }
        if (m_grid->model()->cellType(row, index.column()) == GridDataType::Boolean
            && row >= m_grid->fixedRows() && index.column() >= m_grid->fixedCols()) {
            setCurrentIndex(index);
            m_grid->toggleTick(row, index.column());
            m_pressHandled = true;
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
    if (m_grid->m_clickLands && event->button() == Qt::LeftButton)
        if (const QModelIndex at = indexAt(event->position().toPoint()); at.isValid() && currentIndex() == at)
            m_grid->m_clickLands(gridRow(at), at.column());
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressHandled)
        QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton)
        Q_EMIT m_grid->clicked(gridRow(index), index.column());
    m_pressHandled = false;
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        Q_EMIT m_grid->doubleClicked(gridRow(index), index.column());
    const int row = index.isValid() ? gridRow(index) : -1;
    if (index.isValid() && m_grid->model()->cellType(row, index.column()) == GridDataType::Boolean)
        return; // the press already ticked it
    QTableView::mouseDoubleClickEvent(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    m_grid->mouseAt(event->position().toPoint());
    QTableView::mouseMoveEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (state() == EditingState) {
        event->ignore(); // keys the editor leaves are not the grid's
        return;
    }
    int keyCode = keyCodeFromQt(event->key());
    if (keyCode != 0) {
        Q_EMIT m_grid->keyDown(&keyCode, event->modifiers());
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    if (event->matches(QKeySequence::Copy)) {
        m_grid->copyToClipboard();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteThroughEditor(event);
        return;
    }
    int ascii = keyAsciiFromEvent(*event);
    if (ascii != 0) {
        Q_EMIT m_grid->keyPress(&ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
        // A grid with no line takes no typing: the key says so rather than vanish.
        if (ascii >= 32 && m_grid->editable() && m_grid->rows() <= m_grid->fixedRows() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            QToolTip::showText(viewport()->mapToGlobal(QPoint(4, 4)), NoLineToTypeInto, this);
            event->accept();
            return;
        }
    }
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        const int row = gridRow(current);
        if (event->key() == Qt::Key_Space && m_grid->model()->cellType(row, current.column()) == GridDataType::Boolean) {
            m_grid->toggleTick(row, current.column());
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // In a list that takes no typing, Enter picks the row as a double-click does.
            if (!m_grid->editable())
                Q_EMIT m_grid->doubleClicked(row, current.column());
            else
                edit(current, EditKeyPressed, event);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void GridView::keyReleaseEvent(QKeyEvent* event)
{
    const int keyCode = keyCodeFromQt(event->key());
    if (keyCode != 0 && !event->isAutoRepeat())
        Q_EMIT m_grid->keyUp(keyCode, event->modifiers());
    QTableView::keyReleaseEvent(event);
}

bool GridView::viewportEvent(QEvent* event)
{
    // An editor made in a cell asks the viewport for a new layout. Qt's scroll area answers
    // with a layout of the whole view, which raises both scroll bars and paints them anew at
    // every edit; nothing in the viewport decides where the bars and headings go.
    if (event->type() == QEvent::LayoutRequest)
        return true;
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (m_grid->toolTipText().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), m_grid->toolTipText(), viewport());
        return true;
    }
    return QTableView::viewportEvent(event);
}

} // namespace vesk
