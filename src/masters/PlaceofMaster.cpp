/*
 * Lets the user list, add, change and delete places in one modal window, and doubles as a picker
 * for a caller that has set a lookup key. Picking a row copies it into the two boxes and remembers
 * its key; saving writes the boxes under that key, or as a new row in new mode, and then reads the
 * grid again. The new-mode flag decides between insert and rewrite, while the selected key decides
 * what Delete removes, so the methods that load or clear a place set them together and finish by
 * refreshing the caption and the Delete button.
 */
#include "masters/PlaceofMaster.h"

#include "common/FieldSize.h"
#include "common/RowChecks.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "masters/MasterGrid.h"
#include "masters/MasterLookup.h"
#include "masters/MasterWidgets.h"
#include "masters/PlaceStore.h"
#include "platform/core/VeskError.h"
#include "platform/grid/KeyCodes.h"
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

// These numbers follow the column order that openPlaces gets from the table, since it selects
// every column; a different table order would move them.
constexpr int PlaceNameCol = 1; // Fgs: name, key, dealer flag
constexpr int PlaceKeyCol = 2;
constexpr int ShifttoCol = 3;

} // namespace

PlaceofMaster::PlaceofMaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PlaceofMaster"));
    setWindowTitle(QStringLiteral("Repairer [Place of Survey] Master"));
    setModal(true);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Placeofsurvey"));
    limitToField(*m_name, QStringLiteral("Placeofsurvey"), QStringLiteral("Placeofsurvey"));
    m_isauthoris = new QComboBox(this);
    m_isauthoris->setObjectName(QStringLiteral("Isauthoris"));
    // The combo must be editable before limitToField below: QComboBox has no line edit until then,
    // and lineEdit() would return null.
    m_isauthoris->setEditable(true);
    // Typed text stays in the edit line and is not added to the list as a further choice.
    m_isauthoris->setInsertPolicy(QComboBox::NoInsert);
    m_isauthoris->addItems({QStringLiteral("Yes"), QStringLiteral("No")});
    limitToField(*m_isauthoris->lineEdit(), QStringLiteral("Placeofsurvey"), QStringLiteral("Shiftto"));
    m_fgs = new VeskGrid(this);
    m_fgs->setObjectName(QStringLiteral("Fgs"));
    MasterGrid::setUp(*m_fgs);
    m_save = MasterWidgets::makeButton(this, QStringLiteral("&Save"), QStringLiteral("Command1"));
    m_new = MasterWidgets::makeButton(this, QStringLiteral("New"), QStringLiteral("Command2"));
    m_delete = MasterWidgets::makeButton(this, QStringLiteral("Delete"), QStringLiteral("Command3"));
    m_exit = MasterWidgets::makeButton(this, QStringLiteral("Exit"), QStringLiteral("Command4"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Garage /Repairer  Name        M/s."), m_name);
    form->addRow(QStringLiteral("Authorised Dealer"), m_isauthoris);
    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_save, m_new, m_delete, m_exit});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_fgs, 1);
    layout->addLayout(buttons);
    resize(620, 460);

    OpenEdit::onSave(*m_save, *this, [this] { Save_Place(); });
    connect(m_new, &QPushButton::clicked, this, &PlaceofMaster::newPlace);
    connect(m_delete, &QPushButton::clicked, this, &PlaceofMaster::Remove_Place);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    MasterGrid::pickRows(*m_fgs, this, [this](int row) { placePicked(row); });
    // As a pick, Enter on a place is its pick and save in one key.
    connect(m_fgs, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) {
        // Without a lookup key, or on a heading row, Enter is left to the grid and saves nothing.
        if (*keyCode != KeyCode::Return || lookupKeyNumber() <= 0 || m_fgs->row() < m_fgs->fixedRows())
            return;
        *keyCode = 0;
        placePicked(m_fgs->row());
        Save_Place();
    });

    // Opening: nothing is handed back until a save.
    clearLookupHandBack();
    // The first entry, "Yes", is the starting choice for a new place.
    m_isauthoris->setCurrentIndex(0);
    m_isNewPlace = true;
    bindPlaces();
    Set_PlaceCaption();
}

void PlaceofMaster::showDeleteState()
{
    MasterWidgets::showSavedRow(m_delete, m_selPlaceofsucode != 0);
}

