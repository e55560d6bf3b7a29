/*
 * Keeps the re-inspection's part findings in an editable grid and writes them row by row through
 * PartFindingsStore. The hidden RowId cell carries each row's database key, and an empty one marks
 * a row not stored yet; saving, deleting and appending all go by it. In a new report edits stay in
 * the grid until Save_PartFindings runs, while in a saved one Enter, Tab or a tick stores the row
 * at once. setHost must come before the grid is used, because the notice, the edits and the saves
 * call the host's functions, and an empty std::function throws when called.
 */
#include "reinspection/PartFindingsPage.h"

#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "platform/core/NumberText.h"
#include "platform/grid/GridNotice.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int FindingRowHeight = 400;

} // namespace

PartFindingsPage::PartFindingsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FindingsPage"));
    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("FgPD"));
    m_grid->setCaptionsWhole(true);
    m_grid->setTabBehavior(GridTabBehavior::Cells); // Tab moves on over the tick cells too
    m_grid->setCols(Columns);
    m_grid->setFixedCols(0);
    m_grid->setRows(2);
    m_grid->setFixedRows(1);
    const QStringList headings{QStringLiteral("SrNo"), QStringLiteral("Part Name"), QStringLiteral("Part Replaced "),
                               QStringLiteral("Salvage Available "), QStringLiteral("Remarks"),
                               QStringLiteral("rentrnid")};
    const int widths[] = {700, 4400, 1500, 1700, 4400, 0};
    for (int c = 0; c < Columns; ++c) {
        m_grid->setTextMatrix(0, c, headings[c]);
        m_grid->setColWidth(c, widths[c]);
    }
    // The key has to live in the grid so that it moves with its row when another row is removed.
    m_grid->setColHidden(RowId, true);
    m_grid->setColDataType(Replaced, GridDataType::Boolean);
    m_grid->setColDataType(Salvage, GridDataType::Boolean);
    m_grid->setStretchCol(Remarks);
    m_grid->setEditable(true);
    m_grid->setDefaultRowHeight(FindingRowHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_grid);

    // The serial number and the key are set by code only; a typed key would make a save write to
    // another record.
    connect(m_grid, &VeskGrid::beforeEdit, this, [this](int, int col, bool* cancel) {
        if (col == SrNo || col == RowId)
            *cancel = true;
    });
    // Runs as an edit begins, so a stored last row gets a blank row under it before it is changed.
    connect(m_grid, &VeskGrid::startEdit, this, [this](int, int, bool*) {
        runGuarded(QStringLiteral("VESK ERROR"), this, [this] { Add_PartRow(); });
    });
    connect(m_grid, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) {
        runGuarded(QStringLiteral("VESK ERROR"), this, [&] { afterEdit(row, col, how); });
    });
    connect(m_grid, &VeskGrid::keyPress, this, [this](int* keyAscii) { keyOnTick(keyAscii); });
    // Entering a cell forgets text typed on an earlier tick box, so the first space there toggles
    // it again.
    connect(m_grid, &VeskGrid::cellEntered, this, [this] { m_textOnTick = false; });
    connect(m_grid, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) {
        if (m_grid->isEditing())
            return;
        if (*keyCode == KeyCode::Delete)
            runGuarded(QStringLiteral("Delete Record Error"), this, [this] { deleteCurrentRow(); });
        // Enter on a tick box moves on, as from the other cells.
        const int col = m_grid->col();
        // Setting the key code to 0 uses up the Enter. The heading row is left out, as it has no
        // finding to move on from.
        if (*keyCode == KeyCode::Return && (col == Replaced || col == Salvage) && m_grid->row() >= 1) {
            *keyCode = 0;
            Move_NextPartCell(m_grid->row(), col);
        }
    });
    // A new report's rows wait for its first save: said once, when the grid is first clicked
    // or entered, before a key is typed into it.
    new GridNotice(
        m_grid, [this] { return !m_notSavedSaid && m_host.isNewReport(); },
        [this] {
            m_notSavedSaid = true;
            messageBox(NotSavedMessage, QStringLiteral("VESK"), MsgIcon::Critical, MsgButtons::OkOnly, this);
        });
}

