/*
 * Runs the dialog that edits one drop-down list. wherData must come first: it names the list and
 * fills the grid, after which a picked row puts its value in the box and its key in m_entryKey.
 * Save and Delete go through ComboListStore inside runGuarded, and the dialog moves on to its next
 * state only when they succeed. m_isNew and m_entryKey belong together: in new mode a save passes
 * key 0 and adds, otherwise it rewrites the row of m_entryKey.
 */
#include "masters/Combomaster.h"

#include "common/FieldSize.h"
#include "common/RowChecks.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "masters/ComboListStore.h"
#include "masters/MasterGrid.h"
#include "masters/MasterLookup.h"
#include "masters/MasterWidgets.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int ComboKeyCol = 0; // Fgs: Srno (hidden), value
constexpr int ValueCol = 1;

} // namespace

Combomaster::Combomaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Combomaster"));
    setWindowTitle(QStringLiteral("List Master"));
    setModal(true);

    m_fieldName = new QLabel(this);
    m_fieldName->setObjectName(QStringLiteral("FieldName"));
    m_combolist = new QLineEdit(this);
    m_combolist->setObjectName(QStringLiteral("Combolist"));
    limitToField(*m_combolist, QStringLiteral("ComboList"), QStringLiteral("Combolist"));
    m_fgs = new VeskGrid(this);
    m_fgs->setObjectName(QStringLiteral("Fgs"));
    MasterGrid::setUp(*m_fgs);
    m_fgs->setFixedCols(0);
    m_fgs->setColHidden(ComboKeyCol, true);
    m_fgs->setColWidth(ValueCol, 6000);
    m_save = MasterWidgets::makeButton(this, QStringLiteral("&Save"), QStringLiteral("Command1"));
    m_new = MasterWidgets::makeButton(this, QStringLiteral("New"), QStringLiteral("Command2"));
    m_delete = MasterWidgets::makeButton(this, QStringLiteral("Delete"), QStringLiteral("Command3"));
    m_exit = MasterWidgets::makeButton(this, QStringLiteral("Exit"), QStringLiteral("Command4"));

    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_save, m_new, m_delete, m_exit});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fieldName);
    layout->addWidget(m_combolist);
    layout->addWidget(m_fgs, 1);
    layout->addLayout(buttons);
    resize(480, 420);

    OpenEdit::onSave(*m_save, *this, [this] { save(); });
    connect(m_new, &QPushButton::clicked, this, &Combomaster::newEntry);
    connect(m_delete, &QPushButton::clicked, this, &Combomaster::remove);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    MasterGrid::pickRows(*m_fgs, this, [this](int row) { entryPicked(row); });

    // Opening: nothing is handed back until a save.
    clearLookupHandBack();
    showDeleteState();
}

// Called after each change of m_isNew, so that Delete follows whether a stored entry is being
// edited.
void Combomaster::showDeleteState()
{
    MasterWidgets::showSavedRow(m_delete, !m_isNew);
}

// The caption goes into the label before the fill, which reads it back as the column heading. The
// box is left as it is, so a text put there earlier survives.
void Combomaster::wherData(const QString& bywhere, const QString& Dispcap)
{
    m_curFieldName = bywhere;
    m_fieldName->setText(Dispcap);
    m_isNew = true;
    m_entryKey = 0;
    Fill_ListGrid();
    showDeleteState();
}

void Combomaster::Fill_ListGrid()
{
    Recordset rs;
    ComboListStore::openList(rs, m_curFieldName);
    // Shrinking to the heading row first drops the entries of the list shown before; three entries
    // then give four rows, filled from row 1 to row 3.
    m_fgs->setRows(1);
    m_fgs->setTextMatrix(0, ValueCol, m_fieldName->text()); // the list's caption heads its column
    m_fgs->setRows(1 + rs.recordCount());
    if (rs.recordCount() == 0)
        return;
    int row = 1;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++row) {
        m_fgs->setTextMatrix(row, ComboKeyCol, rs.text(QStringLiteral("Srno")));
        m_fgs->setTextMatrix(row, ValueCol, rs.text(QStringLiteral("Combolist")));
    }
}

void Combomaster::entryPicked(int row)
{
    // A pick on the heading or outside the rows changes nothing, so the entry being edited stays.
    if (row < m_fgs->fixedRows() || row >= m_fgs->rows())
        return;
    m_isNew = false;
    m_entryKey = MasterGrid::keyAt(*m_fgs, row, ComboKeyCol);
    m_combolist->setText(m_fgs->textMatrix(row, ValueCol));
    showDeleteState();
}

void Combomaster::save()
{
    const QString value = m_combolist->text();
    // Blank text is stopped in new mode only, the same rule saveEntry keeps; testing here as well
    // puts the user back in the box.
    if (RowChecks::isBlank(value) && m_isNew) {
        messageBox(ComboListStore::NoValue, QString(), MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_combolist->setFocus();
        return;
    }
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        m_entryKey = ComboListStore::saveEntry(m_isNew ? 0 : m_entryKey, m_curFieldName, value);
    });
    if (!done)
        return;
    LookupValue = value;
    // From here the entry counts as stored, so a second Save rewrites the row just added and does
    // not add another.
    m_isNew = false;
    showDeleteState();
    if (lookupKeyNumber() > 0)
        accept();
}

void Combomaster::newEntry()
{
    m_isNew = true;
    m_entryKey = 0;
    m_combolist->clear();
    m_combolist->setFocus();
    showDeleteState();
}

void Combomaster::remove()
{
    if (m_isNew)
        return;
    // No is the preset answer, so a stray Enter keeps the entry.
    if (messageBox(QStringLiteral("Are you sure you want to delete this record."), QString(), MsgIcon::Question,
                   MsgButtons::YesNo, this, MsgDefault::Second)
        != MsgResult::Yes)
        return;
    const bool done = runGuarded(QStringLiteral("Delete Record Error"), this,
                                 [&] { ComboListStore::deleteEntry(m_entryKey); });
    if (!done)
        return;
    m_combolist->clear();
    // The key is gone from the table, so the window returns to new mode and the next Save adds an
    // entry.
    m_isNew = true;
    m_entryKey = 0;
    Fill_ListGrid();
    showDeleteState();
}

} // namespace vesk
