// The description box and the grid's events: edits begun, keys, entered cells, the mouse.
#include "assessment/AssessmentController.h"

#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentMarks.h"
#include "assessment/AssessmentRules.h"
#include "assessment/AssessmentSettings.h"
#include "common/AppState.h"
#include "common/GridProcedures.h"
#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/db/Transaction.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/HintLabel.h"
#include "textservices/ZOOM1.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace vesk {

using namespace AssessmentCol;
namespace Rules = AssessmentRules;

namespace {

constexpr int DescripWidth = 4500;
constexpr int DescripHeight = 1200;
constexpr int DescripTallHeight = 4200;

} // namespace

// ---- the description box --------------------------------------------------------------------

void AssessmentController::Show_DescriptionBox()
{
    if (!m_c.descrip)
        return;
    VeskGrid& g = *m_c.grid;
    DescripRow = g.row();
    RichTextBox& box = *m_c.descrip;
    box.setPlainText(g.textMatrix(DescripRow, Description));
    const QRect cell = g.cellRect(DescripRow, g.col());
    const int left = twipsToPixels(g.colWidth(Under) + g.colWidth(SrNo));
    int top = cell.top() + cell.height();
    int height = twipsToPixels(DescripHeight);
    if (top + height > g.height()) {
        top = cell.top() - height;
        height = twipsToPixels(DescripTallHeight);
    }
    box.setGeometry(left, top, twipsToPixels(DescripWidth), height);
    box.show();
    box.raise();
}

void AssessmentController::Show_ParticularHint()
{
    if (m_c.mesg)
        m_c.mesg->setText(Rules::HintDescription);
    if (!m_c.descrip)
        return;
    if (!m_c.grid->textMatrix(m_c.grid->row(), Description).trimmed().isEmpty())
        Show_DescriptionBox();
    if (m_settings.isTicked(AssessmentSettings::ShowDescription) && !m_c.descrip->isVisible())
        Show_DescriptionBox();
}

void AssessmentController::Descrip_LostFocus(bool moveOn)
{
    if (!m_c.descrip || DescripZoomOpen || !m_c.descrip->isVisible())
        return;
    VeskGrid& g = *m_c.grid;
    if (DescripRow < g.fixedRows() || DescripRow >= g.rows())
        return;
    g.setTextMatrix(DescripRow, Description, m_c.descrip->toPlainText());
    m_c.descrip->setTextRtf(m_richTextInit);
    m_c.descrip->hide();
    AssessmentMarks::ImageNote(g, DescripRow, Particular);
    runGuarded(ErrorSink::shown(Rules::SaveErrorTitle, g.window(), QStringLiteral(":-")),
               [&] { Save_RowDescription(DescripRow); });
    if (moveOn)
        GridNextCol(g);
}

// ---- grid events ------------------------------------------------------------------------------

void AssessmentController::beforeEdit(int, int, bool* cancel)
{
    if (!m_host.isNewReport())
        return;
    messageBox(Rules::EditRefused, Rules::EditRefusedTitle, MsgIcon::Information, MsgButtons::OkOnly, m_c.grid->window());
    *cancel = true;
}

void AssessmentController::keyPressEdit(int, int, int* keyAscii)
{
    // Every key goes into the cell; an amount is checked whole when the edit ends.
    if (*keyAscii == KeyCode::Tab) {
        *keyAscii = 0;
        if (m_backTab) {
            // Shift+Tab stores the cell and goes back to the cell before it, as Shift+Tab does on
            // the sheet: the keys typed next are for that cell, never for one further on.
            LastEditKey = 0;
            VeskGrid* grid = m_c.grid;
            const int row = grid->editRow();
            const int col = grid->editCol();
            QTimer::singleShot(0, grid, [grid, row, col] {
                grid->finishEditing();
                if (grid->lastEditRefused() || row >= grid->rows() || (grid->col() == Under && col != Under))
                    return;
                grid->setCurrentCell(row, col);
                QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
                QCoreApplication::sendEvent(grid->view(), &back);
            });
            return;
        }
        // Tab ends the edit as Enter does; the sheet makes its own move.
        LastEditKey = KeyCode::Return;
        QTimer::singleShot(0, m_c.grid, [grid = m_c.grid] { grid->finishEditing(); });
        return;
    }
    LastEditKey = *keyAscii;
}

