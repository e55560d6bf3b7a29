/*
 * Sets up the assessment grid, connects its events to their handlers, and loads the lines of a
 * report with the lists that go with them. Load_AssessmentGrid opens the row set again when it is
 * out of date, writes its lines with one entry row below, and fills the find list from the same
 * row set. IsUpdating marks the time in which the code itself writes cells or moves the cursor,
 * and m_findFilling does the same for the find box. Sub-groups, part names and remarks are each
 * read once and kept for later loads.
 */
#include "assessment/AssessmentController.h"

#include "assessment/AssessmentCells.h"
#include "assessment/AssessmentColumns.h"
#include "assessment/AssessmentFindList.h"
#include "assessment/AssessmentHost.h"
#include "assessment/AssessmentMarks.h"
#include "assessment/AssessmentRules.h"
#include "assessment/LineTotalsCheck.h"
#include "assessment/AssessmentSettings.h"
#include "common/GridProcedures.h"
#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/CaretPlace.h"
#include "platform/ui/OpenEdit.h"
#include "platform/ui/WorkProgress.h"
#include "textservices/RtfFieldConvention.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace vesk {

using namespace AssessmentCol;
namespace Rules = AssessmentRules;

namespace {

constexpr int FirstRowHeight = 400;
constexpr int LoadedRowHeight = 600;
constexpr int HeadingHeight = 300;
constexpr int LoadedHeadingHeight = 400;
// Pixels of the group mark at the Under cell's side, and of room around a cell's text.
constexpr int GroupMarkRoom = 10;
constexpr int UnderTextRoom = 8;

} // namespace

// The grid must be given, as it is used without a test. The description box, find box, delete
// button and progress bar may each be null, and what belongs to them is then left out.
AssessmentController::AssessmentController(const AssessmentControls& controls, AssessmentHost& host,
                                           AssessmentSettings& settings, QObject* parent)
    : QObject(parent), m_c(controls), m_host(host), m_settings(settings)
{
    // Comes before the connections, so that writing the headings and sizes does not reach the
    // handlers.
    setupGrid();
    VeskGrid* g = m_c.grid;
    connect(g, &VeskGrid::beforeEdit, this, [this](int row, int col, bool* cancel) { beforeEdit(row, col, cancel); });
    connect(g, &VeskGrid::keyPressEdit, this, [this](int row, int col, int* key) { keyPressEdit(row, col, key); });
    connect(g, &VeskGrid::keyDownEdit, this,
            [this](int row, int col, int* key, Qt::KeyboardModifiers modifiers) {
                // Set before keyDownEdit is called, which is not given the modifiers. Each further
                // key in the editor sets it anew.
                m_backTab = *key == KeyCode::Tab && (modifiers & Qt::ShiftModifier);
                keyDownEdit(row, col, *key);
            });
    connect(g, &VeskGrid::changeEdit, this, [this] { changeEdit(); });
    connect(g, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) { afterEdit(row, col, how); });
    connect(g, &VeskGrid::cellEntered, this, [this](int row, int col) { cellEntered(row, col); });
    connect(g, &VeskGrid::beforeRowColChange, this,
            [this](int, int, int, int, bool* cancel) { beforeRowColChange(cancel); });
    connect(g, &VeskGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { keyDown(key); });
    connect(g, &VeskGrid::keyUp, this, [this](int key, Qt::KeyboardModifiers) { keyUp(key); });
    connect(g, &VeskGrid::mouseMoved, this, [this](int, int col) { mouseMoved(col); });
    m_gridView = g->view();
    m_gridView->installEventFilter(this);
    if (m_c.descrip) {
        m_c.descrip->hide();
        m_c.descrip->setToolTip(QStringLiteral("Press F2 key to Zoom"));
        RtfFieldOptions options;
        options.zoom = false; // the box's own F2 keeps it open while the zoom editor is shown
        RtfFieldConvention::attach(m_c.descrip, options);
        m_c.descrip->installEventFilter(this);
        // A save while the description is being typed stores it, the cursor kept on its cell.
        OpenEdit::watch(
            *m_c.descrip,
            [this] {
                // Asks the window for its focus widget, not the box for hasFocus(), so the box
                // still counts as being edited while another window is active.
                if (m_c.descrip->window()->focusWidget() == m_c.descrip)
                    Descrip_LostFocus(false);
                return true;
            },
            // Open again after the save on its line, the caret where it was.
            [this]() -> OpenEdit::Reopen {
                // An empty result means there is nothing to open again.
                if (m_c.descrip->window()->focusWidget() != m_c.descrip || !m_c.descrip->isVisible())
                    return {};
                // Row and caret are captured before the save. If the box is visible again
                // afterwards, or the cursor is on another line, the box is left alone. The caret
                // is put back last, once the box is shown and has the focus.
                return [this, row = DescripRow, caret = CaretPlace::of(*m_c.descrip)] {
                    if (m_c.descrip->isVisible() || m_c.grid->row() != row)
                        return;
                    Show_DescriptionBox();
                    m_c.descrip->setFocus();
                    caret.putBack(*m_c.descrip);
                };
            });
        // The RTF of the box before the description of a line has been shown in it, taken after
        // the field convention was attached.
        m_richTextInit = m_c.descrip->textRtf();
    }
    if (m_c.find) {
        m_c.find->setToolTip(QStringLiteral("Search estimate item"));
        connect(m_c.find, &QComboBox::activated, this, [this](int index) { findChosen(index); });
        m_findEdit = m_c.find->lineEdit();
        // lineEdit() is null for a combo box that is not editable.
        if (m_findEdit)
            m_findEdit->installEventFilter(this);
    }
    if (m_c.deleteRow)
        connect(m_c.deleteRow, &QPushButton::clicked, this, [this] { Delete_AssessmentRow(m_c.grid->row()); });
    if (m_c.progress)
        m_c.progress->hide();
    connect(&m_settings, &AssessmentSettings::clicked, this, [this] { applyComboOption(); });
}

