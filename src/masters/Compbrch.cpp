/*
 * Runs a two-tab dialog for insurers and their offices, with one row of buttons whose effect
 * depends on the tab in front. The company chosen in CompanyMaster1 decides which offices are
 * listed, searched and saved under. Picking a row loads a record and ends new mode for that tab,
 * and each tab has its own flag and key, so one can edit while the other adds. A saved office
 * hands back its key in LookupValue and a line in LookupText; a saved company hands back its name
 * in LookupText.
 */
#include "masters/Compbrch.h"

#include "common/AppState.h"
#include "common/FieldSize.h"
#include "common/GuardedStep.h"
#include "common/RowChecks.h"
#include "common/InfoMessage.h"
#include "masters/MasterGrid.h"
#include "masters/MasterLookup.h"
#include "masters/MasterWidgets.h"
#include "platform/core/VeskError.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int CompanyKeyCol = 2; // fg1: name, key
// Query columns start at grid column 1, so the key, first in the office queries, is column 1 here
// and second, as column 2, in the company list.
constexpr int OfficeKeyCol = 1;  // fg2: key, code, kind, address, city, state
const QString Office = QStringLiteral("Companysub");

QLineEdit* officeBox(QWidget* page, const QString& name, const QString& field)
{
    return MasterWidgets::makeFieldBox(page, name, Office, field);
}

} // namespace

Compbrch::Compbrch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Compbrch"));
    setWindowTitle(QStringLiteral("Company Address Master"));
    setModal(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    // Both pages are built before the connections below, which need the grids and boxes they
    // create. The order of the addTab calls fixes the tab indexes.
    m_tabs->addTab(buildCompanyTab(), QStringLiteral("Company Master"));
    m_tabs->addTab(buildOfficeTab(), QStringLiteral("DIV / Branch Address"));

    QHBoxLayout* buttonRow = MasterWidgets::makeButtonArray(
        this, {QStringLiteral("&Save"), QStringLiteral("New"), QStringLiteral("Delete"), QStringLiteral("Exit")},
        QStringLiteral("Command1"), m_buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttonRow);
    resize(720, 520);

    OpenEdit::onSave(*m_buttons[SaveButton], *this, [this] { save(); });
    connect(m_buttons[NewButton], &QPushButton::clicked, this, &Compbrch::newRecord);
    connect(m_buttons[DeleteButton], &QPushButton::clicked, this, &Compbrch::Delete_Office);
    connect(m_buttons[ExitButton], &QPushButton::clicked, this, &QDialog::reject);
    // Delete depends on the tab in front, so it is worked out again at each switch.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int tab) {
                setProperty("HelpContextID", tab == CompanyTab ? 133 : 13);
                showDeleteState();
            });
    MasterGrid::pickRows(*m_fg1, this, [this](int row) { companyPicked(row); });
    MasterGrid::pickRows(*m_fg2, this, [this](int row) { officePicked(row); });
    connect(m_companyMaster1, &QComboBox::currentIndexChanged, this, [this] { Load_Offices(); });
    // Every change of the word runs the search again; there is no separate search button.
    connect(m_serchBy, &QLineEdit::textChanged, this, [this] { Search_Offices(); });
    // A new search field starts with an empty word. Clearing a filled box fires textChanged and so
    // searches again; an empty box stays silent and the list stays as it is.
    connect(m_combo1, &QComboBox::currentIndexChanged, this, [this] { m_serchBy->clear(); });

    // Opening: nothing is handed back until a save.
    m_combo1->setCurrentIndex(0);
    clearLookupHandBack();
    m_isNewOffice = true;
    fillCompanyList();
    // With no company stored there is no first item to read a key from, and the office list stays
    // unfilled.
    if (m_companyMaster1->count() > 0)
        chooseCompany(m_companyMaster1->itemData(0).toInt());
    Load_CompanyGrid();
    const qint64 lookupCompany = lookupKeyNumber();
    // A caller that set LookupKey to a company wants its offices: that company replaces the first
    // one, and the company tab is locked. The office tab is brought to the front first, so the tab
    // being disabled is not the current one.
    if (lookupCompany > 0) {
        chooseCompany(lookupCompany);
        m_tabs->setCurrentIndex(OfficeTab);
        m_tabs->setTabEnabled(CompanyTab, false);
    }
    // The request is used up here, so the next window opened does not start on the same company by
    // accident.
    LookupKey = QStringLiteral("0");
    m_isNewCompany = true;
    Set_CompanyCaption();
    showDeleteState();
}

