/*
 * Lists the saved groups in a grid and adds, renames or deletes one at a time. The hidden box m_id
 * tells which group is open: without a key in it a save adds a group, with one it rewrites that
 * group. Picking a row sets the key, a save puts in the one the store returns, and New and a
 * finished delete clear it. showDeleteState has to follow each of these changes, since the Delete
 * button depends on that key. Saving and deleting first ask the store whether the group is in use,
 * and rebuild the grid afterwards.
 */
#include "masters/GroupMaster.h"

#include "common/ErrorReport.h"
#include "common/GuardedStep.h"
#include "common/RowChecks.h"
#include "masters/MasterGrid.h"
#include "masters/MasterWidgets.h"
#include "masters/ValuationGroupStore.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {
constexpr int IdCol = 0; // fg: GroupID, Groupnm, without heading row or row-title column
constexpr int GroupNameCol = 1;
} // namespace

GroupMaster::GroupMaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GroupMaster"));
    setWindowTitle(QStringLiteral("Group Master"));
    setModal(true);

    m_name = MasterWidgets::makeFieldBox(this, QStringLiteral("TxtGroupnm"), QStringLiteral("GroupMaster"),
                                         QStringLiteral("Groupnm"));
    m_id = MasterWidgets::makeBox(this, QStringLiteral("TxtGroupid"), 12);
    m_id->hide();
    m_fg = new VeskGrid(this);
    m_fg->setObjectName(QStringLiteral("fg"));
    MasterGrid::setUp(*m_fg);
    m_save = MasterWidgets::makeButton(this, QStringLiteral("&Save"), QStringLiteral("CmdSave"));
    m_new = MasterWidgets::makeButton(this, QStringLiteral("&New"), QStringLiteral("CmdNew"));
    m_del = MasterWidgets::makeButton(this, QStringLiteral("&Delete"), QStringLiteral("CmdDel"));
    m_exit = MasterWidgets::makeButton(this, QStringLiteral("&Exit"), QStringLiteral("CmdExit"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Group Name :"), m_name);
    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_save, m_new, m_del, m_exit});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_fg, 1);
    layout->addLayout(buttons);
    resize(460, 420);

    MasterGrid::pickRows(*m_fg, this, [this](int row) { groupPicked(row); });
    OpenEdit::onSave(*m_save, *this, [this] { Save_Group(); });
    connect(m_new, &QPushButton::clicked, this, &GroupMaster::newGroup);
    connect(m_del, &QPushButton::clicked, this, &GroupMaster::deleteGroup);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    // m_id is still empty at this point, so the Delete button starts in its state for no opened
    // group.
    bindGroups();
    showDeleteState();
}

void GroupMaster::showDeleteState()
{
    MasterWidgets::showSavedRow(m_del, openedGroup() != 0);
}

void GroupMaster::bindGroups()
{
    Recordset rs;
    // The groups are read before drawing is switched off. If the read throws, the grid keeps its
    // old rows and still draws.
    ValuationGroupStore::openGroups(rs);
    m_fg->setRedraw(false);
    m_fg->clear();
    m_fg->setFixedRows(0);
    m_fg->setFixedCols(0);
    m_fg->setCols(2);
    // Without a heading row the grid rows match the records: 3 groups fill rows 0 to 2. With no
    // groups the grid has no rows, and moveFirst is not called.
    m_fg->setRows(rs.recordCount());
    if (rs.recordCount() > 0) {
        int row = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++row) {
            m_fg->setTextMatrix(row, IdCol, rs.text(QStringLiteral("GroupID")));
            m_fg->setTextMatrix(row, GroupNameCol, rs.text(QStringLiteral("Groupnm")));
        }
    }
    // The key column is hidden but stays filled, because groupPicked reads the key of the picked
    // row from it.
    m_fg->setColHidden(IdCol, true);
    m_fg->setRedraw(true);
}

qint64 GroupMaster::openedGroup() const
{
    return keyOfText(m_id->text());
}

void GroupMaster::groupPicked(int row)
{
    const qint64 id = MasterGrid::keyAt(*m_fg, row, IdCol);
    // A row without a key changes nothing: the group opened before, its name and the Delete button
    // stay as they are.
    if (id == 0)
        return;
    m_id->setText(QString::number(id));
    m_name->setText(m_fg->textMatrix(row, GroupNameCol));
    showDeleteState();
}

void GroupMaster::Save_Group()
{
    if (RowChecks::isBlank(m_name->text())) {
        messageBox(ValuationGroupStore::NoGroupName, {}, MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_name->setFocus();
        return;
    }
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        // The usage test stands ahead of the write in the same step; its refusal answers false, so
        // saveGroup is not reached and the typed name stays in the box.
        if (ValuationGroupStore::Group_InUse(openedGroup(), false)) {
            messageBox(QStringLiteral(" This Record is Already In Use, You Can't Edit ! "), {}, MsgIcon::Critical,
                       MsgButtons::OkOnly, this);
            m_name->setFocus();
            return false;
        }
        const qint64 id = ValuationGroupStore::saveGroup(openedGroup(), m_name->text());
        // Keeping the returned key turns the next save into a rename. A new group goes in as 0 and
        // comes back as, say, 12; pressing Save again passes 12 and does not add a second group.
        m_id->setText(QString::number(id));
        return true;
    });
    if (!done)
        return;
    // bindGroups leaves m_name and m_id alone, so the saved group stays open, and a group just
    // added can be deleted at once.
    bindGroups();
    showDeleteState();
}

void GroupMaster::newGroup()
{
    m_name->clear();
    m_id->clear();
    m_name->setFocus();
    showDeleteState();
}

void GroupMaster::deleteGroup()
{
    const qint64 id = openedGroup();
    // With no group open there is nothing to delete, and the store is not asked.
    if (id == 0)
        return;
    const bool done = runGuarded(QStringLiteral("Delete Record Error"), this, [&] {
        if (ValuationGroupStore::Group_InUse(id, true)) {
            messageBox(QStringLiteral(" This Record is Already In Use, You Can't Delete ! "), {}, MsgIcon::Critical,
                       MsgButtons::OkOnly, this);
            m_name->setFocus();
            return false;
        }
        ValuationGroupStore::deleteGroup(id);
        return true;
    });
    if (!done)
        return;
    bindGroups();
    // The boxes are emptied only once the delete has gone through. A key left in m_id would make
    // the next save address a group that is gone.
    m_name->clear();
    m_id->clear();
    showDeleteState();
}

} // namespace vesk