// Reads the drop-down lists from the database and then empties the grid, so it belongs before
// Load_PartFindings or showFindings, not after.
void PartFindingsPage::Init_PartGrid()
{
    m_grid->setColComboList(PartName, PartFindingsStore::partNameList());
    m_grid->setColComboList(Remarks, PartFindingsStore::remarkList());
    m_grid->setColEditMaxLength(PartName, PartFindingsStore::PartNameSize);
    clearToOneRow();
}

// The grid keeps at least one row under its heading, so there is a cell to type into even with no
// findings.
void PartFindingsPage::clearToOneRow()
{
    m_grid->resetRows(2);
    PartFindingsStore::Finding blank;
    blank.srno = QStringLiteral("1");
    setRow(1, blank);
    m_grid->setCurrentCell(1, PartName);
}

void PartFindingsPage::showFindings(const QList<PartFindingsStore::Finding>& rows)
{
    if (rows.isEmpty()) {
        clearToOneRow();
        return;
    }
    // One more row than findings, for the heading: three findings make four grid rows, and finding
    // 0 goes to row 1.
    m_grid->resetRows(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i)
        setRow(i + 1, rows.at(i));
    m_grid->setCurrentCell(1, PartName);
}

void PartFindingsPage::Load_PartFindings()
{
    showFindings(PartFindingsStore::stored(m_host.transactionno()));
}

void PartFindingsPage::setRow(int row, const PartFindingsStore::Finding& finding)
{
    m_grid->setTextMatrix(row, SrNo, finding.srno);
    m_grid->setTextMatrix(row, PartName, finding.partname);
    m_grid->setChecked(row, Replaced, finding.replaced);
    m_grid->setChecked(row, Salvage, finding.salvageAvailable);
    m_grid->setTextMatrix(row, Remarks, finding.remark);
    // Key 0 is written as empty text, which is what appendUnderStoredRow tests for and what rowAt
    // reads back as 0.
    m_grid->setTextMatrix(row, RowId, finding.rentrnid > 0 ? QString::number(finding.rentrnid) : QString());
    m_grid->setRowHeight(row, FindingRowHeight);
}

PartFindingsStore::Finding PartFindingsPage::rowAt(int row) const
{
    PartFindingsStore::Finding f;
    f.srno = m_grid->textMatrix(row, SrNo);
    f.partname = m_grid->textMatrix(row, PartName);
    f.replaced = m_grid->isChecked(row, Replaced);
    f.salvageAvailable = m_grid->isChecked(row, Salvage);
    f.remark = m_grid->textMatrix(row, Remarks);
    f.rentrnid = keyOfText(m_grid->textMatrix(row, RowId));
    return f;
}

// Includes rows without a part name, which Save_PartRow would skip.
QList<PartFindingsStore::Finding> PartFindingsPage::findings() const
{
    QList<PartFindingsStore::Finding> rows;
    for (int r = 1; r < m_grid->rows(); ++r)
        rows << rowAt(r);
    return rows;
}

void PartFindingsPage::Add_PartRow()
{
    if (m_grid->row() == m_grid->rows() - 1)
        appendUnderStoredRow();
}

// Appends only below a stored row, so starting edits again and again in an unstored last row does
// not pile up blank rows.
bool PartFindingsPage::appendUnderStoredRow()
{
    if (m_grid->textMatrix(m_grid->rows() - 1, RowId).isEmpty())
        return false;
    appendBlankRow();
    return true;
}

// Row 0 is the heading, so a row's index serves as its number: with 4 grid rows last is 3, the
// grid grows to 5, and the new row 4 is numbered "4".
void PartFindingsPage::appendBlankRow()
{
    const int last = m_grid->rows() - 1;
    m_grid->setRows(last + 2);
    PartFindingsStore::Finding blank;
    blank.srno = QString::number(last + 1);
    setRow(last + 1, blank);
}