// Takes this window off as event filter while both boxes still exist. They are its child widgets,
// which the base class deletes after this body has run.
Compbrch::~Compbrch()
{
    m_branchCode->removeEventFilter(this);
    m_companyMaster1->removeEventFilter(this);
}

QWidget* Compbrch::buildCompanyTab()
{
    auto* page = new QWidget(this);
    m_companyName = MasterWidgets::makeFieldBox(page, QStringLiteral("CompanyName"), QStringLiteral("Companymaster"),
                                                 QStringLiteral("CompanyName"));
    m_fg1 = new VeskGrid(page);
    m_fg1->setObjectName(QStringLiteral("fg1"));
    MasterGrid::setUp(*m_fg1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Company Name"), m_companyName);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(m_fg1, 1);
    return page;
}

QWidget* Compbrch::buildOfficeTab()
{
    auto* page = new QWidget(this);
    m_companyMaster1 = new QComboBox(page);
    m_companyMaster1->setObjectName(QStringLiteral("CompanyMaster1"));
    // Its width does not follow the insurers' names, so that no box of the form moves with them.
    m_companyMaster1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_companyMaster1->setMinimumContentsLength(20);
    // Needed for Ctrl+Tab, which eventFilter passes on to the tabs.
    m_companyMaster1->installEventFilter(this);
    m_branchCode = officeBox(page, QStringLiteral("BranchCode"), QStringLiteral("BranchCode"));
    // Lets eventFilter check the code for a duplicate when the box is left.
    m_branchCode->installEventFilter(this);
    m_brdiv = new QComboBox(page);
    m_brdiv->setObjectName(QStringLiteral("BRDIV"));
    m_brdiv->setEditable(true);
    // A kind outside the three items can be typed and is saved as text, but does not join the
    // list.
    m_brdiv->setInsertPolicy(QComboBox::NoInsert);
    m_brdiv->addItems({QStringLiteral("Branch Office"), QStringLiteral("Divisional Office"),
                       QStringLiteral("Regional Office")});
    // Starts without a kind, so that a save asks for one and does not quietly store the first
    // item.
    m_brdiv->setCurrentIndex(-1);
    limitToField(*m_brdiv->lineEdit(), Office, QStringLiteral("BRDIV"));
    m_address1 = officeBox(page, QStringLiteral("BranchAddress1"), QStringLiteral("BranchAddress1"));
    m_address2 = officeBox(page, QStringLiteral("BranchAddress2"), QStringLiteral("BranchAddress2"));
    m_city = officeBox(page, QStringLiteral("City"), QStringLiteral("City"));
    m_state = officeBox(page, QStringLiteral("State"), QStringLiteral("state"));
    m_combo1 = new QComboBox(page);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    // companySearchColumn compares these texts letter for letter. An item renamed here alone would
    // match no field, and the search would list all offices of the company.
    m_combo1->addItems({QStringLiteral("Branchcode"), QStringLiteral("Address"), QStringLiteral("City")});
    m_serchBy = officeBox(page, QStringLiteral("SerchBy"), QStringLiteral("BranchAddress1")); // the longest searched field
    m_fg2 = new VeskGrid(page);
    m_fg2->setObjectName(QStringLiteral("fg2"));
    MasterGrid::setUp(*m_fg2);

    // Tab follows the boxes as they stand on screen: down the left column, then the right.
    const QList<QWidget*> order{m_companyMaster1, m_branchCode, m_brdiv,   m_city,    m_state,
                                m_address1,       m_address2,   m_combo1, m_serchBy, m_fg2};
    // Each call links one widget to the one before it, so the ten widgets take nine calls and must
    // run from first to last.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Company Name"), m_companyMaster1);
    left->addRow(QStringLiteral("Branch/D.O/R.O Code"), m_branchCode);
    left->addRow(QStringLiteral("Branch Division"), m_brdiv);
    left->addRow(QStringLiteral("City"), m_city);
    left->addRow(QStringLiteral("State"), m_state);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Address 1"), m_address1);
    right->addRow(QStringLiteral("Address 2"), m_address2);
    right->addRow(QStringLiteral("Search record By"), m_combo1);
    right->addRow(QStringLiteral("Search Word"), m_serchBy);
    auto* boxes = new QHBoxLayout;
    boxes->addLayout(left, 1);
    boxes->addSpacing(12);
    boxes->addLayout(right, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(boxes);
    layout->addWidget(m_fg2, 1);
    return page;
}

// Gives 0 when no company is chosen, which Save_Office tests for and which makes the office
// queries find no company's rows.
qint64 Compbrch::chosenCompany() const
{
    return MasterWidgets::chosenKey(*m_companyMaster1);
}

void Compbrch::fillCompanyList()
{
    Recordset rs;
    CompanyStore::openCompanies(rs);
    MasterWidgets::fillKeyedCombo(*m_companyMaster1, rs, QStringLiteral("CompanyName"), QStringLiteral("Companycode"));
    // The open list shows the names whole.
    QAbstractItemView* list = m_companyMaster1->view();
    // The scroll bar takes its room from the names: a widest name of 310 pixels and a bar of 16
    // need 326.
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width());
}

void Compbrch::chooseCompany(qint64 companycode)
{
    MasterWidgets::chooseKey(*m_companyMaster1, companycode);
    // Called directly because choosing the company that is already current fires no
    // currentIndexChanged, and the list would keep its old rows.
    Load_Offices();
}

// Shows every office of the chosen company, whatever stands in the search box, and so takes the
// place of a search result.
void Compbrch::Load_Offices()
{
    CompanyStore::openOffices(m_rsOfficeList, chosenCompany());
    bindOffices(m_rsOfficeList);
}

// Serves the full list and the search result alike, and relies on both queries giving the same
// column order. Binding comes first, since the hiding and the widths apply to the columns it
// brings.
void Compbrch::bindOffices(Recordset& rs)
{
    MasterGrid::bind(*m_fg2, rs);
    m_fg2->setColHidden(OfficeKeyCol, true);
    // With the key in column 1, the first width goes to column 2 (code) and the fifth to column 6
    // (state).
    const int widths[] = {1300, 1700, 3200, 1500, 1300}; // code, kind, address, city, state
    for (int i = 0; i < 5; ++i)
        m_fg2->setColWidth(OfficeKeyCol + 1 + i, widths[i]);
}

void Compbrch::Load_CompanyGrid()
{
    CompanyStore::openCompanies(m_rsCompanyGrid);
    MasterGrid::bind(*m_fg1, m_rsCompanyGrid);
    m_fg1->setColWidth(1, 6000);
    m_fg1->setColHidden(CompanyKeyCol, true);
    // An empty table leaves just the fixed rows, and there is no cell to move to.
    if (m_fg1->rows() > m_fg1->fixedRows())
        m_fg1->setCurrentCell(m_fg1->rows() - 1, 1);
}

// Loads the company for renaming. The choice in CompanyMaster1 on the other tab does not follow,
// so the offices listed there stay the same.
void Compbrch::companyPicked(int row)
{
    if (row < m_fg1->fixedRows() || row >= m_fg1->rows())
        return;
    m_companyKey = MasterGrid::keyAt(*m_fg1, row, CompanyKeyCol);
    m_companyName->setText(m_fg1->textMatrix(row, 1));
    m_isNewCompany = false;
    Set_CompanyCaption();
}

void Compbrch::officePicked(int row)
{
    // New mode is assumed until a stored office has been read. A pick on the heading, or on an
    // office deleted meanwhile, therefore leaves the boxes alone and cannot make a save rewrite a
    // row that was not loaded.
    m_isNewOffice = true;
    if (row >= m_fg2->fixedRows() && row < m_fg2->rows()) {
        m_selBranchautocode = MasterGrid::keyAt(*m_fg2, row, OfficeKeyCol);
        // Read from the table and not from the grid, whose queries leave out BranchAddress2.
        if (const std::optional<OfficeFields> office = CompanyStore::readOffice(m_selBranchautocode)) {
            m_officeKey = m_selBranchautocode;
            m_isNewOffice = false;
            m_state->setText(office->state);
            m_city->setText(office->city);
            m_address1->setText(office->address1);
            // Set as text, because the stored kind need not be one of the three items.
            m_brdiv->setEditText(office->brdiv);
            m_branchCode->setText(office->branchCode);
            m_address2->setText(office->address2);
        }
    }
    showDeleteState();
    Set_CompanyCaption();
}

bool Compbrch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_companyMaster1 && event->type() == QEvent::KeyPress) {
        // A list that is not typed into searches its items for the Tab of Ctrl+Tab: the key is
        // the tabs' switch.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Shift+Tab arrives as Backtab, so both keys are tested. Returning true keeps the
        // combo box from handling the key as well.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && (key->modifiers() & Qt::ControlModifier)) {
            QCoreApplication::sendEvent(m_tabs, event);
            return true;
        }
    }
    if (watched == m_branchCode) {
        if (event->type() == QEvent::FocusIn) {
            m_branchCode->end(false);
            Set_CompanyCaption();
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another control of this window, not for another window.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Both reasons bring the user back to the box, as after its context menu; a check at
            // that point would put up a message in the middle of the typing.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                checkBranchCode();
        }
    }
    // The focus events go on to the box as usual; they are watched here, not taken.
    return QDialog::eventFilter(watched, event);
}

