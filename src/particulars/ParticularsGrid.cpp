/*
 * Shows the rows of a definition table as a grid of labelled values and keeps the typed model and
 * the cells in step. A build loads the model, writes one grid row per model row and stores the
 * model index in that row, so the rows can still be found once category headings have been
 * inserted. Entering a cell commits an open overlay editor, marks the row and prepares its list
 * and length limit; starting an edit then opens either the grid's own editor or the date or memo
 * editor laid over the cell. The overlays write back to the row remembered at the edit's start, so
 * that row number must be set before they open and must still be right when they close. A shared
 * busy flag silences cell handling while rows are replaced.
 */
#include "particulars/ParticularsGrid.h"

#include "common/NumberCells.h"
#include "particulars/ParticularsDateEditor.h"
#include "particulars/ParticularsList.h"
#include "particulars/ParticularsMemoEditor.h"
#include "particulars/ParticularsModel.h"
#include "platform/grid/GridList.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/Rtf.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vesk {

namespace {

namespace Col = ParticularsCol;

const QColor markedBack(201, 205, 254);
// Row heights and the offsets of the check box are in twips, 1440 to the inch: at 96 dpi 15 twips
// make a pixel, so a row of 400 is about 27 pixels high and a memo row of 1800 is 120.
constexpr int rowTwips = 400;
constexpr int memoRowTwips = 1800;
constexpr int plverifyLeftTwips = 1700;
constexpr int plverifyTopTwips = 40;

QString flagText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

// Keeps the busy flag set for a scope and puts back what it was, also on an error.
class BusyScope
{
public:
    // Scopes nest: one opened while the flag is already set remembers true and leaves it true, so
    // a build run inside a window's own setBusy(true) does not end the window's busy state early.
    explicit BusyScope(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~BusyScope() { m_flag = m_was; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    // A reference to the caller's flag, which must outlive the scope.
    bool& m_flag;
    bool m_was;
};

} // namespace

struct ParticularsGrid::Impl
{
    ParticularsPolicy policy;
    ParticularsModel model;
    // The widgets belong to the Qt parent chain, not to this struct; deleting the struct leaves
    // them alone.
    VeskGrid* grid = nullptr;
    ParticularsDateEditor* date = nullptr;
    ParticularsMemoEditor* memo = nullptr;
    QCheckBox* plverify = nullptr;
    bool busy = false;
    // The row an overlay editor writes back to, -1 after a build. It may differ from the grid's
    // current row, which can already have moved on when the commit runs.
    int editRow = -1;
    int editCol = -1;
    // 0 is the fixed header row, for which rowAt gives nullptr, so the first mark finds no earlier
    // one to undo.
    int markedRow = 0;
    bool firstValueFocused = false;
    // May be empty; it is tested before each call.
    std::function<QString(const QString&)> tableOfTag;
};

ParticularsGrid::ParticularsGrid(const ParticularsPolicy& policy, QWidget* parent)
    : QWidget(parent), d(new Impl)
{
    d->policy = policy;
    d->grid = new VeskGrid(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->grid);
    // Focus given to this widget goes to the grid, so callers need not reach for the inner one.
    setFocusProxy(d->grid);

    d->grid->setCols(d->policy.columnCount);
    d->grid->setFixedRows(1);
    d->grid->setRows(1);
    d->grid->setOutlineCol(Col::Outline);
    d->grid->setHeadingBackColor(d->policy.headingBackColor);
    // A policy may ask for fewer columns than the full set, hence the test before each flag column
    // is typed.
    for (int c : {Col::Save, Col::Bold, Col::CancelEdit})
        if (c < d->grid->cols())
            d->grid->setColDataType(c, GridDataType::Boolean);
    d->grid->setColAlignment(Col::Label, Qt::AlignLeft | Qt::AlignVCenter);
    d->grid->setColAlignment(Col::Value, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < d->grid->cols(); ++c) {
        d->grid->setTextMatrix(0, c, d->policy.headings.value(c));
        // The columns after the value mirror the rest of each row's definition and state. They
        // stay hidden but are filled, and rowOf searches one of them.
        d->grid->setColHidden(c, c > Col::Value);
    }
    layoutColumns();
    // Two filters for two events: the viewport reports the resize that changes the room for the
    // value column, the view reports the focus coming in.
    d->grid->view()->viewport()->installEventFilter(this);
    d->grid->view()->installEventFilter(this);
    checkNumberCells(*d->grid, [this](int row, int col) -> std::optional<NumberCell> {
        const ParticularsRow* r = col == Col::Value ? rowAt(row) : nullptr;
        // No NumberCell means the cell is not checked as a number: headings, other columns and
        // rows of other types.
        if (!r || !r->is("Int"))
            return std::nullopt;
        // A row stored nowhere still takes one number only. The number rows are amounts.
        const QString table =
            r->definition.saveData && d->tableOfTag ? d->tableOfTag(r->definition.recordsets) : QString();
        return NumberCell{table, r->fieldName(), r->caption(), TypedFigure::Rupees};
    });
    // A make or a model is an entry of its list; the refusal is said as a number's is.
    d->grid->setTextCheck([this, numbers = d->grid->textCheck()](int row, int col, const QString& text) {
        // This has to be set after checkNumberCells, because the capture picks up the check
        // installed there; the other way round the number check would not be part of it.
        const ParticularsRow* r = col == Col::Value ? rowAt(row) : nullptr;
        if (r && r->is("Combo") && d->policy.listOnlyFields.contains(r->fieldName()))
            return listEntryOf(*r, text);
        // Cells that are not list-only go on to the number check captured above.
        return numbers(row, col, text);
    });

    // The overlays are children of the grid, so a cell's rectangle can be used as their geometry
    // as it stands.
    d->date = new ParticularsDateEditor(d->grid);
    d->memo = new ParticularsMemoEditor(d->grid);
    d->plverify = new QCheckBox(QStringLiteral("To be verified"), d->grid);
    d->plverify->setObjectName(QStringLiteral("Plverify"));
    d->plverify->hide();

    VeskGrid* g = d->grid;
    connect(g, &VeskGrid::cellEntered, this, &ParticularsGrid::cellEntered);
    connect(g, &VeskGrid::beforeEdit, this, &ParticularsGrid::beforeEdit);
    connect(g, &VeskGrid::startEdit, this, &ParticularsGrid::startEdit);
    connect(g, &VeskGrid::keyUpEdit, this,
            [this](int row, int col, int keyCode, Qt::KeyboardModifiers) { keyUpEdit(row, col, keyCode); });
    connect(g, &VeskGrid::afterEdit, this, &ParticularsGrid::afterEdit);
    // Up and Down skip the headings, which take no typing, as Enter does.
    connect(g, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers modifiers) {
        if ((*keyCode != KeyCode::Up && *keyCode != KeyCode::Down) || modifiers != Qt::NoModifier || d->busy)
            return;
        // The key is swallowed even when there is no row to go to, so the cursor stays on the last
        // or first value instead of landing on a heading.
        const int to = valueRowFrom(d->grid->row(), *keyCode == KeyCode::Down);
        *keyCode = 0;
        if (to > 0) {
            // A cursor left of the label column is brought to the label; one further right keeps
            // its column.
            d->grid->setCurrentCell(to, std::max(d->grid->col(), int(Col::Label)));
            d->grid->showCell(to, d->grid->col());
        }
    });
    connect(g, &VeskGrid::mouseMoved, this, &ParticularsGrid::mouseMoved);
    // The captions take no typing: no key moves the cursor onto them.
    connect(g, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) {
        if ((*keyCode == KeyCode::Left || *keyCode == KeyCode::Home) && d->grid->col() == Col::Value &&
            !d->grid->isEditing())
            *keyCode = 0;
    });
    connect(g, &VeskGrid::clicked, this, [this] { Q_EMIT clicked(); });
    connect(g, &VeskGrid::beforeScroll, this, [this](int, int, bool* cancel) {
        // An open memo holds the grid still, since its place over the cell was worked out when it
        // opened. The date editor is treated differently: the scroll goes through and the date is
        // committed after it.
        if (d->memo->isVisible()) {
            *cancel = true;
            d->memo->setFocus();
        }
    });
    connect(g, &VeskGrid::afterScroll, this, [this] {
        if (d->date->isVisible())
            commitDate();
        d->plverify->hide();
    });
    connect(d->date, &ParticularsDateEditor::entered, this, [this] { dateEntered(true); });
    connect(d->date, &ParticularsDateEditor::enteredBack, this, [this] { dateEntered(false); });
    connect(d->date, &ParticularsDateEditor::escaped, this, [this] {
        // After Escape the editor hands back the cell's own text, so this commit closes it and
        // writes the old value again; dateEdited is still emitted.
        commitDate();
        d->grid->setFocus();
    });
    connect(d->date, &ParticularsDateEditor::left, this, &ParticularsGrid::commitDate);
    connect(d->memo, &ParticularsMemoEditor::left, this, &ParticularsGrid::commitMemo);
    // Tab leaves the text for the next row (Shift+Tab: the row before).
    connect(d->memo, &ParticularsMemoEditor::tabbed, this, [this](bool forward) {
        // Counts from the row the memo was opened on, not from the grid's current row.
        const int to = valueRowFrom(d->editRow, forward);
        d->grid->setCurrentCell(to > 0 ? to : d->editRow, Col::Value);
        d->grid->setFocus();
        if (to < 1) { // past the last (before the first) value: the grid's own Tab leaves it
            QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
            QCoreApplication::sendEvent(d->grid->view(), &tab);
        }
    });
    // Tab and Shift+Tab go from value to value, an editor open or not; the grid is left only
    // past its last (before its first) value row.
    g->setTabBehavior(GridTabBehavior::CellsThenControls);
    g->setTabStep([this](bool forward) {
        // False means the step was not taken here, which leaves the Tab to the grid's own
        // behaviour.
        if (d->busy)
            return false;
        const int to = valueRowFrom(d->grid->row(), forward);
        if (to < 1)
            return false;
        d->grid->setCurrentCell(to, Col::Value);
        d->grid->showCell(to, Col::Value);
        return true;
    });
}