void PlaceofMaster::bindPlaces()
{
    // The recordset is a member and is opened afresh on each call, so the grid shows the rows as
    // they are after a save or delete.
    PlaceStore::openPlaces(m_rsPlace);
    MasterGrid::bind(*m_fgs, m_rsPlace);
    m_fgs->setColHidden(PlaceKeyCol, true);
    m_fgs->setTextMatrix(0, PlaceNameCol, QStringLiteral("Place Of Survey "));
    m_fgs->setTextMatrix(0, ShifttoCol, QStringLiteral("Shift To "));
    m_fgs->setColWidth(PlaceNameCol, 5200);
    m_fgs->setColWidth(ShifttoCol, 1400);
}

void PlaceofMaster::placePicked(int row)
{
    // Heading rows and rows past the end are ignored, leaving the boxes and keys as they were.
    if (row < m_fgs->fixedRows() || row >= m_fgs->rows())
        return;
    // Two places may share a name: the first of them in stored order is the one loaded.
    const QString name = m_fgs->textMatrix(row, PlaceNameCol);
    const int found = m_fgs->findRow(name, m_fgs->fixedRows(), PlaceNameCol, false, true);
    if (found < 0)
        return;
    m_name->setText(m_fgs->textMatrix(found, PlaceNameCol));
    const QString shiftto = m_fgs->textMatrix(found, ShifttoCol);
    // A place stored without a flag shows "No", so saving it again writes "No" in place of the
    // empty value.
    m_isauthoris->setEditText(shiftto.isEmpty() ? QStringLiteral("No") : shiftto);
    m_selPlaceofsucode = MasterGrid::keyAt(*m_fgs, found, PlaceKeyCol);
    m_placeKey = m_selPlaceofsucode;
    m_isNewPlace = false;
    Set_PlaceCaption();
}

void PlaceofMaster::Save_Place()
{
    const QString name = m_name->text();
    // A blank name ends the save without a message, and a window opened for a lookup stays open.
    if (RowChecks::isBlank(name))
        return;
    if (m_isauthoris->currentText().isEmpty())
        m_isauthoris->setEditText(QStringLiteral("No"));
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        // The returned key is kept, so a second save after adding a place rewrites that same row:
        // the first passes 0 and the next passes the new key.
        m_placeKey = PlaceStore::savePlace(m_isNewPlace ? 0 : m_placeKey, name, m_isauthoris->currentText());
    });
    if (!done)
        return;
    // Set only after the write has succeeded, so a failed save hands no name back; it must also
    // stand before accept() closes the window.
    LookupValue = name;
    bindPlaces();
    m_isNewPlace = false;
    Set_PlaceCaption();
    if (lookupKeyNumber() > 0)
        accept();
}

void PlaceofMaster::newPlace()
{
    m_isNewPlace = true;
    m_selPlaceofsucode = 0;
    m_placeKey = 0;
    m_name->clear();
    m_name->setFocus();
    Set_PlaceCaption();
}

void PlaceofMaster::Remove_Place()
{
    if (m_selPlaceofsucode == 0)
        return;
    if (messageBox(QStringLiteral("Are sure you want delete this record."), QStringLiteral("Removing Place of survey"),
                   MsgIcon::Question, MsgButtons::YesNo, this, MsgDefault::Second)
        != MsgResult::Yes)
        return;
    // If the delete fails, the place stays loaded with its keys, so the user can try again.
    const bool done = runGuarded(QStringLiteral("Delete Record Error"), this,
                                 [&] { PlaceStore::deletePlace(m_selPlaceofsucode); });
    if (!done)
        return;
    bindPlaces();
    m_name->clear();
    // Both keys are dropped with the row; a later save then adds a place and cannot address the
    // deleted one.
    m_selPlaceofsucode = 0;
    m_placeKey = 0;
    m_isNewPlace = true;
    Set_PlaceCaption();
}

void PlaceofMaster::Set_PlaceCaption()
{
    showDeleteState();
    setWindowTitle(m_isNewPlace ? QStringLiteral("Repairer [Place of Survey] Master (New record)")
                                : QStringLiteral("Repairer [Place of Survey] Master (Edit mode)"));
}

} // namespace vesk
