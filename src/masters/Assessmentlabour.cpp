/*
 * Runs a dialog of two tabs: one edits the part and labour items, the other the rates of one item
 * for the models of one make. The pair chosen in the drop-downs is kept in m_partKey and
 * m_makeKey, and the rate grid loads and stores by these keys, not by the text on screen. A
 * finished cell edit stores its whole row at once and puts the row's key into a hidden column,
 * which tells a later edit to rewrite that row. Saving an item reloads the list and the drop-downs
 * and empties the rates, so a pair has to be chosen again.
 */
#include "masters/Assessmentlabour.h"

#include "common/GuardedStep.h"
#include "common/NumberCells.h"
#include "common/RowChecks.h"
#include "masters/ListTypeAhead.h"
#include "masters/MasterGrid.h"
#include "masters/MasterWidgets.h"
#include "masters/PartLabourStore.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int LabourNameCol = 1; // fgsearch: name, description, key, type
constexpr int DescriptionCol = 2;
constexpr int LabourKeyCol = 3;
constexpr int TypeListCol = 4;
constexpr int LabourTypeAheadMs = 2000;
const QString BothChoices = QStringLiteral("Please Select both Part and Make Properly");

// No is the default button, so an Enter pressed by habit deletes nothing.
bool askDelete(QWidget* parent)
{
    return messageBox(QStringLiteral("Are you sure want to Delete this Record?"), QStringLiteral("Delete"),
                      MsgIcon::None, MsgButtons::YesNo, parent, MsgDefault::Second)
           == MsgResult::Yes;
}

// The box can be typed into, but NoInsert keeps Enter from turning the typed text into a new
// entry, which would have no key behind it.
QComboBox* makeChoice(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

} // namespace

Assessmentlabour::Assessmentlabour(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Assessmentlabour"));
    setWindowTitle(QStringLiteral("Part Labour Shedule"));
    setModal(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    m_tabs->addTab(buildScheduleTab(), QStringLiteral("Part Labour Schedule"));
    m_tabs->addTab(buildMasterTab(), QStringLiteral("Part Labour Master"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    resize(720, 520);

    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == MasterTab)
            m_partlabour->setFocus();
    });
    connect(m_new, &QPushButton::clicked, this, &Assessmentlabour::newItem);
    OpenEdit::onSave(*m_save, *this, [this] { saveItem(); });
    connect(m_delete, &QPushButton::clicked, this, &Assessmentlabour::deleteItem);
    connect(m_deleteRate, &QPushButton::clicked, this, &Assessmentlabour::deleteRate);
    MasterGrid::pickRows(*m_fgsearch, this, [this](int row) { itemOpened(row); });
    connect(m_fgsearch, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) {
        if (*keyCode == KeyCode::Return)
            itemOpened(m_fgsearch->row());
        else if (*keyCode == KeyCode::Delete)
            deleteListedItem();
    });
    // Both signals are needed: one follows typing, the other a pick from the list. When a single
    // action raises both, the second call finds the keys unchanged and returns.
    for (QComboBox* combo : {m_part, m_make}) {
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] { choiceChanged(combo); });
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { choiceChanged(combo); });
    }
    // Enter in a drop-down moves on, as Tab does: Part Name, Make, then the rate row to fill.
    connect(m_part->lineEdit(), &QLineEdit::returnPressed, this, [this] { m_make->setFocus(Qt::TabFocusReason); });
    connect(m_make->lineEdit(), &QLineEdit::returnPressed, this, &Assessmentlabour::enterRates);
    // The type is the item's, shown for reading: it takes no typing, and Tab goes along the
    // model and the two amounts, line after line, as Enter does.
    connect(m_fg3, &VeskGrid::startEdit, this, [this](int row, int col, bool* cancel) {
        if (col == TypeCol)
            *cancel = true;
        else
            rateEditStarting(row, col);
    });
    m_fg3->setTabBehavior(GridTabBehavior::CellsThenControls);
    m_fg3->setTabStep([this](bool forward) { return rateTabStep(forward); });
    connect(m_fg3, &VeskGrid::keyPressEdit, this, [this](int, int, int* ascii) { rememberEditKey(*ascii); });
    connect(m_fg3, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) {
        // Noted before rateEdited runs, because moveOn reads the last key to decide whether the
        // cursor goes on.
        if (how == GridEditEnd::Enter)
            rememberEditKey(KeyCode::Return);
        rateEdited(row, col);
    });

    // A letter typed into the type list picks the type of that letter, whatever was typed
    // into the list just before (for another item).
    m_type->installEventFilter(this);

    // Opening.
    fillDropDowns();
    emptyRates();
    loadItems();
    showDeleteState();
}