void Compbrch::checkBranchCode()
{
    // The answer is not needed when the box is left; Save_Office uses it to stop.
    refuseDuplicateCode();
}

// Returns true when the code was refused, after telling the user and emptying the box.
bool Compbrch::refuseDuplicateCode()
{
    const QString code = m_branchCode->text();
    // The database is asked last, once the code has text and the office is new; an office being
    // edited would find its own row. With "B12" stored for the company, a new "b12" is refused.
    if (RowChecks::isBlank(code) || !m_isNewOffice || !CompanyStore::officeCodeExists(chosenCompany(), code))
        return false;
    messageBox(QStringLiteral("Branch Code already exist"), QStringLiteral(" Duplication error"),
               MsgIcon::Information, MsgButtons::OkOnly, this);
    m_branchCode->clear();
    m_branchCode->setFocus();
    return true;
}

void Compbrch::save()
{
    if (m_tabs->currentIndex() == OfficeTab) {
        if (RowChecks::isBlank(m_branchCode->text())) {
            ShowInfoMsg(CompanyStore::NoBranchCode, QStringLiteral("Enter BranchCode !"));
            m_branchCode->setFocus();
            return;
        }
        if (RowChecks::isBlank(m_brdiv->currentText())) {
            ShowInfoMsg(CompanyStore::NoBranchDivision, QStringLiteral("Enter Branch Division !"));
            m_brdiv->setFocus();
            return;
        }
        // Taken before Save_Office, which reloads the list and moves its current cell, so the line
        // handed back is made from the texts as they stood at the save.
        const OfficeFields office = officeBoxes();
        if (Save_Office())
            LookupText = CompanyStore::officeLine(office);
    } else {
        const bool saved = Save_Company();
        // The grid is read again whether or not the save went through; the name box is not touched
        // by it.
        Load_CompanyGrid();
        if (saved)
            LookupText = m_companyName->text();
    }
    Set_CompanyCaption();
}

