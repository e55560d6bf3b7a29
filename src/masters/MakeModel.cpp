/*
 * Keeps makes on one tab and the models of a chosen make on the other, with one row of buttons
 * that acts on the tab in front. Each tab has a key and a flag for a new record: picking a row
 * sets the key and clears the flag, and a save passes 0 while the flag is set. Choosing another
 * make reloads the models and drops the opened one. With a LookupKey above 0 the window opens on
 * the models of that make. A save hands back the name through LookupText, and a model's key
 * through LookupValue.
 */
#include "masters/MakeModel.h"

#include "common/AppState.h"
#include "common/FieldSize.h"
#include "common/GuardedStep.h"
#include "common/KeyHandling.h"
#include "common/RowChecks.h"
#include "masters/MakeModelStore.h"
#include "masters/MasterGrid.h"
#include "masters/MasterLookup.h"
#include "masters/MasterWidgets.h"
#include "platform/core/VeskError.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The fields of a record start at grid column 1, so a make has its name in 1 and its key in 2,
// while a model has its make in 1, its key in 2 and its name in 3.
constexpr int MakeKeyCol = 2;  // DataGrid1: name, key
constexpr int ModelKeyCol = 2; // DataGrid2: make, key, name
constexpr int ModelNameCol = 3;

} // namespace

MakeModel::MakeModel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MakeModel"));
    setWindowTitle(QStringLiteral("Make Model"));
    setModal(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    // MakeTab and ModelTab are used as tab indexes, so the order of these two calls must agree
    // with them.
    m_tabs->addTab(buildMakeTab(), QStringLiteral("Ma&ke"));
    m_tabs->addTab(buildModelTab(), QStringLiteral("M&odel"));

    // The labels must stand in the order of SaveButton, NewButton and ExitButton, which index
    // m_buttons from here on.
    QHBoxLayout* buttonRow = MasterWidgets::makeButtonArray(
        this, {QStringLiteral("&Save"), QStringLiteral("&New"), QStringLiteral("&Exit")}, QStringLiteral("Command1"),
        m_buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttonRow);
    resize(520, 480);

    OpenEdit::onSave(*m_buttons[SaveButton], *this, [this] { save(); });
    connect(m_buttons[NewButton], &QPushButton::clicked, this, &MakeModel::New_MakeModel);
    connect(m_buttons[ExitButton], &QPushButton::clicked, this, &QDialog::reject);
    MasterGrid::pickRows(*m_dataGrid1, this, [this](int row) { makePicked(row); });
    MasterGrid::pickRows(*m_dataGrid2, this, [this](int row) { modelPicked(row); });
    connect(m_make2, &QComboBox::currentIndexChanged, this, [this] { Load_Models(); });
    // A tab chosen by its key or a click: the keys go to its name box, not a list.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (isVisible())
            (tab == ModelTab ? m_modeltxt : m_makeEr)->setFocus(Qt::TabFocusReason);
    });
    connect(m_serchBy, &QLineEdit::textChanged, this, [this] { Search_Models(); });
    // Clearing a filled search box raises textChanged, which runs Search_Models with an empty
    // word; an empty box raises nothing.
    connect(m_combo1, &QComboBox::currentIndexChanged, this, [this] { m_serchBy->clear(); });

    // Opening: nothing is handed back until a save.
    clearLookupHandBack();
    m_isNewMake = true;
    m_isNewModel = true;
    Load_MakeGrid();
    fillMakeList();
    // chooseMake loads the models of the first make. Without makes there is nothing to choose, and
    // Load_Models is called directly so that the model grid is still set up.
    if (m_make2->count() > 0)
        chooseMake(m_make2->itemData(0).toInt());
    else
        Load_Models();
    const qint64 lookupMake = lookupKeyNumber();
    if (lookupMake > 0) {
        chooseMake(lookupMake);
        m_tabs->setCurrentIndex(ModelTab);
        m_modeltxt->setFocus(); // first when the window shows
        // The request is used up here. Left as it was, the key would make a later opening look
        // like a model pick too.
        LookupKey = QStringLiteral("0");
    } else {
        m_tabs->setCurrentIndex(MakeTab);
        m_makeEr->setFocus();
    }
    Set_MakeModelCaption();
}

