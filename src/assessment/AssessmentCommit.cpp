// The commit of a cell: the line stored with its totals, then the move the entry order gives.
#include "assessment/AssessmentController.h"

#include "assessment/AssessmentCells.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentMarks.h"
#include "assessment/AssessmentRules.h"
#include "assessment/AssessmentSettings.h"
#include "assessment/RowTax.h"
#include "common/GridProcedures.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>

namespace vesk {

using namespace AssessmentCol;
namespace Rules = AssessmentRules;

// ---- the commit of a cell -------------------------------------------------------------------

bool AssessmentController::Check_GroupMissing(int row)
{
    // Under holds the numeric key of the sub-group, so 0 means that none is chosen. The caller
    // then stops before anything is stored.
    if (AssessmentCells::amountAt(*m_c.grid, row, Under) != 0)
        return false;
    messageBox(Rules::NoGroup, QCoreApplication::applicationName(), MsgIcon::None, MsgButtons::OkOnly, m_c.grid->window());
    m_c.grid->setCol(Under);
    return true;
}

// Works on the column in m_commitCol, which must be set before the call; the grid's current column
// may already be another one. A branch that ends with break finishes in tail(), which moves the
// cursor, fills the assessed amount and clears LastEditKey and IsUpdating. A branch that returns
// skips all of that.
void AssessmentController::Commit_AssessmentCell(int row)
{
    VeskGrid& g = *m_c.grid;
    IsUpdating = true;
    if (m_variant.groupCheckedFirst && Check_GroupMissing(row)) {
        // The cursor waits in Under for the sub-group.
        LastEditKey = 0;
        IsUpdating = false;
        return;
    }
    switch (m_commitCol) {
    case Under:
        // Tax and serial number are set before the save below, so they are stored together with
        // the new sub-group.
        Set_RowTax(row);
        Set_NextSrno(row);
        [[fallthrough]];
    case SrNo:
        // Only a row that already has its stored key is saved here. A new row is first stored by a
        // later column, such as its particular.
        if (!g.textMatrix(row, Autotrn).isEmpty())
            Save_AssessmentRow(row);
        break;
    case Particular:
        Save_AssessmentRow(row);
        if (LastEditKey != KeyCode::Return)
            return;
        break;
    case Remark:
        // A line whose Qty is given (a new line's 1) goes on to its estimate.
        Set_DelFromRemark(g.displayText(row, Remark), row);
        if (AssessmentCells::amountAt(g, row, Qty) > 0) {
            // With m_userMoved set, the cursor stays where it is.
            if (!m_userMoved)
                moveTo(row, Estimate, false);
            Save_AssessmentRow(row);
            LastEditKey = 0;
            IsUpdating = false;
            return;
        }
        break;
    case Qty:
        // Copied before the save, so that both quantities are stored at once.
        if (m_variant.qtyCopiedToAssessed)
            g.setTextMatrix(row, QtyAss, g.textMatrix(row, Qty));
        Save_AssessmentRow(row);
        break;
    case Estimate:
        Save_AssessmentRow(row);
        m_host.estimateCommitted();
        if (g.isChecked(row, Del)) {
            // A line not allowed takes no assessed amount: on to the next line's particular.
            if (!Advance_OnAmount())
                return;
            break;
        }
        if (LastEditKey == KeyCode::Return) {
            // The move comes before the fill, because the fill chooses its target from the grid's
            // current column.
            moveTo(row, Rules::columnAfterEstimate(AssessmentCells::wholeAt(g, row, Groupcode)), false);
            Fill_AssessedFromEstimate(row);
            return;
        }
        break;
    case QtyAss:
        // Giving an assessed quantity lifts the not-allowed mark.
        if (AssessmentCells::amountAt(g, row, QtyAss) != 0) {
            g.setChecked(row, Del, false);
            AssessmentMarks::Mark_NotAllowedRow(g, row, false);
            Save_AssessmentRow(row);
            break;
        }
        // A quantity of 0 marks the line as not allowed, unless endorsement 23 or kept open is
        // ticked.
        if (!g.isChecked(row, End23) && !g.isChecked(row, KO)) {
            g.setChecked(row, Del, true);
            AssessmentMarks::Mark_NotAllowedRow(g, row, true);
            Save_AssessmentRow(row);
        }
        Advance_Row();
        return;
    case Glass:
    case Metal:
    case Rubber:
    case Fiber:
    case End23:
    case KO:
        Save_AssessmentRow(row);
        // The result is not needed: without a positive amount the cursor stays on this line and
        // tail() picks the next column.
        Advance_OnAmount();
        break;
    case Labour:
        Save_AssessmentRow(row);
        if (AssessmentCells::amountAt(g, row, Labour) != 0) {
            Advance_OnAmount();
        } else {
            // A labour amount of 0 also goes on to a next line. The steps are repeated here
            // because Advance_OnAmount refuses an amount of 0.
            moveTo(row, g.col(), true);
            GridAddRow(g);
            IsUpdating = false;
            moveTo(row + 1, SrNo, false);
            IsUpdating = true;
        }
        break;
    case Del:
        Save_AssessmentRow(row);
        AssessmentMarks::Mark_NotAllowedRow(g, row, g.isChecked(row, Del));
        Advance_OnAmount();
        break;
    case TaxType:
        // The tab gives a row without a type its default first; the full-screen window takes
        // the rates of the type picked.
        if (m_variant.pickedTaxTypeTakesRates)
            Set_RowTaxRates(row);
        else
            RowTax::Set_AssRowTax(g, row, m_host.transactionno());
        Save_AssessmentRow(row);
        Advance_OnAmount();
        break;
    default:
        break;
    }
    tail(row);
}

// The common end of a commit. The cursor moves first, since the fill looks at the column it lands
// on, and the flags are cleared last, so that both steps still run as part of the update.
void AssessmentController::tail(int row)
{
    VeskGrid& g = *m_c.grid;
    if (!m_userMoved && g.col() < g.cols() - 1)
        g.setCol(Rules::columnAfterCommit(g.col()));
    Fill_AssessedFromEstimate(row);
    LastEditKey = 0;
    IsUpdating = false;
}

// A quiet move raises IsUpdating for its duration; any other move leaves the flag as it is and
// does not lower it. The former value is put back afterwards, even if a handler changed it during
// the move.
void AssessmentController::moveTo(int row, int col, bool quiet)
{
    const bool was = IsUpdating;
    if (quiet)
        IsUpdating = true;
    m_c.grid->setCurrentCell(row, col);
    IsUpdating = was;
}

// Goes on to a new line when the committed cell holds a positive amount: 250 in row 3 leads to
// SrNo of row 4, while 0 returns false without a move. IsUpdating is left raised in both cases,
// and tail() lowers it.
bool AssessmentController::Advance_OnAmount()
{
    VeskGrid& g = *m_c.grid;
    IsUpdating = true;
    if (AssessmentCells::amountAt(g, m_commitRow, m_commitCol) <= 0)
        return false;
    moveTo(m_commitRow, g.col(), true);
    GridAddRow(g);
    // Lowered just for this move, so that entering the new line is not taken as part of the
    // update.
    IsUpdating = false;
    moveTo(m_commitRow + 1, SrNo, false);
    IsUpdating = true;
    return true;
}

void AssessmentController::Advance_Row()
{
    VeskGrid& g = *m_c.grid;
    IsUpdating = true;
    // On the last row the cursor stays; no row is added here.
    if (m_commitRow < g.rows() - 1)
        moveTo(m_commitRow + 1, Particular, true);
}

void AssessmentController::Clear_RowChecks()
{
    const int row = m_c.grid->row();
    for (int col : {int(End23), int(Del), int(KO)})
        m_c.grid->setChecked(row, col, false);
}

void AssessmentController::Fill_AssessedFromEstimate(int row)
{
    VeskGrid& g = *m_c.grid;
    if (!m_settings.isTicked(AssessmentSettings::AutoAccept) || g.row() != row)
        return;
    // A negative target means that the group and the current column leave nothing to fill. Only
    // the cell is written below; storing it is left to a later save.
    const int target = Rules::acceptedEstimateColumn(AssessmentCells::wholeAt(g, row, Groupcode), g.col());
    if (target < 0 || !Is_RowUnassessed(row) || g.isChecked(row, Del))
        return;
    g.setTextMatrix(row, target, g.textMatrix(row, Estimate));
}

bool AssessmentController::Is_RowUnassessed(int row) const
{
    const VeskGrid& g = *m_c.grid;
    return Rules::isUnassessed(g.isChecked(row, Del), g.isChecked(row, KO), AssessmentCells::amountAt(g, row, Metal),
                               AssessmentCells::amountAt(g, row, Rubber), AssessmentCells::amountAt(g, row, Fiber),
                               AssessmentCells::amountAt(g, row, Labour));
}

} // namespace vesk
