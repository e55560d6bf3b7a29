/*
 * Follows the user's edits through the bill's grids. An ended edit works out the row's amount,
 * then the sub-total in its line of fg4, then the service tax and last the bill total, since each
 * step reads what the one before wrote. On a report not yet saved, the halting and other grids
 * show a message instead of summing. Deleting changes the grid first and the database second, and
 * puts the grids back if the database step throws.
 */
#include "feebill/FeeBillPage.h"

#include "common/GuardedStep.h"
#include "feebill/BillTable.h"
#include "feebill/ExpenseRules.h"
#include "feebill/FeeBillStore.h"
#include "particulars/ParticularsDateEditor.h"
#include "platform/core/NumberText.h"
#include "platform/db/Transaction.h"
#include "platform/grid/GridNotice.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QSignalBlocker>

// The editing of the fee bill's grids: what a new report refuses, the travel date, the
// row amounts and sub-totals, the Enter-key advance and the Delete key.
namespace vesk {

namespace {

// These indices follow the column order of the BillTable lists and have to change with it. The
// travelling grid's last reachable column is 9, because 10 is the hidden key.
constexpr int TravelDateCol = 2;
constexpr int TravelKmCol = 4;
constexpr int TravelVisitsCol = 6;
constexpr int TravelRateCol = 7;
constexpr int TravelAmountCol = 8;
constexpr int TravelLastCol = 9;
constexpr int HaltingAmountCol = 5;
constexpr int OtherAmountCol = 2;
constexpr int LineAmountCol = 2;

// Starts at row 1, so that the heading is not taken into a sum.
QStringList cellsOf(const VeskGrid& grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid.rows(); ++r)
        cells << grid.textMatrix(r, col);
    return cells;
}

// Every cell of the grid, to put back when a step fails.
QList<QStringList> snapshot(const VeskGrid& grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        rows << cells;
    }
    return rows;
}

// The row count comes first: a row that was removed must exist again before its texts can be
// written.
void restore(VeskGrid& grid, const QList<QStringList>& rows)
{
    grid.setRows(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            grid.setTextMatrix(r, c, rows.at(r).at(c));
}

// The amount is left out of the test, or a charge computed earlier would by itself make the row
// count as filled.
bool travelRowHasContent(const VeskGrid& grid, int row)
{
    for (int c = 1; c <= TravelLastCol; ++c)
        if (c != TravelAmountCol && !grid.textMatrix(row, c).trimmed().isEmpty())
            return true;
    return false;
}

} // namespace

void FeeBillPage::connectGrids()
{
    connect(m_fg1, &VeskGrid::beforeEdit, this, &FeeBillPage::fg1BeforeEdit);
    connect(m_fg1, &VeskGrid::startEdit, this, &FeeBillPage::fg1StartEdit);
    // Exceptions must not leave a Qt slot, so the steps that can throw run inside runGuarded.
    const auto guarded = [this](auto step) {
        runGuarded(QStringLiteral("VESK ERROR"), this, [&] { step(); });
    };
    connect(m_fg1, &VeskGrid::afterEdit, this, [this, guarded](int row, int col, GridEditEnd how) {
        guarded([&] { fg1AfterEdit(row, col, how == GridEditEnd::Enter); });
    });
    connect(m_fg2, &VeskGrid::afterEdit, this, [this, guarded](int, int, GridEditEnd how) {
        guarded([&] { fg2AfterEdit(how); });
    });
    connect(m_fg3, &VeskGrid::afterEdit, this, [this, guarded](int, int, GridEditEnd how) {
        guarded([&] { fg3AfterEdit(how); });
    });
    connect(m_fg4, &VeskGrid::afterEdit, this, [this, guarded](int row, int, GridEditEnd how) {
        guarded([&] { fg4AfterEdit(row, how); });
    });
    // The other windows warn before every edit of a new report and refuse nothing: when a
    // cell is clicked or entered, before a key is typed.
    for (VeskGrid* grid : {m_fg1, m_fg2, m_fg3, m_fg4})
        m_notices.append({grid, new GridNotice(
                                    grid, [this] { return !m_profile.travelRefusesUnsaved && isNew(); },
                                    [this] { warnNotSaved(m_profile.notSavedMessage); })});
    // fg4 is not among these: the Delete key takes out expense rows but no bill line.
    const std::pair<VeskGrid*, const BillTable*> expenses[] = {
        {m_fg1, &BillTable::travelling()}, {m_fg2, &BillTable::halting()}, {m_fg3, &BillTable::other()}};
    for (const auto& expense : expenses) {
        VeskGrid* grid = expense.first;
        const BillTable* table = expense.second;
        connect(grid, &VeskGrid::keyDown, this, [this, grid, table, guarded](int* keyCode, Qt::KeyboardModifiers) {
            // While the date editor is open, Delete belongs to the text being typed there and must
            // not take out the row beneath it.
            if (*keyCode == KeyCode::Delete && !m_date->isVisible())
                guarded([&] { deleteRow(*grid, *table); });
        });
    }
    connect(m_date, &ParticularsDateEditor::entered, this, [this] {
        if (commitDate()) // a refused date stays on its cell, to be typed again
            m_fg1->setCol(TravelDateCol + 1);
        m_fg1->setFocus();
    });
    connect(m_date, &ParticularsDateEditor::escaped, this, [this] {
        commitDate();
        m_fg1->setFocus();
    });
    connect(m_date, &ParticularsDateEditor::left, this, &FeeBillPage::commitDate);
}