void AssessmentController::keyDownEdit(int, int col, int keyCode)
{
    if (keyCode == KeyCode::F3 && col == Particular && m_c.descrip) {
        Show_DescriptionBox();
        m_c.descrip->setFocus();
    }
}

void AssessmentController::changeEdit()
{
    VeskGrid& g = *m_c.grid;
    g.setChecked(g.row(), IsChang, true);
    if (m_c.cellValue && (g.col() == Particular || g.col() == Remark))
        m_c.cellValue->setText(g.editText());
    IsUpdating = false;
}

void AssessmentController::afterEdit(int row, int col, GridEditEnd how)
{
    if (how == GridEditEnd::Escape)
        return;
    m_commitRow = row;
    m_commitCol = col;
    m_userMoved = m_c.grid->row() != row || m_c.grid->col() != col;
    if (how == GridEditEnd::Toggle && isAssessmentTickColumn(col)) {
        tickClicked(row, col);
        return;
    }
    if (!IsUpdating)
        storeThenTotal([&] { Commit_AssessmentCell(row); });
    IsUpdating = false;
}

void AssessmentController::storeThenTotal(const std::function<void()>& store)
{
    VeskGrid& g = *m_c.grid;
    const int row = g.row();
    const int col = g.col();
    m_saveFailed = false;
    m_changedLines.clear();
    // One write transaction: the lines stored, the totals that follow them and the report's
    // figures they change are stored together or not at all. Committed as typing is, without
    // waiting for the disk's sync (Transaction::Sync).
    const bool done = runGuarded(QStringLiteral("VESK ERROR"), g.window(), [&] {
        Transaction tx(Transaction::Sync::Unsynced);
        store();
        if (m_saveFailed)
            return false; // the save showed its error; the transaction rolls back
        m_host.linesChanged(std::exchange(m_changedLines, {}));
        tx.commit();
        return true;
    });
    m_changedLines.clear();
    if (!done && row < g.rows())
        moveTo(row, col, true);
}

void AssessmentController::tickClicked(int row, int col)
{
    storeThenTotal([&] {
        Save_AssessmentRow(row);
        if (col == Del)
            AssessmentMarks::Mark_NotAllowedRow(*m_c.grid, row, m_c.grid->isChecked(row, Del));
        Advance_OnAmount();
    });
    IsUpdating = false;
}

void AssessmentController::cellEntered(int row, int col)
{
    if (m_c.deleteRow)
        m_c.deleteRow->setEnabled(true);
    if (IsUpdating)
        return;
    VeskGrid& g = *m_c.grid;
    if (m_c.mesg)
        m_c.mesg->clear();
    if (m_c.cellValue)
        m_c.cellValue->clear();
    if (col == Particular && m_c.descrip && m_c.descrip->toPlainText().trimmed().isEmpty())
        m_c.descrip->setTextRtf(m_richTextInit);
    const int last = g.rows() - 1;
    if (col <= Particular && row == last)
        g.setTopRow(last);
    if (m_c.cellValue)
        m_c.cellValue->setText(col == Under ? g.displayText(row, col) : g.textMatrix(row, col));
    if (g.textMatrix(row, Autotrn).isEmpty())
        Clear_RowChecks();
    if (m_c.descrip && m_c.descrip->isVisible())
        m_c.descrip->hide();
    if (row == last)
        runLogged(lcUi(), QStringLiteral("The serial number of a new assessment row"), [&] { Set_NextSrno(row); });
    if (m_c.mesg)
        m_c.mesg->setText(Rules::columnHint(col));
    if (col == Particular)
        Show_ParticularHint();
}

void AssessmentController::beforeRowColChange(bool* cancel)
{
    if (IsUpdating || !m_c.descrip || !m_c.descrip->isVisible() || m_c.descrip->hasFocus())
        return;
    *cancel = true;
    m_c.descrip->hide();
}