void ParticularsGrid::setTableOfTag(std::function<QString(const QString& tag)> tableOf)
{
    // Until a function is set the table name stays empty, and "Int" rows are checked as a single
    // number without a column behind them.
    d->tableOfTag = std::move(tableOf);
}

ParticularsGrid::~ParticularsGrid()
{
    // Nothing the grid and its overlays report while they go away may reach this object.
    d->grid->view()->viewport()->removeEventFilter(this);
    // The child widgets are destroyed by the base class after this body, when d is already gone.
    // The connected lambdas and the text check use d, so they are cut off before it is deleted.
    d->grid->blockSignals(true);
    d->grid->setTextCheck({});
    d->date->blockSignals(true);
    d->memo->blockSignals(true);
    delete d;
}

// ---- building ----------------------------------------------------------------------------

void ParticularsGrid::build(const QStringList& pages)
{
    // The rows come first: the headings are made from the runs of equal categories in the finished
    // rows.
    Build_FlatParticularsGrid(pages);
    outline();
}

void ParticularsGrid::Build_FlatParticularsGrid(const QStringList& pages)
{
    // Cell handling stays quiet while the rows are replaced, as cells entered on the way would
    // mark rows and prepare editors for rows not yet written.
    BusyScope busy(d->busy);
    // An open editor is committed now, while editRow still points at a row of the old model.
    hideOverlays();
    ParticularsModel model;
    model.load(d->policy, pages); // a failure stops here, the grid as it was
    d->model = model;

    VeskGrid* g = d->grid;
    g->setRedraw(false);
    g->removeHeadings();
    // Down to the header row first, then up to one row per model row plus the header.
    g->setRows(1);
    g->setRows(d->model.count() + 1);
    for (int i = 0; i < d->model.count(); ++i) {
        const int r = i + 1;
        // The model index travels with the row. With a heading inserted at grid row 1, model row 0
        // sits in grid row 2, and rowAt still finds it by this number.
        g->setRowData(r, i);
        g->setRowHeight(r, d->model.at(i).is("Memo") ? memoRowTwips : rowTwips);
        g->setRowHidden(r, d->model.at(i).definition.ishide);
        writeCells(r);
    }
    // With no rows the range would run from 1 to 0, so it is skipped.
    if (d->model.count() > 0)
        g->setCell(GridCellProp::WordWrap, 1, Col::Label, g->rows() - 1, Col::Value, true);
    g->setRedraw(true);
    // Old row numbers mean nothing for the new rows.
    d->markedRow = 0;
    d->editRow = -1;
}

