/*
 * Edits the assessment sub-groups in a panel that its owner places and closes. The owner calls
 * load_Data to fill the list, since the constructor only builds the controls. m_openedCode decides
 * whether a save adds or rewrites, and it changes when a row is picked, a save succeeds or New is
 * pressed. The user chooses the kind of work, and the main group follows from it; opening a stored
 * group is the exception, where both are shown as stored.
 */
#include "masters/UserControl1.h"

#include "common/GuardedStep.h"
#include "masters/AssessmentGroupStore.h"
#include "masters/MasterGrid.h"
#include "masters/MasterWidgets.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {
// fggrp: code, name, main group, main-group caption, kind; the name and the kind show.
constexpr int CodeCol = 1;
// Column 0 holds no field, so the numbering starts at 1. These numbers follow the column order
// that openGroups delivers and must change with it.
constexpr int AssGroupNameCol = 2;
constexpr int GroupcodeCol = 3;
constexpr int SparlabCol = 4;
constexpr int KindCol = 5;
} // namespace

UserControl1::UserControl1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UserControl1"));
    m_fggrp = new VeskGrid(this);
    m_fggrp->setObjectName(QStringLiteral("fggrp"));
    MasterGrid::setUp(*m_fggrp);
    m_name = MasterWidgets::makeFieldBox(this, QStringLiteral("SubgroupName"), QStringLiteral("AssesmentGroup2"),
                                         QStringLiteral("SubgroupName"));
    m_mainGroup = new QComboBox(this);
    m_mainGroup->setObjectName(QStringLiteral("Combo1"));
    m_mainGroup->addItems(AssessmentGroupStore::MainGroups);
    m_mainGroup->setEnabled(false); // it follows the kind of work
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("Combo2"));
    m_kind->addItems(AssessmentGroupStore::Kinds);
    // No kind is chosen at first, and save refuses until one is. Without this line the filled box
    // would stand on its first kind.
    m_kind->setCurrentIndex(-1);
    m_save = MasterWidgets::makeButton(this, QStringLiteral("Save"), QStringLiteral("Command1"));
    m_new = MasterWidgets::makeButton(this, QStringLiteral("New"), QStringLiteral("Command2"));
    m_close = MasterWidgets::makeButton(this, QStringLiteral("Close"), QStringLiteral("Command3"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Group Name"), m_name);
    form->addRow(QStringLiteral("Main Group"), m_mainGroup);
    form->addRow(QStringLiteral("Sub Group"), m_kind);
    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_save, m_new, m_close});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_fggrp, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Connected after the box is filled, so the index changes made during setup do not run
    // kindChosen.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &UserControl1::kindChosen);
    MasterGrid::pickRows(*m_fggrp, this, [this](int row) { groupPicked(row); });
    OpenEdit::onSave(*m_save, *this, [this] { save(); });
    connect(m_new, &QPushButton::clicked, this, &UserControl1::newGroup);
    // Close only emits the signal; hiding or removing the panel is up to whoever listens.
    connect(m_close, &QPushButton::clicked, this, &UserControl1::Click);
}

void UserControl1::load_Data()
{
    m_mainGroup->setCurrentIndex(0);
    bindGroups();
    m_openedCode = 0;
}

// Runs on load and again after each successful save, so hidden columns, titles and widths are set
// anew on the freshly bound grid.
void UserControl1::bindGroups()
{
    Recordset rs;
    AssessmentGroupStore::openGroups(rs);
    MasterGrid::bind(*m_fggrp, rs);
    for (int col : {CodeCol, GroupcodeCol, SparlabCol})
        m_fggrp->setColHidden(col, true);
    m_fggrp->setTextMatrix(0, AssGroupNameCol, QStringLiteral("Group Name"));
    m_fggrp->setTextMatrix(0, KindCol, QStringLiteral("Sub Group"));
    m_fggrp->setColWidth(AssGroupNameCol, 4200);
    m_fggrp->setColWidth(KindCol, 1500);
}

void UserControl1::kindChosen()
{
    // An index of -1 means no kind and leaves the main group alone. Group codes count from 1 and
    // the box from 0, so code 1 selects entry 0.
    if (m_kind->currentIndex() >= 0)
        m_mainGroup->setCurrentIndex(AssessmentGroupStore::groupcodeOfKind(m_kind->currentText()) - 1);
}

// Opens the group of the row for editing. The protection is asked first, so a closed group gets
// the message and leaves the panel as it was; a group that can no longer be read also changes
// nothing.
void UserControl1::groupPicked(int row)
{
    const qint64 code = MasterGrid::keyAt(*m_fggrp, row, CodeCol);
    const AssessmentGroupStore::Protection protection = AssessmentGroupStore::protectionOf(code);
    if (protection == AssessmentGroupStore::Protection::Closed) {
        messageBox(QStringLiteral("Access denide"), QStringLiteral("Vesk Darerezivi "), MsgIcon::None,
                   MsgButtons::OkOnly, this);
        return;
    }
    const std::optional<AssessmentGroupStore::Group> group = AssessmentGroupStore::readGroup(code);
    if (!group)
        return;
    m_name->setText(group->name);
    {
        const QSignalBlocker blocker(m_kind); // the stored main group stands as it is
        // A stored kind that the list lacks gives -1, which empties the box, and a save is then
        // refused until a kind is chosen.
        m_kind->setCurrentIndex(m_kind->findText(group->kind));
    }
    // Shows the group's own code, which may differ from the one its kind would give; a stored code
    // of 2 selects entry 1.
    m_mainGroup->setCurrentIndex(group->groupcode - 1);
    m_openedCode = code;
    // Set on every opening, so the box locked by a protected group is unlocked again by the next
    // free one.
    m_kind->setEnabled(protection == AssessmentGroupStore::Protection::Free);
}

void UserControl1::save()
{
    // Stops before the store is called, because the kind's text is part of what is saved.
    if (m_kind->currentIndex() < 0) {
        messageBox(QStringLiteral("Please Select valid Group "), QStringLiteral("Error"), MsgIcon::Critical,
                   MsgButtons::OkOnly, this);
        m_kind->setFocus();
        return;
    }
    // The returned code is kept, so a group just added is in edit mode and the next save rewrites
    // it.
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        m_openedCode = AssessmentGroupStore::saveGroup(m_openedCode, m_name->text(), m_kind->currentText());
    });
    if (!done)
        return;
    bindGroups();
    // The bind has replaced the rows, so the saved group is looked up by its code to put the
    // cursor back on it. A result below 0 means it is not in the list, and the cursor is not
    // moved.
    const int row = MasterGrid::findKeyRow(*m_fggrp, CodeCol, m_openedCode);
    if (row >= 0)
        m_fggrp->setCurrentCell(row, AssGroupNameCol);
}

// Leaves the chosen kind and main group standing, so the next group starts with the same kind. The
// kind box is enabled again because the group opened before may have locked it.
void UserControl1::newGroup()
{
    m_openedCode = 0;
    m_name->clear();
    m_name->setFocus();
    m_kind->setEnabled(true);
}

} // namespace vesk
