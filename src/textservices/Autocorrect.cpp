/*
 * Lets the user add, replace and delete auto-correct pairs through two text boxes and a grid that
 * mirrors the library's rows. Typing a word looks it up in the library, moves the grid to the
 * first match and chooses between adding and replacing, which save and remove then go by. A change
 * of the grid's current cell moves the library's current row along, and that row is the one
 * replaced or deleted. Both save and remove then reopen the library, have the spelling service
 * reload its list and refill the grid.
 */
#include "textservices/Autocorrect.h"

#include "common/GuardedStep.h"
#include "platform/ui/MessageBox.h"
#include "textservices/SpellingService.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Typing uses the library as it now stands.
void reloadSpelling()
{
    // With no shared service there is no loaded list to refresh.
    if (SpellingService* spelling = SpellingService::shared())
        spelling->reloadAutoCorrect();
}

constexpr int SpellFieldSize = 255; // Spelltext and Spelldisc
constexpr int IdColumn = 1;
constexpr int WordColumn = 2;

int twips(int value)
{
    // At 96 dots per inch a pixel is 15 twips, so 1830 becomes 122; the division drops any
    // remainder.
    return value / 15;
}

// This window's form joins number and description with ":-", under the exclamation icon.
ErrorSink shownHere(const QString& title, QWidget* window)
{
    return ErrorSink::shown(title, window, QStringLiteral(":-"), MsgIcon::Exclamation);
}

} // namespace

Autocorrect::Autocorrect(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Autocorrect"));
    setWindowTitle(QStringLiteral("Auto-Correct Library"));

    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("Replace"));
    m_replace->setMaxLength(SpellFieldSize);
    m_with = new QLineEdit(this);
    m_with->setObjectName(QStringLiteral("Withdisc"));
    m_with->setMaxLength(SpellFieldSize);
    m_add = new QPushButton(QStringLiteral("&Add"), this);
    m_add->setObjectName(QStringLiteral("Cmdadd"));
    m_delete = new QPushButton(QStringLiteral("&Delete"), this);
    m_delete->setObjectName(QStringLiteral("CmdDelete"));
    m_exit = new QPushButton(QStringLiteral("&Exit"), this);
    m_exit->setObjectName(QStringLiteral("Command1"));
    m_idno = new QLabel(QStringLiteral("In Use"), this);
    m_idno->setObjectName(QStringLiteral("idno"));
    m_curId = new QLabel(this);
    m_curId->setObjectName(QStringLiteral("Lblcurid"));
    m_curId->hide();
    // In a QDialog, Enter in a text box also clicks an auto-default button. That would add or
    // delete while Enter is only meant to move on to the correction.
    for (QPushButton* button : {m_add, m_delete, m_exit})
        button->setAutoDefault(false);

    m_grid = new QTableWidget(0, 4, this);
    m_grid->setObjectName(QStringLiteral("fgAuto"));
    m_grid->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Spellid"), QStringLiteral("Spell Check"), QStringLiteral("Spell Discriptiom")});
    const int widths[] = {375, 960, 1830, 960};
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnWidth(c, twips(widths[c]));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    // The grid is for display and choice only; changes go through the two boxes, so they pass the
    // mode and the questions in save.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("&Replace:"), m_replace);
    boxes->addRow(QStringLiteral("&With:"), m_with);
    qobject_cast<QLabel*>(boxes->labelForField(m_replace))->setBuddy(m_replace);
    qobject_cast<QLabel*>(boxes->labelForField(m_with))->setBuddy(m_with);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_idno);
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(420, 380);

    connect(m_replace, &QLineEdit::textChanged, this, &Autocorrect::replaceChanged);
    connect(m_with, &QLineEdit::textChanged, this, &Autocorrect::withChanged);
    connect(m_add, &QPushButton::clicked, this, &Autocorrect::save);
    // Enter moves from the word to its correction, and there adds the pair, as Add does.
    connect(m_replace, &QLineEdit::returnPressed, this, [this] { m_with->setFocus(Qt::TabFocusReason); });
    connect(m_with, &QLineEdit::returnPressed, m_add, &QPushButton::click);
    connect(m_delete, &QPushButton::clicked, this, &Autocorrect::remove);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::close);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseRow(row); });
    // The recordset's current row follows the grid's.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Qt reports row -1 when the grid has no current cell, and then there is no entry to move
        // to.
        if (row >= 0)
            m_library.moveTo(idOfRow(row));
    });

    m_library.open();
    reloadGrid();
    m_add->setEnabled(false);
    m_delete->setEnabled(false);
    setMode(Mode::Add);
}