MakeModel::~MakeModel()
{
    // The boxes are children that the base class deletes after this destructor has run. Taking the
    // filter off first keeps their last events from being sent to a dialog whose own part is
    // already gone.
    for (QWidget* w : {static_cast<QWidget*>(m_makeEr), static_cast<QWidget*>(m_modeltxt),
                       static_cast<QWidget*>(m_make2)})
        w->removeEventFilter(this);
}

QWidget* MakeModel::buildMakeTab()
{
    auto* page = new QWidget(this);
    m_makeEr = MasterWidgets::makeFieldBox(page, QStringLiteral("MakeEr"), QStringLiteral("Make"), QStringLiteral("Make"));
    m_makeEr->installEventFilter(this);
    m_dataGrid1 = new VeskGrid(page);
    m_dataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    MasterGrid::setUp(*m_dataGrid1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Make"), m_makeEr);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(m_dataGrid1, 1);
    return page;
}

QWidget* MakeModel::buildModelTab()
{
    auto* page = new QWidget(this);
    m_make2 = new QComboBox(page);
    m_make2->setObjectName(QStringLiteral("Make2"));
    m_make2->installEventFilter(this);
    // Both name boxes take as many characters as a make's name.
    m_modeltxt = MasterWidgets::makeFieldBox(page, QStringLiteral("Modeltxt"), QStringLiteral("Make"), QStringLiteral("Make"));
    m_modeltxt->installEventFilter(this);
    m_combo1 = new QComboBox(page);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->addItem(QStringLiteral("Model"));
    // The first item added is selected by itself; -1 undoes that. Until the user picks a field,
    // currentText() is empty and Search_Models passes an empty field name.
    m_combo1->setCurrentIndex(-1);
    m_serchBy = MasterWidgets::makeFieldBox(page, QStringLiteral("SerchBy"), QStringLiteral("Model"), QStringLiteral("Model"));
    m_dataGrid2 = new VeskGrid(page);
    m_dataGrid2->setObjectName(QStringLiteral("DataGrid2"));
    MasterGrid::setUp(*m_dataGrid2);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Make"), m_make2);
    form->addRow(QStringLiteral("Model"), m_modeltxt);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search record By"), page));
    search->addWidget(m_combo1, 1);
    search->addWidget(new QLabel(QStringLiteral("Search Word"), page));
    search->addWidget(m_serchBy, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(search);
    layout->addWidget(m_dataGrid2, 1);
    return page;
}

qint64 MakeModel::chosenMake() const
{
    return MasterWidgets::chosenKey(*m_make2);
}

void MakeModel::fillMakeList()
{
    Recordset rs;
    MakeModelStore::openMakes(rs);
    MasterWidgets::fillKeyedCombo(*m_make2, rs, QStringLiteral("Make"), QStringLiteral("Makeno"));
}

void MakeModel::chooseMake(qint64 makeno)
{
    MasterWidgets::chooseKey(*m_make2, makeno);
    // A combo box signals only when its index changes, so this call covers the case where the make
    // was chosen already.
    Load_Models();
}

void MakeModel::Load_Models()
{
    MakeModelStore::openModels(m_rsModelGrid, chosenMake());
    Bind_ModelGrid(m_rsModelGrid);
    // The opened model belongs to the make that was left. With its key still in use, the next save
    // would write that model under the make now chosen.
    m_isNewModel = true;
    m_modelKey = 0;
    m_modeltxt->clear();
}

void MakeModel::Bind_ModelGrid(Recordset& rs)
{
    // The full list and the search results both come through here, so both queries must give make,
    // key and name in that order. The make is hidden because m_make2 shows it, the key because
    // only modelPicked needs it.
    MasterGrid::bind(*m_dataGrid2, rs);
    m_dataGrid2->setColHidden(1, true);
    m_dataGrid2->setColHidden(ModelKeyCol, true);
    m_dataGrid2->setColWidth(ModelNameCol, 4500);
}

void MakeModel::Load_MakeGrid()
{
    MakeModelStore::openMakes(m_rsMakeGrid);
    MasterGrid::bind(*m_dataGrid1, m_rsMakeGrid);
    m_dataGrid1->setColHidden(MakeKeyCol, true);
    m_dataGrid1->setColWidth(1, 4500);
}

void MakeModel::makePicked(int row)
{
    // A heading row or a row outside the grid must not switch the window to edit mode. With 1
    // fixed row and 4 rows in all, rows 1 to 3 pass.
    if (row < m_dataGrid1->fixedRows() || row >= m_dataGrid1->rows())
        return;
    m_makeKey = MasterGrid::keyAt(*m_dataGrid1, row, MakeKeyCol);
    m_makeEr->setText(m_dataGrid1->textMatrix(row, 1));
    // Only the make tab changes. m_make2 on the other tab keeps its choice until a save calls
    // chooseMake.
    m_isNewMake = false;
    Set_MakeModelCaption();
}

void MakeModel::modelPicked(int row)
{
    if (row < m_dataGrid2->fixedRows() || row >= m_dataGrid2->rows())
        return;
    m_modelKey = MasterGrid::keyAt(*m_dataGrid2, row, ModelKeyCol);
    m_modeltxt->setText(m_dataGrid2->textMatrix(row, ModelNameCol));
    m_isNewModel = false;
    Set_MakeModelCaption();
}

void MakeModel::save()
{
    // Only the record of the tab in front is saved; text typed on the other tab is not written.
    const bool saved = m_tabs->currentIndex() == ModelTab ? Save_Model() : Save_Make();
    if (saved)
        m_buttons[NewButton]->setFocus(); // a refusal leaves the focus on the box to fill in
    Set_MakeModelCaption();
}

bool MakeModel::Save_Make()
{
    const QString name = m_makeEr->text();
    if (RowChecks::isBlank(name)) {
        messageBox(MakeModelStore::NoMakeName, QStringLiteral("Save Cancel"),
                   MsgIcon::Information, MsgButtons::OkOnly, this);
        m_makeEr->setFocus();
        return false;
    }
    qint64 key = 0;
    // The flag decides, not the key: New leaves the old number in m_makeKey, and 0 has to be
    // passed for a new make in spite of it.
    const bool done = runGuarded(QStringLiteral("Save Error"), this,
                                 [&] { key = MakeModelStore::saveMake(m_isNewMake ? 0 : m_makeKey, name); });
    if (!done)
        return false;
    // The combo box is refilled so that it has the new or changed name, then set to the saved
    // make. This readies the model tab for entering its models, and it also empties the model box
    // and marks the model as new.
    fillMakeList();
    chooseMake(key);
    LookupText = name;
    Load_MakeGrid();
    // The make is looked up by its key, and a negative row means that it is not in the list; the
    // cursor then stays where it is.
    const int row = MasterGrid::findKeyRow(*m_dataGrid1, MakeKeyCol, key);
    if (row >= 0)
        m_dataGrid1->setCurrentCell(row, 1);
    m_makeKey = key;
    // From here on Save rewrites this make: if 0 went in and 8 came back, the next save passes 8.
    m_isNewMake = false;
    return true;
}

bool MakeModel::Save_Model()
{
    const QString name = m_modeltxt->text();
    if (RowChecks::isBlank(name)) {
        messageBox(MakeModelStore::NoModelName, QStringLiteral("Save cancel"), MsgIcon::Information,
                   MsgButtons::OkOnly, this);
        m_modeltxt->setFocus();
        return false;
    }
    const qint64 make = chosenMake();
    // A model is saved under a make, so without a chosen one the save is refused and the focus
    // goes to the combo box.
    if (make == 0) {
        messageBox(MakeModelStore::NoMake, QStringLiteral("Save cancel"), MsgIcon::Critical,
                   MsgButtons::OkOnly, this);
        m_make2->setFocus();
        return false;
    }
    qint64 key = 0;
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        key = MakeModelStore::saveModel(m_isNewModel ? 0 : m_modelKey, make, name);
    });
    if (!done)
        return false;
    LookupValue = QString::number(key);
    LookupText = name;
    // The list is reopened here and not through Load_Models, which would empty the name box and
    // mark the saved model as new. It also replaces search results with all models of the make.
    MakeModelStore::openModels(m_rsModelGrid, make);
    Bind_ModelGrid(m_rsModelGrid);
    const int row = m_dataGrid2->findRow(name, m_dataGrid2->fixedRows(), ModelNameCol, false);
    if (row >= 0)
        m_dataGrid2->setCurrentCell(row, ModelNameCol);
    m_modelKey = key;
    m_isNewModel = false;
    return true;
}