void FeeBillPage::warnNotSaved(const QString& message)
{
    messageBox(message, QStringLiteral("VESK"), MsgIcon::Critical, MsgButtons::OkOnly, this);
}

// Does nothing when the profile has no message for the grid. The message goes through the grid's
// own notice, found by the grid's address in m_notices.
void FeeBillPage::notSavedAfterEdit(VeskGrid& grid, GridEditEnd how, const QString& message)
{
    // An edit left by a click elsewhere is followed by the message of the cell clicked.
    if (message.isEmpty() || (how != GridEditEnd::Enter && how != GridEditEnd::Tab))
        return;
    for (const auto& [noticed, notice] : m_notices)
        if (noticed == &grid)
            notice->showAfterEdit([&] { warnNotSaved(message); });
}

// Covers the profiles that refuse the edit outright. The notices set up in connectGrids test the
// opposite flag, so one edit does not bring both warnings.
void FeeBillPage::fg1BeforeEdit(int, int, bool* cancel)
{
    if (!m_profile.travelRefusesUnsaved || !isNew())
        return;
    warnNotSaved(m_profile.notSavedMessage);
    *cancel = true;
}

// Cancels the grid's own editor in the date column and lays the date editor over the same cell.
void FeeBillPage::fg1StartEdit(int row, int col, bool* cancel)
{
    if (col != TravelDateCol)
        return;
    *cancel = true;
    openDate(row);
}

void FeeBillPage::openDate(int row)
{
    // Remembered because the grid's current row may have moved by the time commitDate writes the
    // date.
    m_dateRow = row;
    m_date->setFieldName(m_fg1->textMatrix(0, TravelDateCol).trimmed());
    m_date->setCellText(m_fg1->textMatrix(row, TravelDateCol), m_fg1->editStartText());
    m_date->setGeometry(m_fg1->cellRect(row, TravelDateCol));
    m_date->show();
    m_date->raise();
    m_date->setFocus(Qt::OtherFocusReason);
}

// True means that a date was written into the grid. With the editor hidden the call does nothing,
// so it may come from several signals.
bool FeeBillPage::commitDate()
{
    if (!m_date->isVisible())
        return false;
    // The grid takes the keyboard before the picker hides, so that the focus never leaves
    // it for another control and the cell entered next is entered by the keyboard.
    if (m_date->hasFocus()) {
        // The focus change would otherwise raise the left signal, which is connected to this same
        // method, before the text is taken.
        const QSignalBlocker handingOver(m_date);
        m_fg1->setFocus();
    }
    const std::optional<QString> text = m_date->take();
    // No text means the date was refused. The row is checked again since the grid may have become
    // shorter while the editor was open.
    if (!text || m_dateRow < 1 || m_dateRow >= m_fg1->rows())
        return false;
    m_fg1->setTextMatrix(m_dateRow, TravelDateCol, *text);
    return true;
}

