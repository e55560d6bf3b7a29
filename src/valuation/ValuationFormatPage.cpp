/*
 * Builds the grid of template rows above the two default paragraphs and stores grid edits as they
 * end, while the paragraphs wait for Save_DefaultTexts. An edit runs from beforeEdit, which
 * remembers the group cell, to afterEdit and formatEdited, which either refuses the row or stores
 * it and writes its key into the hidden IdHedCol. That key is the state the methods share: a row
 * whose key reads as 0 is not stored yet. Stored edits and deletions end with templateChanged, so
 * that an open letter can follow the template.
 */
#include "valuation/ValuationFormatPage.h"

#include "common/GuardedStep.h"
#include "common/NumberCells.h"
#include "masters/GroupMaster.h"
#include "platform/core/NumberText.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "valuation/ValuationTemplate.h"
#include "valuation/ValuationWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int FormatRowHeight = 350;
const QString GroupHint =
    QStringLiteral("Pick the group from the list. F2, pressed while typing here, opens the Group "
                   "Master, where a new group is made.");
const QString NoGroup =
    QStringLiteral("A row is stored only under a group picked from the Under Group list%1, so "
                   "what was typed is not stored.\nWhile typing in Under Group, press F2 to make the group "
                   "in the Group Master, then pick it from the list.");

} // namespace

ValuationFormatPage::ValuationFormatPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChangeFormat"));
    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("changeformatgrid"));
    m_grid->setCols(6);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    const QStringList headers{QStringLiteral("Under Group"),   QStringLiteral("Sr No"),
                              QStringLiteral("Left Heading"),  QStringLiteral("Description 1"),
                              QStringLiteral("Default Description 2"), QStringLiteral("IdHed")};
    // Captions and widths are listed in the order of the column constants, GroupCol to IdHedCol; a
    // column moved in one place has to move in all three.
    const QList<int> widths{2595, 645, 3045, 2955, 2805, 0};
    for (int c = 0; c < headers.size(); ++c) {
        m_grid->setTextMatrix(0, c, headers.at(c));
        m_grid->setColWidth(c, widths.at(c));
    }
    m_grid->setColHidden(IdHedCol, true);
    m_grid->setRowHeight(0, 380);
    m_grid->setEditable(true);
    // Only Sr No is checked as a number; the table and column named here are those its value is
    // stored in.
    checkNumberCells(*m_grid, [](int, int col) -> std::optional<NumberCell> {
        if (col != SrnoCol)
            return std::nullopt;
        return NumberCell{QStringLiteral("ValuationFormat"), QStringLiteral("Srno"), QStringLiteral("Sr No")};
    });

    m_add = ValuationWidgets::button(this, "CmdAdrow", QStringLiteral("Add New Row"));
    m_delete = ValuationWidgets::button(this, "CmdDelRow", QStringLiteral("&Delete Row"));
    m_header = new RichTextBox(this);
    m_header->setObjectName(QStringLiteral("RichTextBox1"));
    m_footer = new RichTextBox(this);
    m_footer->setObjectName(QStringLiteral("RichTextBox2"));
    for (RichTextBox* box : {m_header, m_footer})
        box->setTabMovesOn(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    auto* texts = new QHBoxLayout;
    auto* headerColumn = new QVBoxLayout;
    headerColumn->addWidget(ValuationWidgets::label(this, QStringLiteral("Default opening paragraph"), m_header));
    headerColumn->addWidget(m_header);
    auto* footerColumn = new QVBoxLayout;
    footerColumn->addWidget(ValuationWidgets::label(this, QStringLiteral("Default closing paragraph"), m_footer));
    footerColumn->addWidget(m_footer);
    texts->addLayout(headerColumn);
    texts->addLayout(footerColumn);
    auto* layout = new QVBoxLayout(this);
    // Spare height is shared 3 to 2 between the grid and the paragraphs; the buttons keep their
    // own height.
    layout->addWidget(m_grid, 3);
    layout->addLayout(buttons);
    layout->addLayout(texts, 2);

    // The caption row and the key column refuse editing. For other cells the group text is kept
    // before the editor can change it, since formatEdited needs it to undo a refused group.
    connect(m_grid, &VeskGrid::beforeEdit, this, [this](int row, int col, bool* cancel) {
        if (row < m_grid->fixedRows() || col == IdHedCol)
            *cancel = true;
        else
            m_groupBefore = m_grid->textMatrix(row, GroupCol);
    });
    connect(m_grid, &VeskGrid::mouseMoved, this,
            [this](int, int col) { m_grid->setToolTipText(col == GroupCol ? GroupHint : QString()); });
    // An edit left with Escape stores nothing.
    connect(m_grid, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) {
        if (how != GridEditEnd::Escape)
            guarded([&] { formatEdited(row, col); });
    });
    connect(m_grid, &VeskGrid::keyDownEdit, this, [this](int, int col, int* keyCode, Qt::KeyboardModifiers) {
        if (col == GroupCol && *keyCode == KeyCode::F2) {
            *keyCode = 0;
            // The edit ends before the modal Group Master opens and before openGroups replaces
            // this column's list.
            m_grid->cancelEditing();
            guarded([&] { openGroups(); });
        }
    });
    connect(m_grid, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) {
        // This is Delete pressed on the grid outside an edit: it removes the whole row, not the
        // text of a cell, and deleteCurrentRow asks first.
        if (*keyCode == KeyCode::Delete) {
            *keyCode = 0;
            guarded([&] { deleteCurrentRow(); });
        }
    });
    connect(m_add, &QPushButton::clicked, this, [this] { guarded([&] { Add_FormatRow(); }); });
    connect(m_delete, &QPushButton::clicked, this, [this] { guarded([&] { deleteCurrentRow(); }); });
}