void ParticularsGrid::writeCells(int gridRow)
{
    const ParticularsRow* row = rowAt(gridRow);
    if (!row)
        return;
    const GridDefinition& def = row->definition;
    VeskGrid* g = d->grid;
    // The order must follow the column numbers from Category to CancelEdit, because each text is
    // picked by its distance from Category: the value is entry 2 and lands in Category + 2. A
    // column added in between needs its text at the same place here.
    const QString texts[] = {def.catogary, d->policy.labelIndent + def.leftColum, row->text, def.fieldNameS,
                             def.rowType, flagText(def.saveData), flagText(def.bold), def.sqlQuery,
                             def.recordsets, QString::number(def.maxlen), QString::number(def.idNo),
                             def.listFieldname, def.keyFieldName, def.pgNo, row->list, row->key, row->rtf,
                             flagText(def.iscanceledit)};
    // Stops early where the policy has fewer columns; the texts beyond are then not shown but stay
    // in the model.
    for (int c = Col::Category; c < g->cols() && c <= Col::CancelEdit; ++c)
        g->setTextMatrix(gridRow, c, texts[c - Col::Category]);
    g->setCell(GridCellProp::FontBold, gridRow, Col::Label, def.bold);
    // The category shows in its heading row; in a data row it is only the outline's key.
    g->setCell(GridCellProp::ForeColor, gridRow, Col::Category, QColor(Qt::transparent));
}

