// A sheet line's number, taxes, deletion and marks.
#include "assessment/AssessmentController.h"

#include "assessment/AssessmentCells.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentMarks.h"
#include "assessment/AssessmentRules.h"
#include "assessment/LineTotalsCheck.h"
#include "assessment/RowTax.h"
#include "common/GridProcedures.h"
#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "platform/db/Transaction.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"

namespace vesk {

using namespace AssessmentCol;
namespace Rules = AssessmentRules;

// ---- rows ------------------------------------------------------------------------------------

void AssessmentController::showError(const QString& title, const QString& separator, const VeskError& e)
{
    ErrorSink::shown(title, m_c.grid, separator).report(e);
}

// Returns true only when the line and all that follows it went through the guarded step. The
// heading row, a new report, a report without a transaction number and a line that is not storable
// are turned away before the database is written.
bool AssessmentController::Save_AssessmentRow(int row)
{
    VeskGrid& g = *m_c.grid;
    if (row < 1)
        return false;
    if (m_host.isNewReport()) {
        messageBox(Rules::SaveFirstPage, {}, MsgIcon::None, MsgButtons::OkOnly, g.window());
        return false;
    }
    IsUpdating = true;
    if (m_host.transactionno() == 0) {
        messageBox(Rules::SaveFinalPage, {}, MsgIcon::None, MsgButtons::OkOnly, g.window());
        return false;
    }
    const QString changed = g.textMatrix(row, IsChang);
    g.setTextMatrix(row, IsChang, {});
    AssessmentLine line = AssessmentCells::readRow(g, row);
    if (!line.isStorable())
        return false;
    line.modlno = m_host.model();
    line.addedDum = m_addendum;
    qint64 auttran = 0;
    QVariant storedText;
    const bool stored = runGuarded(ErrorSink::shown(Rules::SaveErrorTitle, g.window(), QStringLiteral(":-")), [&] {
        // The line and what follows it are stored together (inside the commit's transaction
        // when there is one). Rolled back, the row set and its search list read again what the
        // database keeps, and the row is marked changed again.
        Transaction tx;
        // Registered ahead of the first write, so that a failure in any later step is covered. The
        // undo can run after this method has returned, when an enclosing transaction rolls back.
        // It therefore holds copies of the row and its old change mark, and checks that the row
        // still exists.
        undoOnRollback(this, [this, grid = &g, row, changed] {
            if (row < grid->rows())
                grid->setTextMatrix(row, IsChang, changed);
            Open_Assessment();
            Set_AssFindList();
        });
        LineTotalsCheck::check(m_host.transactionno(), line);
        if (!m_rsAssessment.isOpen())
            Open_Assessment();
        auttran = AssessmentStore::saveLine(m_rsAssessment, m_host.transactionno(), line);
        // Taken from the record set after the save, not from the cell, so the search entry carries
        // the text as the record holds it.
        storedText = m_rsAssessment.value(QStringLiteral("PartLabour"));
        m_changedLines.append(auttran);
        Set_GroupMark(line.groupcode, row);
        // A first store puts the new key in the row, so that the next save finds the line as a
        // stored one. An entry row is added only while the cursor is at Particular or beyond,
        // outside the tick columns, on a row that has its Particular filled.
        if (line.auttran == 0) {
            setRowKey(g, row, Autotrn, auttran);
            const int col = g.col();
            if (col >= Particular && !isAssessmentTickColumn(col) && !g.textMatrix(g.row(), Particular).isEmpty())
                addEntryRow();
        }
        m_host.saveHeading();
        Set_AssFindEntry(auttran, storedText.isNull() ? QString() : storedText.toString());
        tx.commit();
    });
    IsUpdating = false;
    // Only a failed store raises this flag; the early refusals above leave it as it was.
    if (!stored)
        m_saveFailed = true;
    return stored;
}

void AssessmentController::addEntryRow()
{
    VeskGrid& g = *m_c.grid;
    const int rows = g.rows();
    GridAddRow(g);
    // No row was added, so there is nothing to prepare or to take back.
    if (g.rows() == rows)
        return;
    Prepare_NewRow();
    undoOnRollback(&g, [grid = &g, rows] {
        // The added row is dropped only if the count is still exactly one higher. With 5 rows
        // before, 6 go back to 5, but 7 are left alone.
        if (grid->rows() == rows + 1)
            grid->setRows(rows);
    });
}

// Numbers only a row without a key, so a stored line keeps its serial. The number follows the
// highest one stored for the sub-group in this report, not the rows on screen.
void AssessmentController::Set_NextSrno(int row)
{
    VeskGrid& g = *m_c.grid;
    if (row < 1 || !g.textMatrix(row, Autotrn).isEmpty())
        return;
    const qint32 group = AssessmentCells::wholeAt(g, row, Groupcode);
    const qint32 subgroup = AssessmentCells::wholeAt(g, row, Subgroupcode);
    if (group <= 0 || subgroup <= 0)
        return;
    const int serial = Rules::nextSerial(AssessmentStore::highestSerial(m_host.transactionno(), subgroup));
    g.setTextMatrix(row, SrNo, QString::number(serial));
}

namespace {

// Type and rates are written together, so that a row does not show one tax type with the rates of
// another.
void writeTax(VeskGrid& g, int row, const TaxRow& tax)
{
    g.setTextMatrix(row, TaxType, QString::number(tax.taxType));
    RowTax::writeRates(g, row, RowTax::assessmentColumns(), tax);
}

} // namespace

// The Under cell holds the sub-group code. Its group is looked up from the sub-group list, both
// codes go into the row, and the group decides the default tax type, replacing any type the row
// had. A new report gets the codes but no tax.
void AssessmentController::Set_RowTax(int row)
{
    VeskGrid& g = *m_c.grid;
    const qint32 key = AssessmentCells::wholeAt(g, row, Under);
    if (key == 0)
        return;
    readSubGroups();
    qint32 group = 0;
    for (const AssessmentStore::SubGroup& s : m_subGroups) {
        if (s.subgroupcode == key) {
            group = s.groupcode;
            g.setTextMatrix(row, Groupcode, QString::number(s.groupcode));
            g.setTextMatrix(row, Subgroupcode, QString::number(s.subgroupcode));
            break;
        }
    }
    if (m_host.isNewReport())
        return;
    // The set has to be there before the lookup below, which reads the rates from the report's own
    // taxes.
    if (!AssessmentStore::hasTaxSet(m_host.transactionno()))
        m_host.saveTaxSet();
    if (const auto tax = AssessmentStore::reportTax(m_host.transactionno(), Rules::defaultTaxType(group)))
        writeTax(g, row, *tax);
}

// Keeps the tax type the row already has and fetches its rates again; when the report has no such
// type, the cells stay as they are.
void AssessmentController::Set_RowTaxRates(int row)
{
    VeskGrid& g = *m_c.grid;
    const qint32 type = AssessmentCells::wholeAt(g, row, TaxType);
    if (const auto tax = AssessmentStore::reportTax(m_host.transactionno(), type))
        writeTax(g, row, *tax);
}

// Fills a gap only: a row with a tax type above 0 is left alone. Unlike Set_RowTax, it does not
// create a missing tax set.
void AssessmentController::Set_DefaultRowTax(int row)
{
    VeskGrid& g = *m_c.grid;
    if (AssessmentCells::amountAt(g, row, TaxType) > 0 || !AssessmentStore::hasTaxSet(m_host.transactionno()))
        return;
    const int group = AssessmentCells::wholeAt(g, row, Groupcode);
    if (const auto tax = AssessmentStore::reportTax(m_host.transactionno(), Rules::defaultTaxType(group)))
        writeTax(g, row, *tax);
}

// The row is shown in red while the question is open, so the user sees which line is meant. The
// second button, No, is the default.
void AssessmentController::Delete_AssessmentRow(int row)
{
    VeskGrid& g = *m_c.grid;
    if (row < 1 || row >= g.rows() || g.textMatrix(row, Autotrn).isEmpty())
        return;
    const int group = AssessmentCells::wholeAt(g, row, Groupcode);
    AssessmentMarks::Mark_DeletedRow(g, row, true);
    const MsgResult answer =
        messageBox(Rules::deleteQuestion(group), Rules::DeleteTitle, MsgIcon::Question, MsgButtons::YesNo, g.window(),
                   MsgDefault::Second);
    if (answer != MsgResult::Yes) {
        AssessmentMarks::Mark_DeletedRow(g, row, false);
        return;
    }
    runGuarded(ErrorSink::shown(Rules::DeleteErrorTitle, g.window(), QStringLiteral(" : - ")), [&] {
        if (m_c.descrip)
            m_c.descrip->hide();
        // Read before the row is emptied or removed, since the host is told of this key
        // afterwards.
        const qint64 auttran = qint64(AssessmentCells::amountAt(g, row, Autotrn));
        AssessmentStore::deleteLine(m_rsAssessment, auttran);
        AssessmentMarks::Mark_DeletedRow(g, row, false);
        // Row 0 is the heading, so a count of 2 means one line is left.
        if (g.rows() < 3) {
            // The only row stays as an entry row: it is new again under no sub-group.
            for (int col = Particular; col <= Labour; ++col)
                g.setTextMatrix(row, col, {});
            // With Autotrn empty, the row counts as not stored: Set_NextSrno numbers it again and
            // a delete passes it by.
            for (int col : {int(Subgroupcode), int(Autotrn)})
                g.setTextMatrix(row, col, {});
            AssessmentMarks::ImageNote(g, row, Particular);
        } else {
            g.removeItem(row);
        }
        m_host.linesChanged({auttran});
        g.setFocus();
    });
}

// Compares without outer spaces or case, so " Old Damage " matches "old damage". The first match
// sets or clears both the Del tick and the red text; a remark that is not in the list changes
// neither.
void AssessmentController::Set_DelFromRemark(const QString& remark, int row)
{
    const QString wanted = remark.trimmed();
    if (wanted.isEmpty() || m_remarks.isEmpty())
        return;
    for (const AssessmentStore::RemarkFlag& r : m_remarks) {
        if (r.remark.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            m_c.grid->setChecked(row, Del, r.delitm);
            AssessmentMarks::Mark_NotAllowedRow(*m_c.grid, row, r.delitm);
            return;
        }
    }
}

// Writes the description straight to the stored line, so a row without a positive key is passed
// by.
void AssessmentController::Save_RowDescription(int row)
{
    VeskGrid& g = *m_c.grid;
    const qint64 auttran = qint64(AssessmentCells::amountAt(g, row, Autotrn));
    if (g.textMatrix(row, Del).isEmpty() || auttran <= 0)
        return;
    AssessmentStore::saveDescription(m_rsAssessment, auttran, g.textMatrix(row, Description));
}

void AssessmentController::Prepare_NewRow()
{
    VeskGrid& g = *m_c.grid;
    const int last = g.rows() - 1;
    const int above = last - 1;
    // With one heading row and 2 rows in all, the row above is the heading, and its captions must
    // not be copied as values.
    if (above < g.fixedRows())
        return;
    for (int col : {int(Under), int(Groupcode), int(Subgroupcode), int(TaxType), int(Tax1), int(Tax2)})
        g.setTextMatrix(last, col, g.textMatrix(above, col));
    g.setTextMatrix(last, Qty, QStringLiteral("1"));
    g.setTextMatrix(last, KO, QStringLiteral("False"));
    g.setTextMatrix(last, Del, QStringLiteral("False"));
    Set_GroupMark(AssessmentCells::wholeAt(g, last, Groupcode), last);
    // Comes after the copying, because it reads the copied group and tax type. A type taken from
    // the row above stays; the group's default is used only where that row had none.
    Set_DefaultRowTax(last);
}

void AssessmentController::Set_GroupMark(int groupcode, int row)
{
    AssessmentMarks::Set_GroupMark(*m_c.grid, groupcode, row);
}

} // namespace vesk