template <class F>
bool ValuationFormatPage::guarded(F&& step)
{
    // The template can be defined here and not in the header because it is private and used in
    // this file only. The title matches the caption of the motor valuation window.
    return runGuarded(QStringLiteral("Valuation Motor"), this, std::forward<F>(step));
}

void ValuationFormatPage::Load_FormatGrid()
{
    // The rows are read before the grid is touched, so a read that throws leaves the shown rows as
    // they were.
    const QList<ValuationTemplate::FormatRow> rows = ValuationTemplate::formatRows();
    Load_GroupList();
    m_grid->resetRows(int(rows.size()) + m_grid->fixedRows());
    for (int i = 0; i < rows.size(); ++i) {
        const ValuationTemplate::FormatRow& f = rows.at(i);
        const int r = i + m_grid->fixedRows();
        // The cell holds the group's id, not its name; formatEdited reads it back with keyOfText.
        m_grid->setTextMatrix(r, GroupCol, f.groupId);
        m_grid->setTextMatrix(r, SrnoCol, f.srno);
        m_grid->setTextMatrix(r, HeadingCol, f.leftHeading);
        m_grid->setTextMatrix(r, Value1Col, f.value1);
        m_grid->setTextMatrix(r, Value2Col, f.value2);
        m_grid->setTextMatrix(r, IdHedCol, QString::number(f.idHed));
    }
    // With an empty template rows() is 1, and the range would run from row 1 to row 0.
    if (m_grid->rows() > m_grid->fixedRows())
        m_grid->setRowHeights(m_grid->fixedRows(), m_grid->rows() - 1, FormatRowHeight);
}

void ValuationFormatPage::Load_GroupList()
{
    m_grid->setColComboList(GroupCol, ValuationTemplate::groupList());
}

void ValuationFormatPage::Load_DefaultTexts()
{
    if (const std::optional<QString> header = ValuationTemplate::defaultText(ValuationTemplate::HeaderDefault))
        m_header->setTextRtf(*header);
    if (const std::optional<QString> footer = ValuationTemplate::defaultText(ValuationTemplate::FooterDefault))
        m_footer->setTextRtf(*footer);
}

void ValuationFormatPage::Save_DefaultTexts()
{
    ValuationTemplate::storeDefaultTexts(m_header->textRtf(), m_footer->textRtf());
}