bool Compbrch::Save_Company()
{
    const QString name = m_companyName->text();
    if (RowChecks::isBlank(name)) {
        messageBox(CompanyStore::NoCompanyName, QStringLiteral(" Save Cancel "),
                   MsgIcon::Information, MsgButtons::OkOnly, this);
        m_companyName->setFocus();
        return false;
    }
    qint64 code = 0;
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        // Code 0 asks for a new company, otherwise m_companyKey is renamed; either way the code
        // comes back, so the steps below serve both cases.
        code = CompanyStore::saveCompany(m_isNewCompany ? 0 : m_companyKey, name);
    });
    if (!done)
        return false;
    // The combo box must be filled before the choice, since a company just added is not in it yet.
    // Choosing it also loads its offices, so the user can go on to the office tab.
    fillCompanyList();
    chooseCompany(code);
    // Keeping the code and leaving new mode makes a second Save rename this company and not add
    // another.
    m_companyKey = code;
    m_isNewCompany = false;
    return true;
}

OfficeFields Compbrch::officeBoxes() const
{
    return OfficeFields{m_branchCode->text(), m_brdiv->currentText(), m_address1->text(),
                        m_address2->text(),   m_city->text(),         m_state->text()};
}

bool Compbrch::Save_Office()
{
    const qint64 company = chosenCompany();
    // Tested ahead of the duplicate check, which needs a company to look in.
    if (company == 0) {
        messageBox(CompanyStore::NoCompany, QStringLiteral("Save cancel"), MsgIcon::Critical,
                   MsgButtons::OkOnly, this);
        m_companyMaster1->setFocus();
        return false;
    }
    // The code box may not have been left since it was typed.
    if (refuseDuplicateCode())
        return false;
    qint64 key = 0;
    const bool done = runGuarded(QStringLiteral("Error Save "), this, [&] {
        // The key passed is 0 in new mode, whatever m_officeKey still holds from an earlier pick.
        // On a rewrite the office is stored under the company chosen now.
        key = CompanyStore::saveOffice(m_isNewOffice ? 0 : m_officeKey, company, officeBoxes());
    });
    if (!done)
        return false;
    LookupValue = QString::number(key);
    const bool added = m_isNewOffice;
    Load_Offices();
    // The list is in rowid order: a rewritten office can stand anywhere and is found by its key,
    // while an added one is taken to be the last row. The current cell goes to the code column, as
    // the key column is hidden.
    if (!added) {
        const int row = MasterGrid::findKeyRow(*m_fg2, OfficeKeyCol, key);
        if (row >= 0)
            m_fg2->setCurrentCell(row, OfficeKeyCol + 1);
    } else if (m_fg2->rows() > m_fg2->fixedRows()) {
        m_fg2->setCurrentCell(m_fg2->rows() - 1, OfficeKeyCol + 1);
    }
    m_officeKey = key;
    m_selBranchautocode = key; // Delete acts on the office shown
    m_isNewOffice = false;
    showDeleteState();
    return true;
}