void ParticularsGrid::outline()
{
    BusyScope busy(d->busy);
    VeskGrid* g = d->grid;
    // Heading rows are inserted above the runs, so grid row numbers taken before this call no
    // longer hold and must be looked up again.
    g->groupRuns(Col::Category, d->policy.headingBackColor);
    g->setColHidden(Col::Outline, false);
    g->setOutlineCol(Col::Outline);
    if (g->rows() > 1)
        g->setTopRow(1);
    // The marked row's number has moved with the inserted headings, so the mark starts afresh.
    d->markedRow = 0;
}

void ParticularsGrid::layoutColumns()
{
    VeskGrid* g = d->grid;
    int fixed = 0;
    for (int c = 0; c < g->cols(); ++c) {
        const int twips = d->policy.colWidths.value(c, 960);
        if (c != Col::Value)
            g->setColWidth(c, twips);
        // Counts the visible columns before the value; what they leave of the viewport is the
        // value's room.
        if (c < Col::Value && !g->colHidden(c))
            fixed += twips;
    }
    // The value column takes the room the window gives beyond the design widths.
    const int room = pixelsToTwips(g->view()->viewport()->width()) - fixed;
    // The design width is the least the column gets. With 3870 by design and 3000 twips of fixed
    // columns, a viewport of 9000 gives max(3870, 6000) = 6000, and one of 5000 gives max(3870,
    // 2000) = 3870.
    g->setColWidth(Col::Value, std::max(d->policy.colWidths.value(Col::Value, 3870), room));
}

bool ParticularsGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->grid->view()->viewport() && event->type() == QEvent::Resize)
        layoutColumns();
    if (watched == d->grid->view() && event->type() == QEvent::FocusIn) {
        // Not by a click, which makes its own cell current, nor by the window coming back.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason)
            enteredByKeys();
    }
    // Both events are only observed; they go on to the view as usual.
    return QWidget::eventFilter(watched, event);
}

// ---- rows and values ---------------------------------------------------------------------

const ParticularsPolicy& ParticularsGrid::policy() const
{
    return d->policy;
}

ParticularsModel& ParticularsGrid::model() const
{
    // A mutable reference even from a const grid. Changes made straight on the model do not reach
    // the cells; setValue, setKey, setRtf and setRowList write both.
    return d->model;
}