// The row's amount has to be there before the totals sum it, and the cursor moves last because
// that may add a row.
void FeeBillPage::fg1AfterEdit(int row, int col, bool enter)
{
    Calc_TravelRow(row, col);
    Calc_TravelTotals();
    if (enter)
        Next_TravelCell();
}

void FeeBillPage::fg2AfterEdit(GridEditEnd how)
{
    if (isNew()) {
        notSavedAfterEdit(*m_fg2, how, m_profile.haltingNotSavedMessage);
        return;
    }
    Calc_HaltingTotals();
    if (how == GridEditEnd::Enter)
        Next_Cell(*m_fg2, HaltingAmountCol, HaltingAmountCol);
}

void FeeBillPage::fg3AfterEdit(GridEditEnd how)
{
    if (isNew()) {
        notSavedAfterEdit(*m_fg3, how, m_profile.otherNotSavedMessage);
        return;
    }
    Calc_OtherTotals();
    if (how == GridEditEnd::Enter)
        Next_Cell(*m_fg3, OtherAmountCol, OtherAmountCol);
}

// The tax and the totals are worked out after any edit, also on a new report. Enter stores the one
// line where the profile asks for it, then goes to the amount below; on the last line the cursor
// stays.
void FeeBillPage::fg4AfterEdit(int row, GridEditEnd how)
{
    const bool enter = how == GridEditEnd::Enter;
    if (isNew())
        notSavedAfterEdit(*m_fg4, how, m_profile.lineNotSavedMessage);
    if (enter && !isNew() && m_profile.enterStoresBillLine) {
        Save_BillLine(row);
        if (row < m_fg4->rows() - 1) {
            m_fg4->setCurrentCell(row + 1, LineAmountCol);
            m_fg4->setFocus();
        }
    }
    Calc_ServiceTax();
    Calc_BillTotal();
}

// Runs for a change of km, visits or rate, so an amount typed by hand survives edits in the other
// columns. 10 km at 8 for 2 visits writes 160.
void FeeBillPage::Calc_TravelRow(int row, int col)
{
    if (col != TravelKmCol && col != TravelVisitsCol && col != TravelRateCol)
        return;
    if (row < 1 || row >= m_fg1->rows())
        return;
    m_fg1->setTextMatrix(row, TravelAmountCol,
                         ExpenseRules::travelAmount(m_fg1->textMatrix(row, TravelKmCol), m_fg1->textMatrix(row, TravelRateCol),
                                                    m_fg1->textMatrix(row, TravelVisitsCol),
                                                    travelRowHasContent(*m_fg1, row)));
}

// While the first row's amount is 0, the bill line and both total boxes keep what they hold. Row 1
// must exist, which the grids ensure by never going below two rows.
void FeeBillPage::Calc_TravelTotals()
{
    if (!ExpenseRules::subTotalApplies(m_fg1->textMatrix(1, TravelAmountCol)))
        return;
    Sum_Line(*m_fg1, TravelAmountCol, 2);
    m_totalKm->setText(doubleText(ExpenseRules::columnSum(cellsOf(*m_fg1, TravelKmCol))));
    m_totalVisit->setText(doubleText(ExpenseRules::columnSum(cellsOf(*m_fg1, TravelVisitsCol))));
    Calc_ServiceTax();
    Calc_BillTotal();
}

void FeeBillPage::Calc_HaltingTotals()
{
    if (!ExpenseRules::subTotalApplies(m_fg2->textMatrix(1, HaltingAmountCol)))
        return;
    Sum_Line(*m_fg2, HaltingAmountCol, 4);
    Calc_ServiceTax();
    Calc_BillTotal();
}

void FeeBillPage::Calc_OtherTotals()
{
    if (!ExpenseRules::subTotalApplies(m_fg3->textMatrix(1, OtherAmountCol)))
        return;
    Sum_Line(*m_fg3, OtherAmountCol, 5);
    Calc_ServiceTax();
    Calc_BillTotal();
}

// Makes no test of the first row, which afterDelete relies on. Amounts of 120 and 150 put 270 into
// the line.
void FeeBillPage::Sum_Line(VeskGrid& grid, int amountCol, int line)
{
    setLineAmount(line, doubleText(ExpenseRules::columnSum(cellsOf(grid, amountCol))));
}