// A cell editor the dialog's going away ends reaches none of the dialog's handlers.
Assessmentlabour::~Assessmentlabour()
{
    // The grids are child widgets and are deleted by the QWidget base destructor, when this
    // class's own part is already gone. A signal sent then would run the lambdas above on members
    // that no longer exist.
    m_fg3->disconnect(this);
    m_fgsearch->disconnect(this);
}

bool Assessmentlabour::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_type && event->type() == QEvent::FocusIn)
        m_type->view()->keyboardSearch(QString()); // forgets the letters typed before
    // The focus event is only watched, not consumed, so the combo box still takes the focus as
    // usual.
    return QDialog::eventFilter(watched, event);
}

// True means the step was made inside the grid, false lets Tab leave it. Forward from Estimate of
// row 2 goes to Assessed of row 2, then to Model of row 3; backward runs the same way in reverse
// and leaves from Model of the first rate row.
bool Assessmentlabour::rateTabStep(bool forward)
{
    const int row = m_fg3->row();
    const int col = m_fg3->col();
    if (row < m_fg3->fixedRows())
        return false;
    if (forward) {
        if (col < AssessedCol) {
            // From Srno this gives 0 + 1, the model column. The max matters when no column is
            // current: -1 + 1 is 0, which is raised to 1.
            m_fg3->setCurrentCell(row, std::max<int>(col + 1, ModelCol));
            return true;
        }
        if (row + 1 >= m_fg3->rows()) {
            // A stored last row gets a new row after it, as Enter gives; an empty one is left.
            if (m_fg3->textMatrix(row, RateidCol).isEmpty())
                return false;
            appendRateRow();
        }
        m_fg3->setCurrentCell(row + 1, ModelCol);
        return true;
    }
    if (col > ModelCol) {
        // The min skips the cells that take no typing: from Type, 4 - 1 is 3, and from the hidden
        // key column, 5 - 1 is 4, lowered to 3, the assessed amount.
        m_fg3->setCurrentCell(row, std::min<int>(col - 1, AssessedCol));
        return true;
    }
    if (row - 1 < m_fg3->fixedRows())
        return false;
    m_fg3->setCurrentCell(row - 1, AssessedCol);
    return true;
}

QWidget* Assessmentlabour::buildScheduleTab()
{
    auto* page = new QWidget(this);
    m_part = makeChoice(page, QStringLiteral("fg1"));
    m_make = makeChoice(page, QStringLiteral("fg2"));
    m_fg3 = new VeskGrid(page);
    m_fg3->setObjectName(QStringLiteral("fg3"));
    m_fg3->setCols(6);
    m_fg3->setFixedCols(1);
    m_fg3->setRows(1);
    m_fg3->setFixedRows(1);
    const char* headings[] = {"Srno", "Model", "Estimate Rs.", "Assessed Rs.", "Type", "rateid"};
    const int widths[] = {600, 3200, 1500, 1500, 700, 900};
    for (int c = 0; c < 6; ++c) {
        m_fg3->setTextMatrix(0, c, QLatin1String(headings[c]));
        m_fg3->setColWidth(c, widths[c]);
    }
    // The hidden cell carries the key of the stored rate; while it is empty, the row has not been
    // stored yet.
    m_fg3->setColHidden(RateidCol, true);
    // Only the two amount columns name a table column to be checked against; the model, type and
    // key cells give nothing.
    checkNumberCells(*m_fg3, [](int, int col) -> std::optional<NumberCell> {
        if (col == EstimateCol)
            return NumberCell{QStringLiteral("Assessmentschedule"), QStringLiteral("estimaters"), QStringLiteral("Estimate Rs.")};
        if (col == AssessedCol)
            return NumberCell{QStringLiteral("Assessmentschedule"), QStringLiteral("assessedrs"), QStringLiteral("Assessed Rs.")};
        return std::nullopt;
    });
    m_deleteRate = MasterWidgets::makeButton(page, QStringLiteral("Delete"), QStringLiteral("delete"));

    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("Part Name"), m_part);
    choices->addRow(QStringLiteral("Make"), m_make);
    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_deleteRate});
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choices);
    layout->addWidget(m_fg3, 1);
    layout->addLayout(buttons);
    return page;
}