ParticularsRow* ParticularsGrid::rowAt(int gridRow) const
{
    // Refuses the header row, numbers outside the grid and category headings, so callers may pass
    // 0 or -1 and need only test for nullptr.
    if (gridRow < 1 || gridRow >= d->grid->rows() || d->grid->isHeadingRow(gridRow))
        return nullptr;
    bool ok = false;
    const int index = d->grid->rowData(gridRow).toInt(&ok);
    // The pointer leads into the model, whose rows the next build replaces; it must not be kept
    // across one.
    return ok && index >= 0 && index < d->model.count() ? &d->model.at(index) : nullptr;
}

ParticularsRow* ParticularsGrid::field(const QString& fieldName) const
{
    return d->model.find(fieldName);
}

int ParticularsGrid::rowOf(const QString& fieldName) const
{
    // Searches the hidden field name cells, starting below the header row. The number holds until
    // the rows are built or grouped again.
    return d->grid->findRow(fieldName, 1, Col::FieldName, true, true);
}

QString ParticularsGrid::valueOf(const QString& fieldName) const
{
    const ParticularsRow* row = field(fieldName);
    return row ? row->text : QString();
}

ParticularsRow* ParticularsGrid::writeField(const QString& fieldName, QString ParticularsRow::*member, int col,
                                            const QString& value)
{
    ParticularsRow* row = field(fieldName);
    if (row) {
        // The member pointer picks which text of the row is set, and col must be the column that
        // mirrors it; the setters below each pass a matching pair.
        row->*member = value;
        d->grid->setTextMatrix(rowOf(fieldName), col, value);
    }
    return row;
}

void ParticularsGrid::setValue(const QString& fieldName, const QString& text)
{
    writeField(fieldName, &ParticularsRow::text, Col::Value, text);
}

QString ParticularsGrid::keyOf(const QString& fieldName) const
{
    const ParticularsRow* row = field(fieldName);
    return row ? row->key : QString();
}

void ParticularsGrid::setKey(const QString& fieldName, const QString& key)
{
    if (const ParticularsRow* row = writeField(fieldName, &ParticularsRow::key, Col::BoundText, key)) {
        const GridList list = GridList::parse(row->list);
        // A key found in the row's list brings its text along. A key the list does not hold is
        // stored alone, and the shown text stays.
        if (list.indexOfKey(key) >= 0)
            setValue(fieldName, list.textForKey(key));
    }
}

QString ParticularsGrid::rtfOf(const QString& fieldName) const
{
    const ParticularsRow* row = field(fieldName);
    return row ? row->rtf : QString();
}

void ParticularsGrid::setRtf(const QString& fieldName, const QString& rtf)
{
    if (writeField(fieldName, &ParticularsRow::rtf, Col::Rtf, rtf))
        setValue(fieldName, rtfToPlainText(rtf));
}

void ParticularsGrid::setRowList(const QString& fieldName, const QString& list)
{
    // The current row's editor was prepared with the old list, so it is prepared again; other rows
    // get theirs when they are entered.
    if (writeField(fieldName, &ParticularsRow::list, Col::List, list) && rowOf(fieldName) == d->grid->row())
        prepareEditor(d->grid->row());
}

void ParticularsGrid::rebuildList(const QString& fieldName, const QVariantList& params)
{
    // Replaces the list alone: the row's key and text stay as they were, for the caller to set if
    // the new list calls for it.
    if (const ParticularsRow* row = field(fieldName))
        setRowList(fieldName, rowListOf(row->definition, params));
}

// ---- state -------------------------------------------------------------------------------

void ParticularsGrid::setBusy(bool busy)
{
    // A plain switch, not a count: one setBusy(false) ends the busy state however often it was
    // set.
    d->busy = busy;
}

bool ParticularsGrid::isBusy() const
{
    return d->busy;
}

int ParticularsGrid::editRow() const
{
    return d->editRow;
}

int ParticularsGrid::markedRow() const
{
    return d->markedRow;
}

bool ParticularsGrid::plVerify() const
{
    return d->plverify->isChecked();
}

void ParticularsGrid::setPlVerify(bool checked)
{
    d->plverify->setChecked(checked);
}

QCheckBox* ParticularsGrid::plverifyBox() const
{
    return d->plverify;
}

ParticularsDateEditor* ParticularsGrid::dateEditor() const
{
    return d->date;
}