void AssessmentController::setupGrid()
{
    VeskGrid& g = *m_c.grid;
    g.setCols(Count);
    g.setFixedCols(0);
    g.setRows(2);
    g.setFixedRows(1);
    for (int col = 0; col < Count; ++col) {
        const AssessmentColumn& c = assessmentColumn(col);
        g.setTextMatrix(0, col, c.heading);
        g.setColWidth(col, c.width);
        g.setColDataType(col, c.type);
        if (!c.format.isEmpty())
            g.setColFormat(col, c.format);
        g.setColHidden(col, c.hidden);
    }
    g.setCaptionsWhole(true);
    g.setAllowUserResizing(true);
    g.setTabBehavior(GridTabBehavior::Cells);
    // A stored line's new amount must leave the report's totals within their fields.
    AssessmentCells::checkNumbers(g, [this](int row, int col, const QVariant& stored) {
        // A new report, or one without a number, has no stored totals to test against, and a
        // serial number is no amount.
        if (m_host.isNewReport() || m_host.transactionno() == 0 || col == SrNo)
            return;
        VeskGrid& grid = *m_c.grid;
        // The line to check is made from the row's cells with the typed value laid over its own
        // column. If 250 is typed over an estimate of 100, the totals are tested with 250 and the
        // other amounts as they stand.
        AssessmentLine line = AssessmentCells::readRow(grid, row);
        const double value = stored.toDouble();
        switch (col) {
        case Estimate: line.estimated = value; break;
        case Glass: line.nilDep = value; break;
        case Metal: line.assessedXdep = value; break;
        case Rubber: line.assessed50dep = value; break;
        case Fiber: line.assessed30dep = value; break;
        case Labour: line.labour = value; break;
        default: return;
        }
        LineTotalsCheck::check(m_host.transactionno(), line);
    });
    // The rule above holds this controller, so it is taken off the grid when the controller goes.
    // With the grid as context, the connection ends by itself if the grid goes first.
    connect(this, &QObject::destroyed, &g, [&g] { g.setTextCheck({}); });
}