void Autocorrect::reloadGrid()
{
    // Changing the row count can move the current cell. Its handler would call moveTo on the very
    // recordset this loop walks, so the grid's signals are held back until the method ends.
    const QSignalBlocker blocker(m_grid);
    Recordset& rs = m_library.rows();
    // Set before the empty test, so that an emptied list also clears the grid.
    m_grid->setRowCount(rs.recordCount());
    if (rs.recordCount() == 0)
        return;
    rs.moveFirst();
    for (int row = 0; !rs.eof(); rs.moveNext(), ++row) {
        m_grid->setItem(row, 0, new QTableWidgetItem);
        m_grid->setItem(row, IdColumn, new QTableWidgetItem(rs.text(QStringLiteral("Spellid"))));
        m_grid->setItem(row, WordColumn, new QTableWidgetItem(rs.text(QStringLiteral("Spelltext"))));
        m_grid->setItem(row, 3, new QTableWidgetItem(rs.text(QStringLiteral("Spelldisc"))));
    }
    // The loop ends past the last row; going back to the first leaves the recordset on a real
    // entry.
    rs.moveFirst();
}

void Autocorrect::setMode(Mode mode)
{
    m_mode = mode;
}

qlonglong Autocorrect::idOfRow(int row) const
{
    const QTableWidgetItem* item = m_grid->item(row, IdColumn);
    // A row without an id cell gives 0.
    return item ? item->text().toLongLong() : 0;
}

int Autocorrect::rowOfId(qlonglong id) const
{
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (idOfRow(row) == id)
            return row;
    }
    // The id may be gone after a reload, so callers check for -1 before they show the row.
    return -1;
}

void Autocorrect::showRow(int row, bool focusGrid)
{
    // The row must exist, as its word cell is used unchecked; callers test the index first.
    m_grid->scrollToItem(m_grid->item(row, WordColumn), QAbstractItemView::PositionAtTop);
    if (focusGrid)
        m_grid->setFocus();
    // When this changes the current cell, the connected handler moves the library to the same
    // entry.
    m_grid->setCurrentCell(row, WordColumn);
}

void Autocorrect::chooseRow(int row)
{
    if (row < 0 || row >= m_grid->rowCount())
        return;
    m_delete->setEnabled(true);
    m_add->setText(QStringLiteral("&Replace"));
    const qlonglong id = idOfRow(row);
    if (!m_library.moveTo(id))
        return;
    // Both texts are read before either box is filled. Filling the word box runs replaceChanged,
    // which may move the library to another row, and the correction would then come from there.
    const QString word = m_library.rows().text(QStringLiteral("Spelltext"));
    const QString with = m_library.rows().text(QStringLiteral("Spelldisc"));
    m_replace->setText(word);
    m_with->setText(with);
    // The search as you type may have stopped on an equal word of another row: the
    // double-clicked entry is the one to replace.
    m_grid->setCurrentCell(row, WordColumn);
    // Needed besides the line above, because Qt signals a cell change only if the cell differs
    // from the current one.
    m_library.moveTo(id);
    setMode(Mode::Replace);
}