ParticularsMemoEditor* ParticularsGrid::memoEditor() const
{
    return d->memo;
}

VeskGrid* ParticularsGrid::grid() const
{
    return d->grid;
}

void ParticularsGrid::focusFirstValue()
{
    // The flag is set by the first call whatever comes of it, so later calls leave the cursor and
    // the focus alone.
    if (std::exchange(d->firstValueFocused, true))
        return;
    // In an outlined grid row 0 is the header, row 1 the first category heading and row 2 the
    // first value.
    if (d->grid->rows() > 2)
        d->grid->setCurrentCell(2, Col::Value);
    d->grid->setFocus();
}

void ParticularsGrid::commitOpenEditor()
{
    if (d->date->isVisible())
        commitDate();
    if (d->memo->isVisible())
        commitMemo();
}

void ParticularsGrid::hideOverlays()
{
    // Hiding writes back first: an open date or memo is stored, not dropped, and dateEdited may be
    // emitted from here.
    commitOpenEditor();
    d->plverify->hide();
}

// ---- the current row ---------------------------------------------------------------------

void ParticularsGrid::enteredByKeys()
{
    VeskGrid* g = d->grid;
    // A cursor already on a value stays where it is, so coming back by Tab does not jump to the
    // top.
    if (d->busy || (rowAt(g->row()) && g->col() == Col::Value))
        return;
    for (int r = 1; r < g->rows(); ++r)
        if (rowAt(r)) {
            g->setCurrentCell(r, Col::Value);
            return;
        }
}

void ParticularsGrid::cellEntered(int row, int col)
{
    if (d->busy)
        return;
    // Marking comes first because it commits an open overlay, which still belongs to the row being
    // left; the new row's list and limit are set after that.
    markRow(row);
    if (col == Col::Value)
        prepareEditor(row);
}

void ParticularsGrid::markRow(int gridRow)
{
    VeskGrid* g = d->grid;
    hideOverlays();
    // The label returns to the bold of its definition, not simply to normal, because the mark had
    // made it bold whatever the definition said.
    if (const ParticularsRow* marked = rowAt(d->markedRow)) {
        g->setCell(GridCellProp::BackColor, d->markedRow, Col::Label, QColor());
        g->setCell(GridCellProp::FontBold, d->markedRow, Col::Label, marked->definition.bold);
    }
    const ParticularsRow* row = rowAt(gridRow);
    // On a heading the old mark is gone and no new one is set; markedRow keeps its number.
    if (!row)
        return;
    g->setCell(GridCellProp::BackColor, gridRow, Col::Label, markedBack);
    g->setCell(GridCellProp::FontBold, gridRow, Col::Label, true);
    d->markedRow = gridRow;
    // The box goes with the value cell of this one row. hideOverlays has hidden it on the way in,
    // so it shows again only when that cell is entered.
    if (row->fieldName() == QLatin1String("dateofregistration") && g->col() == Col::Value) {
        const QRect cell = g->cellRect(gridRow, Col::Value);
        d->plverify->adjustSize();
        // Placed inside the cell, about 113 pixels from its left edge at 96 dpi (1700 / 15).
        d->plverify->move(cell.left() + twipsToPixels(plverifyLeftTwips), cell.top() + twipsToPixels(plverifyTopTwips));
        d->plverify->show();
        d->plverify->raise();
    }
}

// Every cell entered gets its own list and limit; nothing is kept from an earlier row.
void ParticularsGrid::prepareEditor(int gridRow)
{
    const ParticularsRow* row = rowAt(gridRow);
    const bool hasEntries = row && !GridList::parse(row->list).isEmpty();
    // A list text that parses to no entries counts as none, so the row gets a plain editor without
    // a drop-down. Without a row both the list and the limit are cleared.
    d->grid->setComboList(hasEntries ? row->list : QString());
    d->grid->setEditMaxLength(row ? row->maxLength : 0);
}

bool ParticularsGrid::isShown(int gridRow) const
{
    // The view numbers its rows in its own way, so the grid row is converted before asking.
    return !d->grid->view()->isRowHidden(d->grid->model()->toViewRow(gridRow));
}