void AssessmentController::readSubGroups()
{
    if (m_subGroupsRead)
        return;
    m_subGroups = AssessmentStore::subGroups();
    m_c.grid->setColComboList(Under, AssessmentStore::subGroupList(m_subGroups));
    fitGroupNames();
    // Set last, so that a read that throws is tried again at the next call.
    m_subGroupsRead = true;
}

// Widens the Under column to the longest sub-group name and never narrows it. A name 120 pixels
// wide needs 120 + 10 + 8 = 138 pixels, which is 2070 twips at 96 dpi and so more than the
// layout's 1365.
void AssessmentController::fitGroupNames()
{
    VeskGrid& g = *m_c.grid;
    const QFontMetrics metrics(g.view()->font());
    int widest = 0;
    for (const AssessmentStore::SubGroup& group : std::as_const(m_subGroups)) {
        QString name = group.heading;
        // The bar separates the items of a drop-down list, so a name is measured with a blank in
        // its place.
        widest = std::max(widest, metrics.horizontalAdvance(name.replace(QLatin1Char('|'), QLatin1Char(' '))));
    }
    const int twips = pixelsToTwips(widest + GroupMarkRoom + UnderTextRoom);
    if (twips > assessmentColumn(Under).width)
        g.setColWidth(Under, twips);
}

// ---- the sheet as a whole --------------------------------------------------------------------

void AssessmentController::Init_NewSheet()
{
    VeskGrid& g = *m_c.grid;
    readSubGroups();
    IsUpdating = true;
    // Going down to the heading row and back up to two rows drops the old lines, leaving one fresh
    // line.
    g.setRows(1);
    g.setRows(2);
    g.setRowHeight(1, FirstRowHeight);
    g.setRow(1);
    Set_GroupMark(1, 1);
    g.setTextMatrix(1, Under, QStringLiteral("1"));
    Set_RowTax(1);
    g.setTextMatrix(1, SrNo, QStringLiteral("1"));
    // Lowered before the last move, so that entering the particular is handled like a move of the
    // user.
    IsUpdating = false;
    // The sub-group and serial number are given: the first line begins with its particular.
    g.setCurrentCell(1, Particular);
}

void AssessmentController::Init_AssessmentTab()
{
    // Done at each call, because the heading depends on the report's depreciation rate, whereas
    // the lists below are read only once.
    writeMetalHeading();
    if (m_tabReady)
        return;
    // Paints go on; keys typed on wait until the page's first field has the keyboard.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_partNames = AssessmentStore::partNames();
    m_remarks = AssessmentStore::remarks();
    Restore_SheetCombos();
    // Set only after the lists have been read, so that a failed read is repeated at the next call.
    m_tabReady = true;
}

void AssessmentController::Open_Assessment()
{
    AssessmentStore::openSheet(m_rsAssessment, m_host.transactionno(), m_addendum);
    // Remembers report, sheet and write count. Load_AssessmentGrid compares all three to tell
    // whether the row set is still current.
    m_opened = {m_host.transactionno(), m_addendum, AssessmentStore::writeCount()};
}

void AssessmentController::writeMetalHeading()
{
    m_c.grid->setTextMatrix(0, Metal, Rules::metalHeading(m_host.intDep()));
}