QWidget* Assessmentlabour::buildMasterTab()
{
    auto* page = new QWidget(this);
    m_partlabour = MasterWidgets::makeFieldBox(page, QStringLiteral("partlabour"), QStringLiteral("AssSpairpartLabour"),
                                               QStringLiteral("PartLabour"));
    m_description = MasterWidgets::makeBox(page, QStringLiteral("Description"), 32767);
    m_partlabourid = MasterWidgets::makeBox(page, QStringLiteral("partlabourid"), 10);
    m_partlabourid->hide(); // the key of the item being edited
    m_type = new QComboBox(page);
    m_type->setObjectName(QStringLiteral("fg"));
    m_type->addItems(PartLabourStore::TypeList.split(QLatin1Char('|')));
    // No type is preselected. saveItem refuses an index below 0, so the user has to choose one for
    // each new item.
    m_type->setCurrentIndex(-1);
    m_type->setMaximumWidth(90);
    m_new = MasterWidgets::makeButton(page, QStringLiteral("New"), QStringLiteral("btnnew"));
    m_save = MasterWidgets::makeButton(page, QStringLiteral("Save"), QStringLiteral("btnsave"));
    m_delete = MasterWidgets::makeButton(page, QStringLiteral("Delete"), QStringLiteral("btndelete"));
    m_fgsearch = new VeskGrid(page);
    m_fgsearch->setObjectName(QStringLiteral("fgsearch"));
    MasterGrid::setUp(*m_fgsearch);
    m_typeAhead = new ListTypeAhead(m_fgsearch, LabourTypeAheadMs);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Part Labour Name"), m_partlabour);
    form->addRow(QStringLiteral("Description"), m_description);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_type);
    typeRow->addStretch();
    form->addRow(QStringLiteral("Type"), typeRow);
    QHBoxLayout* buttons = MasterWidgets::buttonRow({m_new, m_save, m_delete});
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("Search and Open Record"), page));
    layout->addWidget(m_fgsearch, 1);
    return page;
}

// Goes by the text and not by the current index, since the text in an editable box need not be
// that of the entry last picked. MatchFixedString compares the whole text: "bumper" finds
// "Bumper", while the half-typed "bump" finds nothing and gives 0.
qint64 Assessmentlabour::chosenEntry(const QComboBox& combo)
{
    const int index = combo.findText(combo.currentText(), Qt::MatchFixedString);
    // An empty text counts as no choice even if the list should hold an empty entry.
    return index < 0 || combo.currentText().isEmpty() ? 0 : combo.itemData(index).toLongLong();
}

void Assessmentlabour::fillDropDowns()
{
    Recordset rs;
    PartLabourStore::openItemNames(rs);
    MasterWidgets::fillKeyedCombo(*m_part, rs, QStringLiteral("PartLabour"), QStringLiteral("PartLabourID"));
    PartLabourStore::openMakes(rs);
    MasterWidgets::fillKeyedCombo(*m_make, rs, QStringLiteral("Make"), QStringLiteral("Makeno"));
    // Rate edits test these keys and not the boxes. Left standing, they would let a rate be stored
    // under the pair chosen before the refill.
    m_partKey = 0;
    m_makeKey = 0;
}

void Assessmentlabour::loadItems()
{
    Recordset rs;
    PartLabourStore::openItems(rs);
    MasterGrid::bind(*m_fgsearch, rs);
    m_fgsearch->setFixedCols(0);
    m_fgsearch->setColHidden(0, true);
    // Hidden but needed: keyAt and findKeyRow read the item's key here, so the column order of the
    // openItems query and the column constants have to agree.
    m_fgsearch->setColHidden(LabourKeyCol, true);
    m_fgsearch->setTextMatrix(0, LabourNameCol, QStringLiteral("Part Labour Name"));
    m_fgsearch->setTextMatrix(0, DescriptionCol, QStringLiteral("Description"));
    m_fgsearch->setColWidth(LabourNameCol, 3600);
    m_fgsearch->setColWidth(DescriptionCol, 3600);
    m_fgsearch->setColWidth(TypeListCol, 600);
    if (m_fgsearch->rows() == m_fgsearch->fixedRows())
        m_fgsearch->setRows(m_fgsearch->fixedRows() + 1); // an empty list keeps one empty row
}