int ParticularsGrid::valueRowFrom(int gridRow, bool forward) const
{
    const int step = forward ? 1 : -1;
    int to = gridRow + step;
    // Passes over headings and hidden rows in one go. With headings in rows 1 and 4 and values in
    // 2, 3 and 5, row 3 forward gives 5, and row 2 backward runs to 0 and gives -1.
    while (to >= 1 && to < d->grid->rows() && (!isShown(to) || !rowAt(to)))
        to += step;
    return to >= 1 && to < d->grid->rows() ? to : -1;
}

int ParticularsGrid::nextDataRow(int gridRow, bool skipHeading) const
{
    int next = gridRow + 1;
    // Steps over one heading at most: from row 3 with a heading in row 4 it gives 5, or 4 itself
    // when headings are not to be skipped. Unlike valueRowFrom it does not ask whether the row is
    // shown.
    if (skipHeading && d->grid->isHeadingRow(next))
        ++next;
    return next < d->grid->rows() ? next : -1;
}

// ---- the grid's own editor ---------------------------------------------------------------

void ParticularsGrid::beforeEdit(int row, int col, bool* cancel)
{
    const ParticularsRow* r = rowAt(row);
    *cancel = col != Col::Value || !r || r->readOnly();
}

void ParticularsGrid::startEdit(int row, int col, bool* cancel)
{
    // Recorded before an overlay opens, because commitDate and commitMemo find their row by it.
    d->editRow = row;
    d->editCol = col;
    const ParticularsRow* r = rowAt(row);
    // Relies on beforeEdit having refused headings and other rows without data, so the row is not
    // tested again.
    if (r->is("Dtp")) {
        *cancel = true;
        openDate(row);
    } else if (r->is("Memo")) {
        *cancel = true;
        openMemo(row);
        // Typing on the row begins the text with what was typed, as in the other rows.
        d->memo->insertPlainText(d->grid->editStartText());
    } else {
        // Prepared again although entering the cell does it too: a cell entered while the grid was
        // busy was skipped there.
        prepareEditor(row);
    }
}

void ParticularsGrid::keyUpEdit(int row, int col, int keyCode)
{
    Q_UNUSED(row);
    Q_UNUSED(col);
    if (keyCode != KeyCode::F2)
        return;
    // Kept for the window, which may read editRow() while it answers the lookup.
    d->editRow = d->grid->row();
    Q_EMIT lookupRequested(d->editRow);
}

void ParticularsGrid::afterEdit(int row, int col, GridEditEnd how)
{
    ParticularsRow* r = rowAt(row);
    if (!r || col != Col::Value || how == GridEditEnd::Toggle)
        return;
    // The model takes the text from the cell, so handlers of the signals below read the new value
    // from the row.
    r->text = d->grid->textMatrix(row, Col::Value);
    if (r->is("Combo") && how != GridEditEnd::Escape) {
        const GridList list = GridList::parse(r->list);
        int picked = d->grid->comboIndex();
        // The editor's index counts only while its entry shows the text now in the cell; it can
        // tell two entries of equal text apart. If the index still says 0 but the text is that of
        // entry 1, the search by text gives 1.
        if (picked < 0 || picked >= list.count() || list.shownText(picked) != r->text)
            picked = list.indexOfText(r->text);
        if (picked >= 0) {
            // The key goes into the row and its cell before comboPicked, so a handler that
            // rebuilds a dependent list already finds it there.
            r->key = list.entry(picked).key;
            d->grid->setTextMatrix(row, Col::BoundText, r->key);
            Q_EMIT comboPicked(row, r->key);
        }
    }
    Q_EMIT editEnded(row);
    // Only an edit ended by Enter moves on here (Tab: the grid's Tab step); a click elsewhere
    // keeps the cell clicked.
    if (how == GridEditEnd::Enter) {
        const int next = nextDataRow(row, true);
        if (next > 0) {
            d->grid->setCurrentCell(next, Col::Value);
            d->grid->setFocus();
        }
    }
}

void ParticularsGrid::mouseMoved(int row, int col)
{
    // Stays empty off the value column and on headings, which clears the tip of the cell before.
    QString tip;
    if (col == Col::Value) {
        if (const ParticularsRow* r = rowAt(row))
            tip = d->policy.tooltipFor(r->rowType(), r->fieldName(), d->grid->textMatrix(row, Col::Label));
    }
    d->grid->setToolTipText(tip);
}