void MakeModel::New_MakeModel()
{
    if (m_tabs->currentIndex() == ModelTab) {
        m_modeltxt->clear();
        m_make2->setFocus();
    } else {
        m_makeEr->clear();
        m_makeEr->setFocus();
    }
    // Both flags are set whichever tab is in front, as the caption speaks of a new record only
    // when both are true. The keys keep their old values, which do not count while the flags are
    // set.
    m_isNewMake = true;
    m_isNewModel = true;
    Set_MakeModelCaption();
}

void MakeModel::Search_Models()
{
    // The search stays within the chosen make, and its result takes the place of the list in the
    // same grid. The opened model is not touched, so a save still goes to it even if the search no
    // longer shows it.
    MakeModelStore::openModelSearch(m_rsModelSearch, chosenMake(), m_combo1->currentText(), m_serchBy->text());
    // moveLast needs a record to go to, so an empty result skips it and is bound as an empty list.
    if (m_rsModelSearch.recordCount() > 0)
        m_rsModelSearch.moveLast();
    Bind_ModelGrid(m_rsModelSearch);
}

void MakeModel::Set_MakeModelCaption()
{
    // One opened record on either tab is enough for the edit caption: a picked make with a new
    // model shows "Edit mode".
    setWindowTitle(m_isNewMake && m_isNewModel ? QStringLiteral(" Make Model(New record)")
                                               : QStringLiteral("Make Model (Edit mode)"));
}