// Emptying the key box is what turns the next save into an added item. The rates on the other tab
// are left as they are.
void Assessmentlabour::newItem()
{
    m_partlabour->clear();
    m_partlabourid->clear();
    m_description->clear();
    m_type->setCurrentIndex(-1);
    m_partlabour->setFocus();
    showDeleteState();
}

// The key box alone tells a stored item from a new one, so this has to run after every change to
// it.
void Assessmentlabour::showDeleteState()
{
    MasterWidgets::showSavedRow(m_delete, leadingNumber(m_partlabourid->text()) != 0);
}

// Fills the boxes from the list's cells without reading the database, so they show the item as it
// was when the list was last loaded. The placeholder row of an empty list has no key and opens
// nothing.
void Assessmentlabour::itemOpened(int row)
{
    const qint64 key = MasterGrid::keyAt(*m_fgsearch, row, LabourKeyCol);
    if (key == 0)
        return;
    m_partlabour->setText(m_fgsearch->textMatrix(row, LabourNameCol));
    m_partlabourid->setText(QString::number(key));
    m_description->setText(m_fgsearch->textMatrix(row, DescriptionCol));
    // A type that is not in the list gives index -1. The box then shows no choice, and a save asks
    // for one.
    m_type->setCurrentIndex(m_type->findText(m_fgsearch->textMatrix(row, TypeListCol)));
    showDeleteState();
}

// Checks name and type first, then looks for another item of the same name, then writes. The list
// and the drop-downs are rebuilt only after the write has succeeded, so a refused or failed save
// leaves the typed text in the boxes.
void Assessmentlabour::saveItem()
{
    const QString name = m_partlabour->text();
    if (RowChecks::isBlank(name)) {
        messageBox(PartLabourStore::NoItemName, {}, MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_partlabour->setFocus();
        return;
    }
    if (m_type->currentIndex() < 0) {
        messageBox(PartLabourStore::NoItemType, {}, MsgIcon::Critical, MsgButtons::OkOnly, this);
        m_type->setFocus();
        return;
    }
    qint64 key = keyOfText(m_partlabourid->text());
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        // Another item of the name, letter case ignored, refuses the save; an item is no
        // duplicate of itself, so a change of letter case alone goes through.
        const bool renamed = key != 0 && name != m_fgsearch->textMatrix(MasterGrid::findKeyRow(*m_fgsearch, LabourKeyCol, key),
                                                                          LabourNameCol);
        // Take item 7, listed as "Door". Saved again as "Door", it skips the lookup; as "DOOR", it
        // is looked up with key 7 left out and passes; as "Bumper", a name item 9 has, it gets 9
        // back and is refused.
        if (key == 0 || renamed) {
            if (const qint64 other = PartLabourStore::otherItemNamed(name, key)) {
                const int row = MasterGrid::findKeyRow(*m_fgsearch, LabourKeyCol, other);
                if (row >= 0) {
                    // The item that already has the name is made current before the message
                    // appears, so the user can see which one is meant.
                    m_fgsearch->setCurrentCell(row, LabourNameCol);
                    m_fgsearch->setTopRow(row);
                }
                messageBox(key == 0 ? QStringLiteral("This Part Name already exist Please enter different part name")
                                    : QStringLiteral("Can not update this record this part name already exist"),
                           QStringLiteral("VESK"), MsgIcon::Critical, MsgButtons::OkOnly, this);
                // False marks the guarded step as not done, which skips everything after it.
                return false;
            }
        }
        key = PartLabourStore::saveItem(key, name, m_description->text(), m_type->currentText());
        return true;
    });
    if (!done)
        return;
    // With the new key in its box, a second Save rewrites this item instead of adding it again.
    m_partlabourid->setText(QString::number(key));
    for (QLineEdit* box : {m_partlabour, m_description})
        box->setModified(false); // stored: Esc may close the window
    showDeleteState();
    loadItems();
    // Looked up by key after the reload, because a new or renamed item may stand in another row
    // than before.
    const int row = MasterGrid::findKeyRow(*m_fgsearch, LabourKeyCol, key);
    if (row >= 0) {
        m_fgsearch->setCurrentCell(row, LabourNameCol);
        m_fgsearch->setTopRow(row);
    }
    // The name may be new or changed, so the drop-downs are read again. That drops the chosen
    // pair, and the rates shown for it have to go as well.
    fillDropDowns();
    emptyRates();
}