void FeeBillPage::Next_TravelCell()
{
    const int r = m_fg1->row();
    const int c = m_fg1->col();
    if (c < TravelLastCol) {
        m_fg1->setCol(c + 1);
        return;
    }
    // A row without an amount holds the cursor, so that no further row is added below an
    // unfinished one.
    if (leadingNumber(m_fg1->textMatrix(r, TravelAmountCol)) == 0)
        return;
    // With the heading and one row, the count goes from 2 to 3 and the added row is number 2.
    if (r == m_fg1->rows() - 1) {
        m_fg1->setRows(m_fg1->rows() + 1);
        const int added = m_fg1->rows() - 1;
        m_fg1->setRowHeight(added, 350);
        m_fg1->setTextMatrix(added, 0, QString::number(added));
        m_fg1->setTextMatrix(added, TravelVisitsCol, BillTable::travelling().columns.at(TravelVisitsCol).given);
    }
    m_fg1->setCurrentCell(r + 1, 1);
}

// The test here is for an empty text, so an amount of "0" lets the cursor go on, unlike in the
// travelling grid.
void FeeBillPage::Next_Cell(VeskGrid& grid, int lastCol, int amountCol)
{
    const int r = grid.row();
    if (grid.col() < lastCol) {
        grid.setCol(grid.col() + 1);
        return;
    }
    if (grid.textMatrix(r, amountCol).isEmpty())
        return;
    if (r == grid.rows() - 1)
        grid.setRows(grid.rows() + 1);
    grid.setRowHeight(r + 1, 350);
    grid.setCurrentCell(r + 1, 1);
    grid.setTextMatrix(grid.rows() - 1, 0, QString::number(grid.rows() - 1));
}

void FeeBillPage::deleteRow(VeskGrid& grid, const BillTable& table)
{
    const int r = grid.row();
    if (r < 1 || r >= grid.rows())
        return;
    // The key is read before the row goes. A row that was never stored has no positive key and is
    // taken out without a question.
    const qint64 key = grid.textMatrix(r, table.keyCol()).toLongLong();
    if (key > 0 && messageBox(QStringLiteral("Delete this row from the bill?"), QStringLiteral("VESK"), MsgIcon::Question,
                              MsgButtons::YesNo, this, MsgDefault::Second) == MsgResult::No)
        return;
    // Both grids are kept, because removing an expense row also changes its sub-total in fg4.
    const QList<QStringList> before = snapshot(grid);
    const QList<QStringList> linesBefore = snapshot(*m_fg4);
    // The last remaining row is emptied rather than removed, since the totals read row 1. Its
    // number in column 0 stays.
    if (grid.rows() == 2)
        grid.clearRange(1, 1, 1, grid.cols() - 1);
    else
        grid.removeItem(r);
    afterDelete(grid);
    if (isNew())
        return;
    // The deletion and the changed bill lines share one transaction, so that the stored lines
    // never disagree with the stored rows.
    try {
        Transaction tx;
        FeeBillStore::deleteRow(table, key);
        Save_BillLines();
        tx.commit();
    } catch (...) {
        // The tax and the total are worked out again from the restored lines, and the error goes
        // on to the guarded slot that called.
        restore(grid, before);
        restore(*m_fg4, linesBefore);
        Calc_ServiceTax();
        Calc_BillTotal();
        throw;
    }
}

// The Calc methods leave the line alone when the first row has no amount. The Sum_Line calls after
// them still write the sum, so deleting the last amount brings the line to 0.
void FeeBillPage::afterDelete(VeskGrid& grid)
{
    if (&grid == m_fg1) {
        Calc_TravelRow(m_fg1->row(), m_fg1->col());
        Sum_Line(*m_fg1, TravelAmountCol, 2);
    } else if (&grid == m_fg2) {
        Calc_HaltingTotals();
        Sum_Line(*m_fg2, HaltingAmountCol, 4);
    } else {
        Calc_OtherTotals();
        Sum_Line(*m_fg3, OtherAmountCol, 5);
        for (int r = 1; r < m_fg3->rows(); ++r)
            m_fg3->setTextMatrix(r, 0, QString::number(r));
    }
    Calc_ServiceTax();
    Calc_BillTotal();
}

} // namespace vesk