// Decides what a finished edit leads to. An edit ended in some way other than Enter, Tab or a tick
// leaves its text in the grid without storing it; the row is written by the next save that reaches
// it.
void PartFindingsPage::afterEdit(int row, int col, GridEditEnd how)
{
    if (row < 1 || row >= m_grid->rows())
        return;
    if (col == PartName && m_grid->textMatrix(row, PartName).size() > PartFindingsStore::PartNameSize) {
        messageBox(TooLongMessage, QCoreApplication::applicationName(), MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_grid->setTextMatrix(row, PartName, m_grid->textMatrix(row, PartName).left(PartFindingsStore::PartNameSize));
        return;
    }
    const bool tick = how == GridEditEnd::Toggle;
    if (m_host.isNewReport()) {
        // A new report's rows wait for its first save. Enter and Tab move on as in a saved
        // report, so that what is typed next does not replace what was typed.
        if (how == GridEditEnd::Enter || how == GridEditEnd::Tab)
            Move_NextPartCell(row, col);
        return;
    }
    if (tick) {
        Save_PartRow(row);
        return;
    }
    // Tab stores the row as Enter does, so that rows are stored in the order they stand.
    if (how == GridEditEnd::Enter || how == GridEditEnd::Tab) {
        // Stores before moving, so that the row has its key before Move_NextPartCell appends a row
        // below it.
        Save_PartRow(row);
        Move_NextPartCell(row, col);
    }
}

void PartFindingsPage::Save_PartRow(int row)
{
    const PartFindingsStore::Finding finding = rowAt(row);
    // A row never stored and without a part name is skipped, even if it has a tick or a remark. A
    // stored row whose name was cleared is still written, so the change reaches the database.
    if (finding.rentrnid == 0 && finding.partname.isEmpty())
        return;
    // store cuts the name to the same length, so this keeps the grid showing what is in the
    // database.
    if (finding.partname.size() > PartFindingsStore::PartNameSize)
        m_grid->setTextMatrix(row, PartName, finding.partname.left(PartFindingsStore::PartNameSize));
    const qint64 key = PartFindingsStore::store(m_host.transactionno(), finding);
    // The key differs for a new row, and also when the stored row had vanished and store wrote it
    // again under a new key. Without this update the next save would add the row once more.
    if (key != finding.rentrnid)
        setRowKey(*m_grid, row, RowId, key);
}

void PartFindingsPage::Save_PartFindings()
{
    // Works from the top down because stored lists the rows by key, and new keys should follow the
    // order of the grid.
    for (int r = 1; r < m_grid->rows(); ++r)
        Save_PartRow(r);
}

// Leaving the remark of row 1 in a grid of two rows appends row 2, whose part name is empty, so
// the cursor lands there. Had row 2 held a part already, its remark would be next.
void PartFindingsPage::Move_NextPartCell(int row, int col)
{
    if (col < Remarks) {
        m_grid->setCurrentCell(row, col + 1);
        return;
    }
    // On to the next row, a blank one appended under the last: its part name when it has
    // none, else its remark (a list of parts worked down).
    if (row + 1 >= m_grid->rows())
        appendBlankRow();
    const int next = row + 1;
    m_grid->setCurrentCell(next, m_grid->textMatrix(next, PartName).isEmpty() ? PartName : Remarks);
}

// Typing "left door" on a tick box: "l" sets m_textOnTick and is dropped, and the space is then
// dropped too. A space typed first finds the flag clear and goes through to toggle the box.
// Control keys, whose codes lie below the space, clear the flag and pass.
void PartFindingsPage::keyOnTick(int* keyAscii)
{
    const int col = m_grid->col();
    if (m_grid->isEditing() || (col != Replaced && col != Salvage))
        return;
    // Text typed on a tick box is no answer to it: its letters go nowhere, and neither do
    // the blanks between its words, which would toggle the box.
    if (*keyAscii > ' ') {
        m_textOnTick = true;
        *keyAscii = 0;
    } else if (*keyAscii == ' ') {
        if (m_textOnTick)
            *keyAscii = 0;
    } else {
        m_textOnTick = false;
    }
}

// Removes a stored row from the database and the grid; a row without a key is left alone.
void PartFindingsPage::deleteCurrentRow()
{
    const int row = m_grid->row();
    if (row < 1 || row >= m_grid->rows())
        return;
    const qint64 key = keyOfText(m_grid->textMatrix(row, RowId));
    if (key == 0)
        return;
    // The database goes first, so if the delete throws, the row is still in the grid.
    PartFindingsStore::remove(key);
    // Two rows mean the heading and this one, so the row is blanked instead of removed and its old
    // key goes with it.
    if (m_grid->rows() == 2)
        clearToOneRow();
    else
        m_grid->removeItem(row);
}

} // namespace vesk