void Assessmentlabour::deleteItem()
{
    m_fgsearch->setTopRow(m_fgsearch->rows() - 1);
    Delete_Item(keyOfText(m_partlabourid->text()), m_partlabour->text());
}

void Assessmentlabour::deleteListedItem()
{
    const int row = m_fgsearch->row();
    Delete_Item(MasterGrid::keyAt(*m_fgsearch, row, LabourKeyCol), m_fgsearch->textMatrix(row, LabourNameCol));
}

// Both ways of deleting an item end here. Key 0 stands for an unsaved item or the placeholder row,
// and neither has anything to delete.
void Assessmentlabour::Delete_Item(qint64 key, const QString& name)
{
    if (key == 0)
        return;
    // The question names the item it deletes.
    if (messageBox(QStringLiteral("Are you sure want to Delete this Record?") + QLatin1Char('\n') + name,
                   QStringLiteral("Delete"), MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second)
        != MsgResult::Yes)
        return;
    const bool done =
        runGuarded(QStringLiteral("Delete Record Error"), this, [&] { PartLabourStore::deleteItem(key); });
    if (!done)
        return;
    loadItems();
    // The boxes may still hold the deleted item; emptying them keeps its key from reaching a later
    // save.
    newItem();
}

// Keeps the heading row and adds one blank row, so the grid has a line to type into.
void Assessmentlabour::emptyRates()
{
    m_fg3->setRows(1);
    appendRateRow();
}

void Assessmentlabour::appendRateRow()
{
    // The row count before growing is the index of the new row and, as the heading is row 0, its
    // serial number too: with heading and two rates the count is 3, and the new row 3 shows "3".
    const int row = m_fg3->rows();
    m_fg3->setRows(row + 1);
    m_fg3->setTextMatrix(row, SrnoCol, QString::number(row));
}

void Assessmentlabour::buildModelList()
{
    Recordset rs;
    PartLabourStore::openMakeModels(rs, m_makeKey);
    QStringList entries;
    if (rs.recordCount() > 0) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            entries << QLatin1Char('#') + rs.text(QStringLiteral("Modlno")) + QLatin1Char(';')
                           + rs.text(QStringLiteral("Model"));
    }
    // Each entry pairs a model number with its name: models 12 "Sedan" and 15 "Coupe" give
    // "|#12;Sedan|#15;Coupe". The cell's own text is the number, which rateEdited reads back as
    // the key to store. A make without models leaves just "|".
    m_fg3->setColComboList(ModelCol, QLatin1Char('|') + entries.join(QLatin1Char('|')));
}

// Runs on every letter typed into either box, so the database is read only when a key has really
// changed and both are known.
void Assessmentlabour::choiceChanged(QComboBox* changed)
{
    const qint64 part = chosenEntry(*m_part);
    const qint64 make = chosenEntry(*m_make);
    if (part == m_partKey && make == m_makeKey)
        return; // the same choices, typed again
    // Kept before any return below, so that a half-typed name sets its key to 0 and blocks rate
    // edits at once.
    m_partKey = part;
    m_makeKey = make;
    // The changed box no longer names an entry, so the rates of the former pair must not stay on
    // view.
    if (chosenEntry(*changed) == 0) {
        emptyRates();
        return;
    }
    if (part == 0 || make == 0)
        return;
    buildModelList();
    Recordset rs;
    PartLabourStore::openRates(rs, part, make);
    // Drawing is held back until all rows are in, so the grid is not painted once per rate.
    m_fg3->setRedraw(false);
    m_fg3->setRows(1);
    if (rs.recordCount() > 0) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            appendRateRow();
            const int row = m_fg3->rows() - 1;
            m_fg3->setTextMatrix(row, ModelCol, rs.text(QStringLiteral("modlno")));
            m_fg3->setTextMatrix(row, EstimateCol, rs.text(QStringLiteral("estimaters")));
            m_fg3->setTextMatrix(row, AssessedCol, rs.text(QStringLiteral("assessedrs")));
            m_fg3->setTextMatrix(row, TypeCol, rs.text(QStringLiteral("Type")));
            m_fg3->setTextMatrix(row, RateidCol, rs.text(QStringLiteral("rateid")));
        }
    }
    // One blank row always follows the stored ones, to take a new rate.
    appendRateRow();
    m_fg3->setRedraw(true);
}