bool MakeModel::eventFilter(QObject* watched, QEvent* event)
{
    // Both name boxes share one row of buttons, and a widget has one place in the tab order. The
    // order is therefore set again whenever one of the boxes gets the focus, so that Tab leads
    // from that box to Save.
    if (event->type() == QEvent::FocusIn && (watched == m_makeEr || watched == m_modeltxt)) {
        // Save comes right after the name box, New after Save.
        setTabOrder(static_cast<QWidget*>(watched), m_buttons[SaveButton]);
        setTabOrder(m_buttons[SaveButton], m_buttons[NewButton]);
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = keyCodeFromQt(static_cast<QKeyEvent*>(event)->key());
        const bool enter = key == KeyCode::Return;
        // Up and Down are acted on for the make box alone. In m_make2 the arrow keys change the
        // chosen make, so there Enter is the one key that goes to EnterKeyTab.
        if (watched == m_makeEr && (enter || key == KeyCode::Up || key == KeyCode::Down))
            EnterKeyTab(key);
        else if ((watched == m_modeltxt || watched == m_make2) && enter)
            EnterKeyTab(key);
    }
    // The filter only watches: the event goes on to the base class, and the boxes still handle
    // their own keys and focus.
    return QDialog::eventFilter(watched, event);
}

} // namespace vesk
