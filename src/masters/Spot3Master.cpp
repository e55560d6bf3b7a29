/*
 * Maintains spot headings on one tab and the sentences under each heading on another, with a
 * single row of buttons serving both. The current tab decides which record Save, New and Delete
 * act on, and each tab has its own current key, with 0 standing for a new record. The heading
 * combo links the two: changing it loads that heading's sentences and drops the sentence being
 * edited. Saving or deleting a heading refills the combo, so it resets the sentence tab too.
 * Handlers that touch both the combo and the sentence fields therefore depend on their order.
 */
#include "masters/Spot3Master.h"

#include "common/ErrorReport.h"
#include "common/GuardedStep.h"
#include "common/RowChecks.h"
#include "masters/MasterGrid.h"
#include "masters/MasterWidgets.h"
#include "masters/SpotHeadingStore.h"
#include "platform/core/VeskError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "platform/ui/TabMovesOn.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {
// Positions in the two grids; they must follow the column order of the recordsets from
// openHeadings and openSentences.
constexpr int HeadingTextCol = 1; // Vs1: heading, number
constexpr int HeadingKeyCol = 2;
constexpr int SentenceTextCol = 1; // Vs2: sentence, heading, key
constexpr int SentenceHeadingCol = 2;
constexpr int SentenceKeyCol = 3;
const QString WrongSave = QStringLiteral("Wrong Save ");
} // namespace