// ---- the date editor ---------------------------------------------------------------------

void ParticularsGrid::openDate(int gridRow)
{
    // Over the cell, no wider than the value column's design width: the calendar button
    // stays beside the date.
    QRect cell = d->grid->cellRect(gridRow, Col::Value);
    // At 96 dpi a design width of 3870 twips is 258 pixels, so over a value column stretched to
    // 400 pixels the editor is still 258 wide.
    cell.setWidth(std::min(cell.width(), twipsToPixels(d->policy.colWidths.value(Col::Value))));
    if (const ParticularsRow* r = rowAt(gridRow))
        d->date->setFieldName(r->caption());
    // Typing on the row begins the date with what was typed.
    d->date->setCellText(d->grid->textMatrix(gridRow, Col::Value), d->grid->editStartText());
    d->date->setGeometry(cell);
    d->date->show();
    d->date->raise();
    d->date->setFocus(Qt::OtherFocusReason);
}

bool ParticularsGrid::commitDate()
{
    // Also stops a second run: taking the date hides the editor, and the focus leaving it can call
    // this again through the left signal.
    if (!d->date->isVisible())
        return false;
    // A hidden editor never keeps the keyboard: the grid takes it back.
    const bool focused = d->date->hasFocus();
    // The focus had to be read before this, since take() hides the editor and a hidden widget
    // loses it.
    const std::optional<QString> text = d->date->take();
    if (focused)
        d->grid->setFocus();
    ParticularsRow* r = rowAt(d->editRow);
    // No text means the date was refused; the row and its cell keep their value and dateEdited is
    // not emitted.
    if (!text || !r)
        return false;
    r->text = *text;
    d->grid->setTextMatrix(d->editRow, Col::Value, r->text);
    Q_EMIT dateEdited(d->editRow);
    return true;
}

void ParticularsGrid::dateEntered(bool forward)
{
    // Copied first, because handlers of dateEdited run inside the commit and may start another
    // edit or rebuild the rows, which changes editRow.
    const int edited = d->editRow;
    // A refused date stays on its row, to be typed again.
    int next = -1;
    // Forward, the policy decides whether a heading is stepped over; backward, headings and hidden
    // rows are passed over in any case.
    if (commitDate())
        next = forward ? nextDataRow(edited, d->policy.dateEnterSkipsHeading) : valueRowFrom(edited, false);
    d->grid->setCurrentCell(next > 0 ? next : edited, Col::Value);
    d->grid->setFocus();
}

// ---- the memo editor ---------------------------------------------------------------------

void ParticularsGrid::openMemo(int gridRow)
{
    const ParticularsRow* r = rowAt(gridRow);
    d->memo->setGeometry(d->grid->cellRect(gridRow, Col::Value));
    // Opens from the row's rich text, not from the cell, which holds the plain text alone.
    d->memo->open(r->rtf, d->policy.zoomFor(r->fieldName()));
}

void ParticularsGrid::commitMemo()
{
    // While the memo is zoomed it stays open and nothing is written. The visibility test also ends
    // a second call made when hiding the memo takes its focus away.
    if (!d->memo->isVisible() || d->memo->isZooming())
        return;
    const bool focused = d->memo->hasFocus();
    d->memo->hide();
    if (focused)
        d->grid->setFocus(); // a hidden editor never keeps the keyboard
    if (ParticularsRow* r = rowAt(d->editRow)) {
        // Rich and plain text are taken from the editor together, so that they match, and both are
        // mirrored in their cells.
        r->rtf = d->memo->textRtf();
        r->text = d->memo->toPlainText();
        d->grid->setTextMatrix(d->editRow, Col::Rtf, r->rtf);
        d->grid->setTextMatrix(d->editRow, Col::Value, r->text);
        d->grid->setCell(GridCellProp::WordWrap, d->editRow, Col::Value, true);
    }
    // Emptied after its text has been read, so nothing of this row is left in the shared editor.
    d->memo->clear();
    d->grid->setCol(Col::Value);
}

} // namespace vesk