void Compbrch::Delete_Office()
{
    const bool done = runGuarded(QStringLiteral("Delete Record Error"), this, [&] {
        // Asked before the question to the user, so nobody confirms a delete that is then refused.
        // Reports in PolicyMaster hold the office's key and would point to a missing row.
        if (CompanyStore::officeUseCount(m_selBranchautocode) > 0) {
            messageBox(QStringLiteral("This Company address use in report"), QStringLiteral("Delete cancel"),
                       MsgIcon::Information, MsgButtons::OkOnly, this);
            return false;
        }
        // The second button, No, is the preset answer.
        if (messageBox(QStringLiteral("Are you sure do you want to delete this record ?"),
                       QStringLiteral("Delete Message"), MsgIcon::Question, MsgButtons::YesNo, this, MsgDefault::Second)
            == MsgResult::Yes) {
            CompanyStore::deleteOffice(m_selBranchautocode);
            // Stands inside the guarded step, so a failure to read the list back is handled like a
            // failure to delete.
            Load_Offices();
            for (QLineEdit* box : {m_state, m_city, m_address1, m_branchCode})
                box->clear();
            m_brdiv->setEditText(QString());
            // Both keys pointed at the row just removed; with 0 neither Delete nor a save can
            // address it again.
            m_selBranchautocode = 0;
            m_officeKey = 0;
            setWindowTitle(QStringLiteral(" Company Address Master New Record "));
        }
        return true;
    });
    if (!done)
        return;
    m_isNewOffice = true;
    showDeleteState();
}

void Compbrch::newRecord()
{
    if (m_tabs->currentIndex() == OfficeTab) {
        // The flag alone switches to adding: the old m_officeKey may stay, since Save_Office
        // passes 0 in new mode.
        m_isNewOffice = true;
        for (QLineEdit* box : {m_state, m_city, m_address1, m_address2, m_branchCode})
            box->clear();
        // The index change runs Load_Offices through its connection. A company must then be chosen
        // again before Save_Office accepts the office.
        m_companyMaster1->setCurrentIndex(-1); // no company chosen: the list empties
        m_companyMaster1->setFocus(Qt::TabFocusReason);
    } else {
        m_isNewCompany = true;
        m_companyName->clear();
        m_companyName->setFocus(Qt::TabFocusReason);
    }
    showDeleteState();
    Set_CompanyCaption();
}

// Searches within the chosen company and uses a recordset of its own, apart from the one behind
// the full list. Picks work the same in either result, because bindOffices keeps the key in the
// same column.
void Compbrch::Search_Offices()
{
    CompanyStore::openOfficeSearch(m_rsOfficeSearch, chosenCompany(), m_combo1->currentText(), m_serchBy->text());
    bindOffices(m_rsOfficeSearch);
}

void Compbrch::showDeleteState()
{
    // Delete removes offices only.
    MasterWidgets::showSavedRow(m_buttons[DeleteButton], m_tabs->currentIndex() == OfficeTab && !m_isNewOffice);
}

// New Record is shown only while both tabs are in new mode: one picked company is enough for Edit
// Record, even with the office boxes still empty.
void Compbrch::Set_CompanyCaption()
{
    setWindowTitle(m_isNewCompany && m_isNewOffice ? QStringLiteral("Company_Address Master (New Record)")
                                                   : QStringLiteral("Company_Address Master (Edit Record)"));
}

} // namespace vesk