void Assessmentlabour::enterRates()
{
    if (m_partKey == 0 || m_makeKey == 0) {
        refuseWithoutChoices();
        return;
    }
    int row = m_fg3->fixedRows();
    // Stops at the first row without a key, or at the last row. With rates in rows 1 and 2 and a
    // blank row 3, it ends at 3.
    while (row < m_fg3->rows() - 1 && !m_fg3->textMatrix(row, RateidCol).isEmpty())
        ++row;
    m_fg3->setCurrentCell(row, ModelCol);
    m_fg3->setFocus(Qt::TabFocusReason);
}

void Assessmentlabour::refuseWithoutChoices()
{
    messageBox(BothChoices, {}, MsgIcon::None, MsgButtons::OkOnly, this);
    (m_partKey == 0 ? m_part : m_make)->setFocus();
}

void Assessmentlabour::rateEditStarting(int row, int)
{
    if (m_partKey == 0 || m_makeKey == 0) {
        refuseWithoutChoices();
        return;
    }
    // Read again at the start of each edit, so models added since the pair was chosen are offered
    // too.
    buildModelList();
    // A new row has no type yet and the user cannot type one, so it is filled in from the item. It
    // is for show: saveRate is not given it.
    m_fg3->setTextMatrix(row, TypeCol, PartLabourStore::itemType(m_partKey));
}

// Stores the whole row after an edit of the model or of either amount. Picking model 12 in a blank
// row adds a rate, say 40, with no amounts yet; typing 500 as the estimate then rewrites rate 40.
void Assessmentlabour::rateEdited(int row, int col)
{
    if (col >= ModelCol && col <= AssessedCol) {
        if (m_partKey == 0 || m_makeKey == 0) {
            refuseWithoutChoices();
            return;
        }
        const qint64 modlno = keyOfText(m_fg3->textMatrix(row, ModelCol));
        // An amount typed before the model is not stored yet. It stays in its cell and goes along
        // when a model is picked, as each save reads all cells of the row.
        if (modlno == 0) {
            messageBox(PartLabourStore::NoModel, {}, MsgIcon::None, MsgButtons::OkOnly, this);
            return;
        }
        const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
            const qint64 rateid = PartLabourStore::saveRate(keyOfText(m_fg3->textMatrix(row, RateidCol)),
                                                         m_partKey, modlno,
                                                         leadingNumber(m_fg3->textMatrix(row, EstimateCol)),
                                                         leadingNumber(m_fg3->textMatrix(row, AssessedCol)));
            // Without the key in the row, the next cell edited would add a second rate instead of
            // rewriting this one.
            m_fg3->setTextMatrix(row, RateidCol, QString::number(rateid));
        });
        // After a failed save the cursor stays, so the cell can be corrected.
        if (!done)
            return;
    }
    moveOn(row, col);
}

// Goes on only if the edit ended with Enter; after a click elsewhere the cursor stays where the
// user put it. Enter in Model leads to Estimate, then to Assessed, then to Model of the next row,
// which is added if there is none.
void Assessmentlabour::moveOn(int row, int col)
{
    if (m_lastEditKey != KeyCode::Return)
        return;
    m_lastEditKey = 0; // an Enter moves on once
    if (col < AssessedCol) {
        m_fg3->setCurrentCell(row, col + 1);
        return;
    }
    if (row == m_fg3->rows() - 1)
        appendRateRow();
    m_fg3->setCurrentCell(row + 1, ModelCol);
}

void Assessmentlabour::deleteRate()
{
    const int row = m_fg3->row();
    const qint64 rateid = MasterGrid::keyAt(*m_fg3, row, RateidCol);
    // The blank row has no key, so it is neither asked about nor deleted.
    if (rateid == 0 || !askDelete(this))
        return;
    const bool done =
        runGuarded(QStringLiteral("Delete Record Error"), this, [&] { PartLabourStore::deleteRate(rateid); });
    if (!done)
        return;
    // The only rate row is emptied instead of removed, so a line to type into remains. Its serial
    // number stays, but the key is cleared with the rest, or the next edit would aim at the
    // deleted rate.
    if (m_fg3->rows() - m_fg3->fixedRows() == 1)
        m_fg3->clearRange(row, ModelCol, row, RateidCol);
    else
        m_fg3->removeItem(row);
}

} // namespace vesk