void AssessmentController::Load_AssessmentGrid()
{
    VeskGrid& g = *m_c.grid;
    readSubGroups();
    // The lines come from the row set the rows are stored through, read again when
    // anything was written since it was opened: the sheet, its find list and its saves
    // see the same rows.
    const OpenedSheet now{m_host.transactionno(), m_addendum, AssessmentStore::writeCount()};
    // A count of 7 at opening and 8 now means that something was stored in between, so the rows
    // are read again even for the same report and sheet.
    if (!m_rsAssessment.isOpen() || now != m_opened)
        Open_Assessment();
    const std::vector<AssessmentLine> lines = AssessmentStore::sheetLines(m_rsAssessment);
    // The former value is put back at the end, not simply false, since a load can run inside
    // another update.
    const bool wasUpdating = IsUpdating;
    IsUpdating = true;
    writeMetalHeading();
    if (lines.empty()) {
        g.setRows(1);
        g.setRows(2);
        g.setRowHeight(0, HeadingHeight);
        if (!m_subGroups.isEmpty()) {
            const AssessmentStore::SubGroup& first = m_subGroups.first();
            // The key goes into two cells: Check_GroupMissing looks at Under, while readRow takes
            // the sub-group from Subgroupcode.
            g.setTextMatrix(1, Under, QString::number(first.subgroupcode));
            g.setTextMatrix(1, Subgroupcode, QString::number(first.subgroupcode));
            g.setTextMatrix(1, Groupcode, QString::number(first.groupcode));
        }
        g.setTextMatrix(1, SrNo, QStringLiteral("1"));
        for (int col : {int(End23), int(Del), int(KO)})
            g.setTextMatrix(1, col, QStringLiteral("False"));
        // The first line takes the report's tax as every later line does.
        Set_DefaultRowTax(1);
        g.setRowHeight(1, LoadedRowHeight);
        g.setCurrentCell(1, Particular);
        IsUpdating = wasUpdating;
        return;
    }
    const int count = int(lines.size());
    {
        // The grid shows the rows once they are all written.
        const GridRedrawPause showRowsTogether(g);
        // The lines and the new line below them: a sheet loaded again over as many rows
        // keeps its rows, its scroll bars and its layout.
        g.resetRows(count + 2, LoadedRowHeight);
        g.setRowHeight(0, LoadedHeadingHeight);
        // For 3 lines the grid now has 5 rows: the heading in row 0, the lines in rows 1 to 3, and
        // the new line in row 4, which gets its own height here.
        g.setRowHeight(count + 1, AddedRowHeight);
        // The sheet's own bar while the load runs long, none when the sheet has none.
        std::optional<WorkProgress> progress;
        if (m_c.progress)
            progress.emplace(m_c.progress, count);
        for (int i = 1; i <= count; ++i) {
            if (progress)
                progress->step(i);
            const AssessmentLine& line = lines[std::size_t(i - 1)];
            AssessmentCells::writeRow(g, i, line);
            // A fresh row already shows as allowed.
            if (line.delitm)
                AssessmentMarks::Mark_NotAllowedRow(g, i, true);
            Set_GroupMark(line.groupcode, i);
            // A description of up to four characters gets no picture beside the particular.
            if (g.textMatrix(i, Description).size() > 4)
                AssessmentMarks::ImageNote(g, i, Particular);
        }
        // The cursor is put on the last stored line first, because Prepare_NewRow is not told a
        // row.
        g.setRow(count);
        Prepare_NewRow();
    }
    // Read from the grid once the new row is prepared and the redraw pause has ended with its
    // block, so the scrolling works on the finished rows.
    const int last = g.rows() - 1;
    g.setTopRow(last);
    g.setCurrentCell(last, Particular);
    Set_AssFindList();
    IsUpdating = wasUpdating;
}

void AssessmentController::setAddendum(bool addendum)
{
    // The flag has to be set before the row set is opened, as it selects the sheet. The load then
    // finds the row set current and does not open it a second time. The signal goes out last, when
    // the grid already shows the new sheet.
    m_addendum = addendum;
    Open_Assessment();
    Load_AssessmentGrid();
    if (addendum)
        m_c.grid->setCol(SrNo);
    Q_EMIT addendumChanged(addendum);
}