void AssessmentController::keyDown(int* keyCode)
{
    // Enter on a remark left as it is (none, or the one shown) moves on as a typed one does,
    // instead of opening its editor.
    VeskGrid& g = *m_c.grid;
    const int row = g.row();
    if (*keyCode != KeyCode::Return || g.isEditing() || g.col() != Remark || row < g.fixedRows() ||
        m_host.isNewReport() || IsUpdating)
        return;
    *keyCode = 0;
    m_commitRow = row;
    m_commitCol = Remark;
    m_userMoved = false;
    LastEditKey = KeyCode::Return;
    storeThenTotal([&] { Commit_AssessmentCell(row); });
    IsUpdating = false;
}

void AssessmentController::keyUp(int keyCode)
{
    VeskGrid& g = *m_c.grid;
    const int row = g.row();
    const int col = g.col();
    if (keyCode == KeyCode::F3) {
        // The description and the copied estimate are edits of the line: a new report
        // refuses them as it refuses the editor.
        bool refused = false;
        beforeEdit(row, col, &refused);
        if (refused)
            return;
    }
    if (keyCode == KeyCode::F3 && col == Particular && m_c.descrip) {
        Show_DescriptionBox();
        m_c.descrip->setFocus();
    } else if (keyCode == KeyCode::F3 && col >= Glass && col <= Labour && row >= g.fixedRows()) {
        g.setTextMatrix(row, col, g.textMatrix(row, Estimate));
        storeThenTotal([&] { Save_AssessmentRow(row); });
    } else if (keyCode == KeyCode::Delete) {
        Delete_AssessmentRow(row);
    }
}

void AssessmentController::mouseMoved(int col)
{
    if (!m_variant.columnTips || col < 0 || col >= Count)
        return;
    const QString& tip = assessmentColumn(col).toolTip;
    if (!tip.isEmpty())
        m_c.grid->setToolTipText(tip);
}

bool AssessmentController::isProposedEntry(int row, int col) const
{
    const VeskGrid& g = *m_c.grid;
    return (col == Under || col == SrNo) && row >= g.fixedRows() && row < g.rows() &&
           g.textMatrix(row, Autotrn).isEmpty() && g.textMatrix(row, Particular).isEmpty();
}

void AssessmentController::keysCome(Qt::FocusReason reason)
{
    // The sub-group and serial number of a new line are the sheet's: the keys coming to the
    // grid begin with the line's particular. A click chooses its own cell.
    if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    const VeskGrid& g = *m_c.grid;
    // No cell current yet: the first line's.
    const int row = g.row() < g.fixedRows() ? g.fixedRows() : g.row();
    if (isProposedEntry(row, g.row() < g.fixedRows() ? int(Under) : g.col()))
        moveTo(row, Particular, false);
}

bool AssessmentController::tabPastSerial(const QKeyEvent& key)
{
    // The serial number is filled by the sheet: Tab passes it between the sub-group and the
    // particular, both ways. The arrow keys and a click still reach it.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool back = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (!back && key.key() != Qt::Key_Tab)
        return false;
    VeskGrid& g = *m_c.grid;
    if (g.row() < g.fixedRows() || g.col() != (back ? Particular : Under))
        return false;
    moveTo(g.row(), back ? Under : Particular, false);
    return true;
}

bool AssessmentController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_gridView) {
        if (event->type() == QEvent::FocusIn) {
            IsUpdating = false;
            keysCome(static_cast<QFocusEvent*>(event)->reason());
        }
        if (event->type() == QEvent::KeyPress && tabPastSerial(*static_cast<QKeyEvent*>(event)))
            return true;
    } else if (m_c.descrip && watched == m_c.descrip) {
        // Once its destruction has begun, the box is no rich-text box any more.
        if (!qobject_cast<RichTextBox*>(watched))
            return false;
        // A menu popping up over the box does not end its edit.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Descrip_LostFocus();
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            DescripZoomOpen = true;
            CurRichText = m_c.descrip;
            openZoomEditor(m_c.descrip->window());
            m_c.descrip->show();
            DescripZoomOpen = false;
            return true;
        }
    } else if (m_findEdit && watched == m_findEdit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_c.grid->view()->setFocus();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vesk