Spot3Master::Spot3Master(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Spot3Master"));
    setModal(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    // The current tab index is compared with SentenceTab throughout, so these two calls must stay
    // in this order.
    m_tabs->addTab(buildHeadingTab(), QStringLiteral("Spot Detail Master"));
    m_tabs->addTab(buildSentenceTab(), QStringLiteral("Spot Detail Sub Master"));
    QHBoxLayout* buttonRow = MasterWidgets::makeButtonArray(
        this, {QStringLiteral("Save"), QStringLiteral("New"), QStringLiteral("Delete"), QStringLiteral("Exit")},
        QStringLiteral("Command1"), m_buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttonRow);
    resize(720, 520);

    // The connections need the boxes and grids made by the two build methods and the buttons made
    // by makeButtonArray, so they come after all of these.
    OpenEdit::onSave(*m_buttons[SaveButton], *this, [this] { save(); });
    // The heading is the tab's one box: Enter in it saves, as Save does.
    connect(m_heading, &QLineEdit::returnPressed, m_buttons[SaveButton], &QPushButton::click);
    connect(m_buttons[NewButton], &QPushButton::clicked, this, &Spot3Master::newRecord);
    connect(m_buttons[DeleteButton], &QPushButton::clicked, this, &Spot3Master::Delete_SpotRow);
    connect(m_buttons[ExitButton], &QPushButton::clicked, this, &QDialog::reject);
    MasterGrid::pickRows(*m_vs1, this, [this](int row) { headingPicked(row); });
    MasterGrid::pickRows(*m_vs2, this, [this](int row) { sentencePicked(row); });
    connect(m_mainHeading, &QComboBox::currentIndexChanged, this, [this] { Load_SentenceList(); });
    // Connected only now because adding the first tab already emits currentChanged, and
    // showDeleteState would then reach for a Delete button that had not been made.
    connect(m_tabs, &QTabWidget::currentChanged, this, &Spot3Master::showDeleteState);

    // First fill: the combo refill also loads the sentence list, so no separate call is needed for
    // the second grid.
    bindHeadingGrid();
    Bind_HeadingCombo();
    Set_SpotCaption();
}

QWidget* Spot3Master::buildHeadingTab()
{
    auto* page = new QWidget(this);
    m_heading = MasterWidgets::makeFieldBox(page, QStringLiteral("Heading"), QStringLiteral("SpotMaster1"),
                                            QStringLiteral("Heading"));
    m_vs1 = new VeskGrid(page);
    m_vs1->setObjectName(QStringLiteral("Vs1"));
    MasterGrid::setUp(*m_vs1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Spot Main Heading"), m_heading);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(m_vs1, 1);
    return page;
}

QWidget* Spot3Master::buildSentenceTab()
{
    auto* page = new QWidget(this);
    m_mainHeading = new QComboBox(page);
    m_mainHeading->setObjectName(QStringLiteral("MainHeading"));
    m_particuler = new QPlainTextEdit(page);
    m_particuler->setObjectName(QStringLiteral("particuler"));
    m_particuler->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_particuler->setMaximumHeight(90);
    TabMovesOn::attach(*m_particuler);
    m_vs2 = new VeskGrid(page);
    m_vs2->setObjectName(QStringLiteral("Vs2"));
    MasterGrid::setUp(*m_vs2);
    m_vs2->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Main Heading"), m_mainHeading);
    form->addRow(QStringLiteral("Sub Heading"), m_particuler);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(m_vs2, 1);
    return page;
}

qint64 Spot3Master::chosenHeading() const
{
    return MasterWidgets::chosenKey(*m_mainHeading);
}

void Spot3Master::chooseHeading(qint64 headingNumber)
{
    // QComboBox emits no currentIndexChanged when the heading is already the current one, so the
    // list is loaded explicitly below.
    MasterWidgets::chooseKey(*m_mainHeading, headingNumber);
    Load_SentenceList();
}

void Spot3Master::bindHeadingGrid()
{
    Recordset rs;
    SpotHeadingStore::openHeadings(rs);
    MasterGrid::bind(*m_vs1, rs);
    m_vs1->setColHidden(HeadingKeyCol, true);
    m_vs1->setColWidth(HeadingTextCol, 8900);
}

void Spot3Master::bindSentenceGrid()
{
    Recordset rs;
    // The chosen heading is read at the moment of binding, so the combo has to be set before this
    // is called.
    SpotHeadingStore::openSentences(rs, chosenHeading());
    MasterGrid::bind(*m_vs2, rs);
    m_vs2->setColWidth(SentenceTextCol, 5000);
}

void Spot3Master::Bind_HeadingCombo()
{
    // Refilling the combo loses its selection, so the key is noted first and chosen again
    // afterwards. With heading 7 chosen, 7 is looked for in the new list, wherever it now stands.
    const qint64 chosen = chosenHeading();
    Recordset rs;
    SpotHeadingStore::openHeadings(rs);
    MasterWidgets::fillKeyedCombo(*m_mainHeading, rs, QStringLiteral("Heading"), QStringLiteral("HeadingNumber"));
    MasterWidgets::chooseKey(*m_mainHeading, chosen);
    // Besides loading the list, this empties the sentence box, so saving a heading puts the
    // sentence tab back to a new sentence.
    Load_SentenceList();
}

void Spot3Master::Load_SentenceList()
{
    m_particuler->clear();
    // The key belongs to a sentence of the earlier list; if it were kept, the next save would
    // rewrite that sentence under the newly chosen heading.
    m_subHedNo = 0;
    bindSentenceGrid();
    showDeleteState();
}

void Spot3Master::headingPicked(int row)
{
    // A row without a key leaves the loaded heading as it is, and only the caption and the Delete
    // button are refreshed.
    const qint64 number = MasterGrid::keyAt(*m_vs1, row, HeadingKeyCol);
    if (number != 0) {
        m_headingNumber = number;
        m_heading->setText(m_vs1->textMatrix(row, HeadingTextCol));
    }
    Set_SpotCaption();
}

void Spot3Master::sentencePicked(int row)
{
    const qint64 key = MasterGrid::keyAt(*m_vs2, row, SentenceKeyCol);
    if (key == 0)
        return;
    // Heading and text are copied out of the grid before the combo is touched. A change of heading
    // runs Load_SentenceList, which binds this grid again, and the same row number could then mean
    // another sentence.
    const qint64 heading = MasterGrid::keyAt(*m_vs2, row, SentenceHeadingCol);
    const QString text = m_vs2->textMatrix(row, SentenceTextCol);
    MasterWidgets::chooseKey(*m_mainHeading, heading);
    // The box and the key are set after chooseKey, because Load_SentenceList clears both. Picking
    // sentence 12 of another heading would otherwise end with an empty box and key 0.
    m_particuler->setPlainText(text);
    m_subHedNo = key;
    Set_SpotCaption();
}

void Spot3Master::save()
{
    // Any tab other than the sentence tab counts as the heading tab, here and in the other button
    // handlers.
    if (m_tabs->currentIndex() == SentenceTab) {
        Save_Sentence();
        return;
    }
    Save_Heading();
}

void Spot3Master::Save_Heading()
{
    const QString text = m_heading->text();
    // A blank heading is passed over without a message, unlike a missing heading or a blank new
    // sentence on the other tab.
    if (RowChecks::isBlank(text))
        return;
    const bool done = runGuarded(QStringLiteral("Save Error"), this, [&] {
        // The key returned for a new heading becomes the current one, so saving again rewrites it.
        m_headingNumber = SpotHeadingStore::saveHeading(m_headingNumber, text);
    });
    if (!done)
        return;
    // Combo and grid hold separate copies of the headings, and both need the new text.
    Bind_HeadingCombo();
    bindHeadingGrid();
    // The row is looked up by key because the bound list may have gained a row; a result below 0
    // means that it is not listed and the cursor is left alone.
    const int row = MasterGrid::findKeyRow(*m_vs1, HeadingKeyCol, m_headingNumber);
    if (row >= 0)
        m_vs1->setCurrentCell(row, HeadingTextCol);
    showDeleteState();
}

void Spot3Master::Save_Sentence()
{
    const qint64 heading = chosenHeading();
    // A sentence cannot be stored without a heading, so this is tested before the text, and the
    // focus goes to the combo.
    if (heading == 0) {
        messageBox(SpotHeadingStore::NoHeading, WrongSave, MsgIcon::Information, MsgButtons::OkOnly,
                   this);
        m_mainHeading->setFocus();
        return;
    }
    const QString text = m_particuler->toPlainText();
    // Only a new sentence is stopped for being blank; for a loaded one the empty text goes on to
    // saveSentence with its key.
    if (RowChecks::isBlank(text) && IsNewSentence()) {
        messageBox(SpotHeadingStore::NoSentence, WrongSave, MsgIcon::Information,
                   MsgButtons::OkOnly, this);
        m_particuler->setFocus();
        return;
    }
    const bool done = runGuarded(QStringLiteral("Error"), this, [&] {
        m_subHedNo = SpotHeadingStore::saveSentence(m_subHedNo, heading, text);
    });
    if (!done)
        return;
    // Only the grid is bound again. Load_SentenceList would also clear the box and the key, and
    // the sentence just saved would no longer be the one being edited.
    bindSentenceGrid();
    const int row = MasterGrid::findKeyRow(*m_vs2, SentenceKeyCol, m_subHedNo);
    if (row >= 0)
        m_vs2->setCurrentCell(row, SentenceTextCol);
    showDeleteState();
}

void Spot3Master::newRecord()
{
    if (m_tabs->currentIndex() == SentenceTab) {
        // Only the visible tab starts a new record; whatever is loaded on the other tab stays
        // loaded.
        m_subHedNo = 0;
        m_particuler->clear();
        m_particuler->setFocus();
    } else {
        m_headingNumber = 0;
        m_heading->clear();
        m_heading->setFocus();
    }
    showDeleteState();
}

void Spot3Master::Delete_SpotRow()
{
    if (messageBox(QStringLiteral("Are you sure you want to delete the record ?"), QStringLiteral("Delete Record "),
                   MsgIcon::Question, MsgButtons::YesNo, this, MsgDefault::Second)
        != MsgResult::Yes)
        return;
    // The lambda answers true only when a heading has been deleted, and the clearing after the
    // guard is for that case. The sentence branch clears its own fields inside and answers false,
    // so the heading box is not emptied along with it.
    const bool done = runGuarded(QStringLiteral("Delete Record Error"), this, [&] {
        if (m_tabs->currentIndex() == SentenceTab) {
            if (IsNewSentence())
                return false;
            SpotHeadingStore::deleteSentence(m_subHedNo);
            bindSentenceGrid();
            m_particuler->clear();
            m_subHedNo = 0;
            showDeleteState();
            return false;
        }
        if (IsNewHeading())
            return false;
        // Tested before deleteHeading, so a heading still in use is kept and both tabs stay as
        // they were.
        if (SpotHeadingStore::Heading_InUse(m_headingNumber)) {
            messageBox(QStringLiteral("Record in is use Submaster "), QStringLiteral("Delete Cancel"),
                       MsgIcon::Information, MsgButtons::OkOnly, this);
            return false;
        }
        SpotHeadingStore::deleteHeading(m_headingNumber);
        return true;
    });
    if (!done)
        return;
    m_heading->clear();
    // Reset before the lists are filled again: Bind_HeadingCombo ends by refreshing the Delete
    // button, which looks at this key.
    m_headingNumber = 0;
    m_heading->setFocus();
    bindHeadingGrid();
    Bind_HeadingCombo();
    showDeleteState();
}

void Spot3Master::showDeleteState()
{
    // The one Delete button answers for the visible tab only, which is why a change of tab calls
    // this as well.
    const bool saved = m_tabs->currentIndex() == SentenceTab ? !IsNewSentence() : !IsNewHeading();
    MasterWidgets::showSavedRow(m_buttons[DeleteButton], saved);
}

void Spot3Master::Set_SpotCaption()
{
    showDeleteState();
    // The caption looks at both tabs together: with a heading loaded and a new sentence it says
    // "Edit Record", and "New Record" appears only when neither tab has a stored row loaded.
    setWindowTitle(IsNewHeading() && IsNewSentence() ? QStringLiteral("Spot Heading Master (New Record)")
                                                     : QStringLiteral("Spot Heading Master (Edit Record)"));
}

} // namespace vesk