void AssessmentController::Set_AssFindList()
{
    if (!m_c.find)
        return;
    runLogged(lcUi(), QStringLiteral("Building the search list of the assessment"), [this] {
        if (m_rsAssessment.recordCount() == 0)
            return;
        // While this is set, findChosen ignores the box, so filling it cannot move the grid's
        // cursor.
        m_findFilling = true;
        QStringList texts;
        QList<qint64> keys;
        texts.reserve(m_rsAssessment.recordCount());
        keys.reserve(m_rsAssessment.recordCount());
        // The field positions are looked up once, outside the loop over the rows.
        const int partLabour = m_rsAssessment.fieldIndex(QStringLiteral("PartLabour"));
        const int auttran = m_rsAssessment.fieldIndex(QStringLiteral("Auttran"));
        for (m_rsAssessment.moveFirst(); !m_rsAssessment.eof(); m_rsAssessment.moveNext()) {
            const QVariant text = m_rsAssessment.value(partLabour);
            texts << (text.isNull() ? QString() : text.toString());
            keys << m_rsAssessment.value(auttran).toLongLong();
        }
        AssessmentFindList::fill(*m_c.find, texts, keys);
        m_findIndex.clear();
        m_findIndex.reserve(keys.size());
        // If a key occurs twice, its first position is kept, which is also the one findData would
        // return.
        for (int i = 0; i < keys.size(); ++i)
            if (!m_findIndex.contains(keys.at(i)))
                m_findIndex.insert(keys.at(i), i);
        m_c.find->setCurrentIndex(-1);
        m_findFilling = false;
    });
    // Lowered once more outside the step, for the case that the step ended early; otherwise the
    // find box would go on ignoring choices.
    m_findFilling = false;
}

// Brings the entry of a single line up to date without filling the whole list again.
void AssessmentController::Set_AssFindEntry(qint64 auttran, const QString& shown)
{
    if (!m_c.find)
        return;
    const QVariant key(auttran);
    // The entry where the list was filled with it, when it is still there.
    int index = m_findIndex.value(auttran, -1);
    // The remembered position is only a hint. It must lie within the list and still carry the key;
    // if not, the list is searched.
    if (index < 0 || index >= m_c.find->count() || m_c.find->itemData(index) != key)
        index = m_c.find->findData(key);
    // A line the list does not know, such as one just added, makes it be built again from the row
    // set.
    if (index < 0) {
        Set_AssFindList();
        return;
    }
    m_findFilling = true;
    if (m_c.find->itemText(index) != shown)
        m_c.find->setItemText(index, shown);
    // Leaves no entry selected, as after a full fill.
    m_c.find->setCurrentIndex(-1);
    m_findFilling = false;
}

void AssessmentController::findChosen(int index)
{
    if (m_findFilling || m_host.isNewReport() || index < 0)
        return;
    const qint64 key = m_c.find->itemData(index).toLongLong();
    // An entry without a usable key gives 0 and leads nowhere.
    if (key > 0)
        jumpToRow(key);
}

void AssessmentController::jumpToRow(qint64 auttran)
{
    VeskGrid& g = *m_c.grid;
    // Looks for the stored key as text, starting below the heading. A result smaller than the
    // number of fixed rows means that no row holds it.
    const int row = g.findRow(QString::number(auttran), g.fixedRows(), Autotrn);
    if (row < g.fixedRows())
        return;
    g.setTopRow(row);
    g.setCurrentCell(row, Particular);
}

void AssessmentController::applyComboOption()
{
    // Runs at a click on any of the settings, whichever one changed. Setting the same lists again
    // does no harm.
    if (m_settings.isTicked(AssessmentSettings::RemoveCombos))
        Clear_SheetCombos();
    else
        Restore_SheetCombos();
}

void AssessmentController::Restore_SheetCombos()
{
    QStringList remarkTexts;
    for (const AssessmentStore::RemarkFlag& r : m_remarks)
        remarkTexts << r.remark;
    const auto setList = [this](int col, const QStringList& items) {
        QStringList clean;
        // Each item is a copy, so the kept names retain their bars; in the list a bar would split
        // one item into two.
        for (QString item : items)
            clean << item.replace(QLatin1Char('|'), QLatin1Char(' '));
        // The leading bar makes the list begin with it, as in "|Door|Bumper".
        const QString list = QStringLiteral("|") + clean.join(QLatin1Char('|'));
        // A list of six characters or fewer is not set: "|Door" has 5 and is passed over,
        // "|Bumper" has 7 and is set. Without any names the list is a lone bar, and the column
        // keeps what it had.
        if (list.size() > 6)
            m_c.grid->setColComboList(col, list);
    };
    setList(Particular, m_partNames);
    setList(Remark, remarkTexts);
}

void AssessmentController::Clear_SheetCombos()
{
    m_c.grid->setColComboList(Particular, {});
    m_c.grid->setColComboList(Remark, {});
}

} // namespace vesk
