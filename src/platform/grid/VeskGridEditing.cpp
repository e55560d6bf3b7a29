// Editing a cell, the current cell and scrolling.
#include "platform/grid/VeskGrid.h"

#include "platform/grid/GridCombo.h"
#include "platform/grid/GridDate.h"
#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridView.h"
#include "platform/core/NumberText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QHeaderView>

#include <algorithm>

namespace vesk {

// ---- editing -----------------------------------------------------------------------------

bool VeskGrid::requestEdit(int row, int col, const QString& typed)
{
    // A handler of either signal refuses the edit by setting cancel through the pointer, so it
    // must run before the emit returns.
    bool cancel = false;
    Q_EMIT beforeEdit(row, col, &cancel);
    if (cancel)
        return false;
    m_editRow = row;
    m_editCol = col;
    // FocusLost is what editorClosed() reports unless finishEditing(), cancelEditing() or another
    // way of ending the edit sets a different value first.
    m_editEnd = GridEditEnd::FocusLost;
    m_editRefused = false;
    // The typed text is held only while startEdit runs, for its handlers to read.
    m_editStartText = typed;
    Q_EMIT startEdit(row, col, &cancel);
    m_editStartText.clear();
    return !cancel;
}

void VeskGrid::editorClosed()
{
    // A refused text is no edit: the window's reactions to an edit do not run for it.
    if (m_editRefused)
        return;
    Q_EMIT afterEdit(m_editRow, m_editCol, m_editEnd);
}

GridList VeskGrid::editorList(int row, int col, bool* storesKey) const
{
    *storesKey = false;
    // The first list found wins: the grid's own, then the cell's, then the column's. With the
    // grid's own list storesKey stays false, so the shown text is stored even when the entries
    // have keys.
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
    // A limit for the whole grid goes before the column's. Zero from both means no limit, as
    // commitEditorText() tests for more than zero.
    if (m_editMaxLength > 0)
        return m_editMaxLength;
    return colEditMaxLength(col);
}

void VeskGrid::commitEditorText(int row, int col, const QString& text, int pickedIndex)
{
    bool storesKey = false;
    const GridList list = editorList(row, col, &storesKey);
    // An index outside the list counts as typed text, which leaves m_comboIndex at -1 and
    // m_comboData empty.
    const bool picked = pickedIndex >= 0 && pickedIndex < list.count();
    m_comboIndex = picked ? pickedIndex : -1;
    m_comboData = picked ? list.entry(pickedIndex).key : QString();
    QString value = text;
    // With a keyed list, picking the entry with key 7 and text Red stores 7. An entry without a
    // key stores its text.
    if (picked && storesKey && !list.entry(pickedIndex).key.isEmpty())
        value = list.entry(pickedIndex).key;

    const int maxLength = editorMaxLength(col);
    const GridDataType type = m_model->cellType(row, col);
    // The length limit is for typed text only; a picked entry may be longer.
    bool refused = maxLength > 0 && !picked && value.size() > maxLength;
    if (type == GridDataType::Number && !value.trimmed().isEmpty()) {
        const TextNumber::Kind read = readTypedNumber(value).kind;
        // A number beyond the range is still accepted as a number. Blank text skips this check and
        // the date check, so a number or date cell can be emptied.
        refused = refused || (read != TextNumber::Number && read != TextNumber::BeyondRange);
    }
    if (type == GridDataType::Date && !value.trimmed().isEmpty()) {
        const QDate date = parseGridDate(value);
        if (!date.isValid()) {
            refused = true;
        } else {
            // The cell keeps the form it already has: if its first ten characters read as
            // yyyy-MM-dd, the new value is written that way too, without any time that followed.
            // Other cells, empty ones included, get the form of formatGridDate().
            const bool storedIso = QDate::fromString(textMatrix(row, col).left(10), QStringLiteral("yyyy-MM-dd")).isValid();
            value = storedIso ? date.toString(QStringLiteral("yyyy-MM-dd")) : formatGridDate(date);
        }
    }
    if (refused) {
        // This flag makes editorClosed() skip afterEdit. The cell keeps its old value, because
        // each refusal returns before setTextMatrix().
        m_editRefused = true;
        Q_EMIT editRefused(row, col, text);
        // The check says why, when it refuses the text too.
        if (m_textCheck)
            if (const GridCheckedText checked = m_textCheck(row, col, value); checked.refused)
                Q_EMIT textRefused(row, col, checked.reason);
        return;
    }
    // The check sees the value as it would be stored, with a key or a rewritten date already in
    // place, and may replace it with its own text.
    if (m_textCheck) {
        const GridCheckedText checked = m_textCheck(row, col, value);
        if (checked.refused) {
            m_editRefused = true;
            Q_EMIT editRefused(row, col, text);
            Q_EMIT textRefused(row, col, checked.reason);
            return;
        }
        value = checked.text;
    }
    setTextMatrix(row, col, value);
}

void VeskGrid::refuseListSearch(int row, int col, const QString& typed)
{
    m_editRefused = true;
    Q_EMIT editRefused(row, col, typed);
    // The grid can be destroyed before the two callbacks run, so they hold a guarded pointer and
    // test it instead of using this.
    QPointer<VeskGrid> self(this);
    OpenEdit::refuseLater(
        *this,
        [self, typed] {
            if (self)
                messageBox(listHasNoEntryFor(typed), QStringLiteral("VESK"), MsgIcon::Exclamation, MsgButtons::OkOnly,
                           self->window());
        },
        [self, row, col] {
            if (!self || row >= self->rows() || col >= self->cols())
                return;
            // Makes the refused cell current again if needed and reopens its editor. The test
            // above is there because rows or columns may have gone in the meantime.
            self->setCurrentCell(row, col);
            self->m_view->setFocus(Qt::OtherFocusReason);
            self->editCell();
        });
}

void VeskGrid::toggleTick(int row, int col)
{
    if (!m_editable || !(m_model->flags(indexOf(row, col)) & Qt::ItemIsEditable))
        return;
    // A tick passes the same two signals as a text edit, so a handler can refuse it. No editor
    // opens, which is why afterEdit is emitted here and not by editorClosed().
    if (!requestEdit(row, col))
        return;
    m_editEnd = GridEditEnd::Toggle;
    m_editRefused = false;
    setChecked(row, col, !isChecked(row, col));
    Q_EMIT afterEdit(row, col, GridEditEnd::Toggle);
}

void VeskGrid::editCell()
{
    const QModelIndex index = m_view->currentIndex();
    // The cast selects the base class's public one-argument edit(), whatever overloads the view's
    // own class declares.
    if (index.isValid())
        static_cast<QAbstractItemView*>(m_view)->edit(index);
}

void VeskGrid::editCellWith(int row, int col, const QString& text)
{
    // An edit already open is the user's: on another cell it stays, on this one it takes the text.
    if (isEditing() && (row != this->row() || col != this->col()))
        return;
    if (!isEditing()) {
        setCurrentCell(row, col);
        setFocus(Qt::OtherFocusReason);
        // setCurrentCell() can be refused by a beforeRowColChange handler. Without this test the
        // text would go into the cell that stayed current.
        if (row != this->row() || col != this->col())
            return;
        editCell();
    }
    setEditText(text);
    QWidget* editor = m_view->currentEditor();
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        line = combo->lineEdit();
    // The whole text is selected, so the next key typed replaces it.
    if (line)
        line->selectAll();
}

QLineEdit* VeskGrid::editorLine() const
{
    QWidget* editor = m_view->currentEditor();
    // A combo box that is not editable has no line edit, so the result is null for it as well as
    // when no editor is open.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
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
        // The reason must be set before the editor closes, since editorClosed() passes it on.
        // commitData comes before closeEditor because the text is read from the open editor.
        m_editEnd = GridEditEnd::Code;
        Q_EMIT m_delegate->commitData(editor);
        Q_EMIT m_delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void VeskGrid::cancelEditing()
{
    if (QWidget* editor = m_view->currentEditor()) {
        m_editEnd = GridEditEnd::Escape;
        // Without commitData the text in the editor is dropped and the cell keeps its value.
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
    // The position is read again because a rowColChange handler may have moved the current cell.
    if (row() >= 0)
        Q_EMIT cellEntered(row(), col());
}

void VeskGrid::setCurrentCell(int row, int col)
{
    // The column is pulled into the grid, but the row is not: a row without an index makes the
    // call do nothing.
    const QModelIndex index = indexOf(row, std::clamp(col, 0, std::max(cols() - 1, 0)));
    if (!index.isValid() || index == m_view->currentIndex())
        return;
    // The move is asked for before the edit is finished, so a refused move leaves the editor open
    // with its text.
    if (!requestMove(row, index.column()))
        return;
    // The text must be committed while the old cell is still current.
    if (isEditing())
        finishEditing();
    m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void VeskGrid::setRow(int row)
{
    // With no current cell col() is -1, and the first column after the fixed ones is taken.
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
    // The inner max keeps the upper limit from falling below the lower one when there are no data
    // rows; std::clamp is undefined for crossed limits.
    const QModelIndex index = indexOf(std::clamp(row, fixedRows(), std::max(rows() - 1, fixedRows())), 0);
    if (!index.isValid())
        return;
    // A row's scroll: the columns in view stay as they are.
    QScrollBar* across = m_view->horizontalScrollBar();
    // The index lies in column 0, so scrollTo() may also scroll sideways to it. The old position
    // is put back afterwards.
    const int left = across->value();
    m_view->scrollTo(index, QAbstractItemView::PositionAtTop);
    across->setValue(left);
}

int VeskGrid::bottomRow() const
{
    // A row only partly in view at the bottom counts. If the rows end above the lower edge, the
    // last row is the answer.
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
    // Fixed rows are drawn in the horizontal header, not in the view, so each of them gets the
    // full height of the header. Both branches map their result to the grid's own coordinates.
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
    // The position is stored before the signal goes out, and is -1, -1 when the mouse is over no
    // cell.
    m_mouseRow = index.isValid() ? m_model->toGridRow(index.row()) : -1;
    m_mouseCol = index.isValid() ? index.column() : -1;
    Q_EMIT mouseMoved(m_mouseRow, m_mouseCol);
}

void VeskGrid::scrolled(int value)
{
    // Putting the bar back after a refusal changes its value and leads here again; the guard stops
    // a second round of signals.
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
    // Only an accepted scroll is remembered, so a refusal returns to the last accepted position.
    m_lastScroll = value;
    m_lastTop = newTop;
    Q_EMIT afterScroll(oldTop, newTop);
}

} // namespace vesk