void Autocorrect::replaceChanged(const QString& text)
{
    m_idno->setText(QStringLiteral("0"));
    // The index is used directly as a grid row, which holds because the grid is filled from the
    // same recordset in the same order.
    const int row = m_library.findPrefix(text);
    if (row >= 0) {
        // The focus stays in the word box so that typing can go on.
        showRow(row, false);
        // Only a whole word counts as an existing entry. With "recieve" as the first match, typing
        // "rec" scrolls to it but stays in Add mode, while "recieve" or "RECIEVE" shows its id and
        // switches to Replace.
        if (m_grid->item(row, WordColumn)->text().compare(text, Qt::CaseInsensitive) == 0) {
            m_idno->setText(QString::number(idOfRow(row)));
            m_add->setText(QStringLiteral("&Replace"));
            setMode(Mode::Replace);
        } else {
            m_idno->setText(QStringLiteral("0"));
            m_add->setText(QStringLiteral("&Add"));
            setMode(Mode::Add);
        }
    }
    // An empty box matches no row, so the block above is skipped and the buttons are switched off
    // here.
    if (text.isEmpty()) {
        m_add->setEnabled(false);
        m_delete->setEnabled(false);
    }
}

void Autocorrect::withChanged()
{
    // The one place that can switch the Add button on; the others only switch it off. Both texts
    // are required.
    m_add->setEnabled(!m_replace->text().isEmpty() && !m_with->text().isEmpty());
}

void Autocorrect::save()
{
    runGuarded(shownHere(QStringLiteral("Add or Replace Record Error"), this), [&] {
        const bool replacing = m_mode == Mode::Replace;
        bool store = true;
        if (replacing) {
            store = messageBox(QStringLiteral("Are you sure do you want to replace this record ?"),
                               QStringLiteral("Replace Text"), MsgIcon::Information, MsgButtons::YesNo, this)
                    == MsgResult::Yes;
            if (store)
                m_add->setEnabled(false);
        }
        if (store) {
            const qlonglong id = replacing ? m_library.replaceCurrent(m_replace->text(), m_with->text())
                                           : m_library.add(m_replace->text(), m_with->text());
            // Kept in the hidden label because the reload below loses the current row; the id
            // finds it again.
            m_curId->setText(QString::number(id));
            if (replacing) {
                m_replace->clear();
                m_with->clear();
                m_add->setEnabled(false);
                m_delete->setEnabled(false);
                m_replace->setFocus();
            }
        }
        m_add->setText(QStringLiteral("&Add"));
        // Runs after a refused replace too. Reopening puts the rows back in word order, so the
        // entry may sit at another index than before.
        m_library.open();
        reloadSpelling();
        reloadGrid();
        setMode(Mode::Add);
        // The label is empty until something has been stored, and then no row is shown. After a
        // refused replace it still holds the id of the last stored entry, so the grid goes there.
        const int row = rowOfId(m_curId->text().toLongLong());
        if (!m_curId->text().isEmpty() && row >= 0)
            showRow(row, true);
    });
}

void Autocorrect::remove()
{
    // Add mode means no existing entry is chosen, so there is nothing to delete.
    if (m_mode == Mode::Add)
        return;
    runGuarded(shownHere(QStringLiteral("Delete Record Error"), this), [&] {
        // The second button, No, is the default, so a hasty Enter keeps the entry.
        if (messageBox(QStringLiteral("Are you sure do you want to delete this record ?"),
                       QStringLiteral("Delete Message"), MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second)
            == MsgResult::Yes) {
            // Deletes the library's current row, which chooseRow or the search while typing has
            // set.
            m_library.deleteCurrent();
        }
        m_library.open();
        reloadSpelling();
        reloadGrid();
        // Clearing the word also runs replaceChanged with empty text, which sets the shown id to
        // 0.
        m_replace->clear();
        m_with->clear();
        m_add->setEnabled(false);
        m_delete->setEnabled(false);
        m_replace->setFocus();
        setMode(Mode::Add);
        m_add->setText(QStringLiteral("&Add"));
    });
}

} // namespace vesk