void ValuationFormatPage::formatEdited(int row, int col)
{
    if (row < m_grid->fixedRows() || row >= m_grid->rows())
        return;
    const qint64 idHed = keyOfText(m_grid->textMatrix(row, IdHedCol));
    const QString groupText = m_grid->textMatrix(row, GroupCol);
    // A cell that holds no group key reads as 0. A new row is then refused whichever column was
    // edited, while a stored row is refused only if the group cell itself was edited, so a changed
    // heading on it is still saved.
    const qint64 group = keyOfText(groupText);
    // A row under no group would never reach a letter: nothing is stored, and the user is told.
    if (group == 0 && (idHed == 0 || col == GroupCol)) {
        const QString typed = groupText.trimmed();
        if (col == GroupCol) {
            // The group from before the edit comes back if it was a real one; otherwise the cell
            // is blanked, so text that names no group does not stay in it.
            m_grid->setTextMatrix(row, GroupCol, keyOfText(m_groupBefore) != 0 ? m_groupBefore : QString());
            if (typed.isEmpty())
                return; // nothing typed
        }
        // With "Tyres" typed, the message reads: picked from the Under Group list; "Tyres" is not
        // one of them, so what was typed is not stored. With nothing typed the insert is empty and
        // the sentence still reads whole.
        const QString which =
            typed.isEmpty() ? QString() : QStringLiteral("; \"%1\" is not one of them").arg(typed);
        messageBox(NoGroup.arg(which), QStringLiteral("Valuation Motor"), MsgIcon::Information,
                   MsgButtons::OkOnly, this);
        return;
    }
    // A new row gets the next number of its group once the group is picked. A stored row moved to
    // another group keeps its number.
    if (idHed == 0 && col == GroupCol)
        m_grid->setTextMatrix(row, SrnoCol, QString::number(ValuationTemplate::nextSrno(group)));
    // The whole row is sent, read from the cells, whichever one was edited.
    const qint64 stored = ValuationTemplate::saveFormatRow(
        {idHed, m_grid->textMatrix(row, GroupCol), m_grid->textMatrix(row, SrnoCol), m_grid->textMatrix(row, HeadingCol),
         m_grid->textMatrix(row, Value1Col), m_grid->textMatrix(row, Value2Col)});
    // From here on the row counts as stored: its next edit carries this key instead of 0, and
    // Add_FormatRow may add another row.
    m_grid->setTextMatrix(row, IdHedCol, QString::number(stored));
    Q_EMIT templateChanged();
}

void ValuationFormatPage::Add_FormatRow()
{
    const int last = m_grid->rows() - 1;
    // At most one row that is not stored yet.
    if (last >= m_grid->fixedRows() && keyOfText(m_grid->textMatrix(last, IdHedCol)) == 0)
        return;
    // With 4 rows, last is 3, the grid grows to 5 and the new row is 4. With only the caption row,
    // last is 0 and the new row is 1.
    m_grid->setRows(last + 2);
    const int added = last + 1;
    m_grid->setRowHeight(added, FormatRowHeight);
    // The new row starts in the group of the row above it, which saves picking it again. The
    // caption row has no group to pass on.
    if (last >= m_grid->fixedRows())
        m_grid->setTextMatrix(added, GroupCol, m_grid->textMatrix(last, GroupCol));
    m_grid->setCurrentCell(added, GroupCol);
    m_grid->setTopRow(added);
    m_grid->setFocus();
    m_grid->editCell();
}

void ValuationFormatPage::deleteCurrentRow()
{
    const int row = m_grid->row();
    if (row < m_grid->fixedRows() || row >= m_grid->rows())
        return;
    const qint64 idHed = keyOfText(m_grid->textMatrix(row, IdHedCol));
    // A row not stored yet has nothing to delete in the store, so no question is asked and it
    // stays in the grid.
    if (idHed == 0)
        return;
    // No is the default button, so a stray Enter keeps the row.
    if (messageBox(QStringLiteral(" Are You Sure Do You Want To Delete This Record ? "), QStringLiteral("Delete Error"),
                   MsgIcon::Question, MsgButtons::YesNo, this, MsgDefault::Second) != MsgResult::Yes)
        return;
    // The store goes first: if this throws, the row is still in the grid and no signal is sent.
    ValuationTemplate::deleteFormatRow(idHed);
    m_grid->removeItem(row);
    Q_EMIT templateChanged();
}

void ValuationFormatPage::openGroups()
{
    // The call blocks until the dialog closes. The list is read again whatever the dialog answers,
    // so that a group made there can be picked at once.
    GroupMaster groups(window());
    groups.exec();
    Load_GroupList();
}

} // namespace vesk
