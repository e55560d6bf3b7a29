/*
 * Runs the master lookups of the particulars grid and keeps dependent drop-downs in step with
 * their parent rows. F2 closes the open cell editor, shows one or both kinds of master, writes the
 * pick, reads the list again where a lookup master was used, and reopens the editor. Picks pass
 * through global lookup variables, which a scope object clears around each run. Parent and child
 * rows are tied by position: the parent is directly above.
 */
#include "claimreport/GridLookups.h"

#include "claimreport/DependentList.h"
#include "claimreport/ReportFields.h"
#include "common/AppState.h"
#include "masters/MasterPicks.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/grid/GridList.h"
#include "platform/grid/VeskGrid.h"

#include <QSignalBlocker>
#include <QWidget>

namespace vesk {

namespace {

// Nothing of an earlier pick, nor a key meant for another master, reaches this one or
// outlives it.
class LookupGlobalsScope
{
public:
    LookupGlobalsScope() { clear(); }
    // Clearing in the destructor also covers a lookup that ends in an exception.
    ~LookupGlobalsScope() { clear(); }
    LookupGlobalsScope(const LookupGlobalsScope&) = delete;
    LookupGlobalsScope& operator=(const LookupGlobalsScope&) = delete;

private:
    static void clear()
    {
        LookupKey.clear();
        LookupText.clear();
        LookupValue.clear();
    }
};

// These are the two fields whose lists need the key of the row above.
bool isDependentKey(const QString& keyField)
{
    return keyField == ReportField::Branchautocode || keyField == ReportField::Modlno;
}

} // namespace

GridLookups::GridLookups(ParticularsGrid& fg, QWidget* window) : m_fg(fg), m_window(window) {}

void GridLookups::F2InCellEditor(int gridRow)
{
    const ParticularsRow* row = m_fg.rowAt(gridRow);
    if (!row)
        return;
    // The two tests are independent. A row that meets both goes through the lookup master first
    // and then the list master.
    const bool picks = row->rowType() == m_fg.policy().masterRowType || row->is("Combo");
    const bool listMaster = row->definition.keyFieldName == ReportField::Combolist;
    if (!picks && !listMaster)
        return;
    {
        // The open editor goes without ending an edit: the row keeps its value until the
        // editor that opens again afterwards ends.
        const QSignalBlocker quiet(&m_fg);
        // The blocker ends with this block, so the grid's signals flow again before a pick is
        // written.
        m_fg.grid()->cancelEditing();
    }
    const LookupGlobalsScope globals;
    if (picks)
        Open_LookupMaster(gridRow);
    if (listMaster)
        Open_ListMaster(gridRow);
    // Reached after a cancelled pick as well, but not when a lookup raises an error.
    restartEditor(gridRow);
}

void GridLookups::Open_LookupMaster(int gridRow)
{
    const ParticularsRow* row = m_fg.rowAt(gridRow);
    const QString& field = row->fieldName();
    const ParticularsRow* above = m_fg.rowAt(gridRow - 1);
    // Taken from the row above whatever the field is, though only office and model use it. Without
    // a row above it is empty.
    const QString parentKey = above ? above->key : QString();
    MasterPick pick;
    if (field == ReportField::Companycode) {
        pick = pickCompany(m_window);
    } else if (field == ReportField::Branchautocode) {
        pick = pickOffice(m_window, parentKey);
    } else if (field == ReportField::Makeno) {
        pick = pickMake(m_window);
    } else if (field == ReportField::Modlno) {
        pick = pickModel(m_window, parentKey);
    } else if (field == ReportField::Surveyors) {
        pick = pickSurveyor(m_window);
    } else if (field == ReportField::Placeofsurvy) {
        // A place comes back as a value; the place list is not read again.
        pick = pickPlace(m_window);
        if (!pick.value.isEmpty())
            m_fg.setValue(field, pick.value);
        return;
    }
    // An empty text means nothing was picked, and the row keeps its value. The list is still read
    // again below, so changes made in the master show up either way.
    if (!pick.text.isEmpty())
        m_fg.setValue(field, pick.text);
    QVariantList params;
    // Office and model queries take one parameter: a parent key "12" binds 12, an empty one binds
    // Null. Other rows bind nothing.
    if (field == ReportField::Branchautocode || field == ReportField::Modlno)
        params.append(DependentList::boundKey(parentKey));
    Rebuild_GridRowList(*row, params);
}

void GridLookups::Rebuild_GridRowList(const ParticularsRow& row, const QVariantList& params)
{
    try {
        // An error stops here instead of reaching the caller, so F2 can still reopen the editor
        // after a failed list query.
        m_fg.rebuildList(row.fieldName(), params);
    } catch (const VeskError& error) {
        logError(lcDb(), error, QStringLiteral("Rebuild_GridRowList: %1").arg(row.fieldName()));
        m_fg.setRowList(row.fieldName(), row.is("Combo") ? QString() : QStringLiteral("|"));
    }
}

void GridLookups::Open_ListMaster(int gridRow)
{
    const ParticularsRow* row = m_fg.rowAt(gridRow);
    // The row's label as the definition gives it, without the grid's indent.
    const MasterPick pick = pickListValue(m_window, row->fieldName(), row->definition.leftColum, row->text);
    m_window->update();
    // An entry added in the master shows in the drop-down once the list is read again.
    if (!pick.value.isEmpty())
        m_fg.setValue(row->fieldName(), pick.value);
}

void GridLookups::restartEditor(int gridRow)
{
    VeskGrid* grid = m_fg.grid();
    // The cell is made current and the grid focused before editing starts, because editCell takes
    // no position and the pick window may have held the focus.
    grid->setCurrentCell(gridRow, ParticularsCol::Value);
    grid->setFocus();
    grid->editCell();
}

void GridLookups::Build_DependentList(int gridRow)
{
    const ParticularsRow* row = m_fg.rowAt(gridRow);
    const ParticularsRow* next = m_fg.rowAt(gridRow + 1);
    // The row below decides whether anything happens: a "Combo" row without an office or model row
    // under it is left alone.
    if (!row || !next || !isDependentKey(next->definition.keyFieldName))
        return;
    // The new list has to be in place first, since the check below searches it for the office's
    // key.
    DependentList::set(m_fg, *next, row->key);
    const bool officeRow = next->definition.keyFieldName == ReportField::Branchautocode;
    const bool holdsOffice = !next->key.isEmpty() || !next->text.isEmpty();
    // An office with key "12" stays if the new insurer's list has an entry 12; otherwise key and
    // text are both emptied. Text without a key also counts as an office held. A model row is not
    // checked and keeps its content.
    if (officeRow && holdsOffice && GridList::parse(next->list).indexOfKey(next->key) < 0) {
        const QString field = next->fieldName();
        m_fg.setKey(field, QString());
        m_fg.setValue(field, QString());
    }
}

} // namespace vesk
