/*
 * Shows a report's narrative as a grid with one text row per heading of its kind, grouped under
 * bold heading rows, and edits the texts in a rich text editor laid over the cell.
 * Build_NarrativeGrid lays out blank rows, and Load_Narrative fills them from the stored lines. An
 * edit opens the editor on the row's rich text, and leaving it writes both the plain and the rich
 * form back to the row. Saving walks the same rows, so the grid, hidden columns included, is the
 * working copy between load and save.
 */
#include "miscreport/NarrativePage.h"

#include "common/RollbackUndo.h"
#include "miscreport/NarrativeStore.h"
#include "particulars/ParticularsMemoEditor.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"

#include <QVBoxLayout>

namespace vesk {

namespace {

const QColor narrativeHeadingBack(0xFF, 0xF7, 0xF2);
const QColor narrativeWrittenBack(0xFF, 0xFF, 0xF2);
constexpr int narrativeRowHeight = 1500;

} // namespace

NarrativePage::NarrativePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NarrativePage"));
    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("Fgd"));
    m_grid->setCols(ColCount);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setEditable(true);
    m_grid->setWordWrap(true);
    const int widths[ColCount] = {230, 0, 690, 3390, 960, 960, 960};
    const char* const headings[ColCount] = {"", "", "Srno", "Description", "Rtfdesc", "Lineno", "HedId"};
    for (int c = 0; c < ColCount; ++c) {
        m_grid->setColWidth(c, widths[c]);
        m_grid->setTextMatrix(0, c, QString::fromLatin1(headings[c]));
    }
    // These columns are hidden but carry data: the formatted text, the stored line's key and the
    // heading's key, which lineAt reads back for the save.
    for (int c : {int(Rtf), int(Lineno), int(HedId)})
        m_grid->setColHidden(c, true);
    m_grid->setStretchCol(Description);
    m_grid->setOutlineCol(Outline);
    m_editor = new ParticularsMemoEditor(m_grid);
    m_editor->setObjectName(QStringLiteral("RichTextBox2"));
    m_editor->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_grid);

    connect(m_grid, &VeskGrid::beforeEdit, this, [this](int row, int, bool* cancel) {
        if (m_grid->isHeadingRow(row))
            *cancel = true;
    });
    connect(m_grid, &VeskGrid::startEdit, this, [this](int row, int col, bool* cancel) { startEdit(row, col, cancel); });
    connect(m_grid, &VeskGrid::keyPressEdit, this, [this](int, int, int*) { Q_EMIT changed(); });
    // While the editor is zooming, the move to another cell is vetoed, because editorLeft would
    // not take the text over in that state.
    connect(m_grid, &VeskGrid::beforeRowColChange, this, [this](int, int, int, int, bool* cancel) {
        if (m_editor->isVisible() && m_editor->isZooming())
            *cancel = true;
    });
    connect(m_editor, &ParticularsMemoEditor::left, this, [this] { editorLeft(); });
    // Tab goes on to the next heading's text; the grid's focus closes the editor.
    connect(m_editor, &ParticularsMemoEditor::tabbed, this, [this](bool forward) {
        // Heading rows are stepped over in the direction of travel. With rows 1 and 3 as headings,
        // Tab from row 2 tries 3 and lands on 4; past the last row or above row 1 the current cell
        // stays.
        int next = m_editRow + (forward ? 1 : -1);
        while (next >= 1 && next < m_grid->rows() && m_grid->isHeadingRow(next))
            next += forward ? 1 : -1;
        if (next >= 1 && next < m_grid->rows())
            m_grid->setCurrentCell(next, Description);
        m_grid->setFocus();
    });
    // Changes made while the editor is hidden do not count as the user's, such as the clear() at
    // the end of editorLeft.
    connect(m_editor, &QTextEdit::textChanged, this, [this] {
        if (m_editor->isVisible())
            Q_EMIT changed();
    });
}

void NarrativePage::Build_NarrativeGrid(const QString& kind)
{
    // Hidden before the rows are replaced: editorLeft ignores a hidden editor, so text typed for
    // an old row cannot land in a rebuilt one.
    m_editor->hide();
    m_grid->removeHeadings();
    const QList<NarrativeLine> headings = NarrativeStore::headings(kind);
    m_grid->setRows(int(headings.size()) + 1);
    for (int i = 0; i < headings.size(); ++i) {
        const int row = i + 1;
        const NarrativeLine& h = headings.at(i);
        m_grid->setTextMatrix(row, Heading, h.heading);
        m_grid->setTextMatrix(row, Srno, h.srno);
        // setRows may keep rows of an earlier build, so their text and keys are blanked; a
        // leftover Lineno would tie the row to another stored line.
        for (int c : {int(Description), int(Rtf), int(Lineno)})
            m_grid->setTextMatrix(row, c, QString());
        m_grid->setTextMatrix(row, HedId, QString::number(h.hedId));
        m_grid->setRowHeight(row, narrativeRowHeight);
        tint(row);
    }
    // The row number i + 1 holds only up to here, since grouping brings heading rows in between.
    // Later code therefore finds a row by its HedId.
    m_grid->groupRuns(Heading, narrativeHeadingBack);
    for (int r = 1; r < m_grid->rows(); ++r)
        if (m_grid->isHeadingRow(r))
            m_grid->setCell(GridCellProp::FontBold, r, 0, r, ColCount - 1, true);
}

void NarrativePage::Load_Narrative(const QString& kind, qint32 transactionno)
{
    Build_NarrativeGrid(kind);
    // A stored line whose heading is not among this kind's headings has no row and is not shown.
    // The Lineno kept here makes a later save go to the same stored line.
    for (const NarrativeLine& line : NarrativeStore::storedLines(transactionno)) {
        const int row = m_grid->findRow(QString::number(line.hedId), 1, HedId);
        if (row < 1)
            continue;
        m_grid->setTextMatrix(row, Srno, line.srno);
        m_grid->setTextMatrix(row, Description, line.text);
        m_grid->setTextMatrix(row, Rtf, line.rtf);
        m_grid->setTextMatrix(row, Lineno, QString::number(line.lineno));
        tint(row);
    }
    setCollapsedByText();
}

// The row directly below a heading decides: with text there the group stays open, otherwise, or
// with no text row below, it is collapsed.
void NarrativePage::setCollapsedByText()
{
    for (int r = 1; r < m_grid->rows(); ++r) {
        if (!m_grid->isHeadingRow(r))
            continue;
        const bool written = r + 1 < m_grid->rows() && !m_grid->isHeadingRow(r + 1) &&
                             !m_grid->textMatrix(r + 1, Description).isEmpty();
        m_grid->setCollapsed(r, !written);
    }
}

void NarrativePage::tint(int row)
{
    const bool written = !m_grid->textMatrix(row, Description).isEmpty();
    m_grid->setCell(GridCellProp::BackColor, row, Description, written ? narrativeWrittenBack : QColor(Qt::white));
}

void NarrativePage::startEdit(int row, int col, bool* cancel)
{
    if (m_grid->isHeadingRow(row)) {
        *cancel = true;
        return;
    }
    // Other columns keep the grid's own editor. For Description the grid's edit is cancelled below
    // and the memo editor takes its place.
    if (col != Description)
        return;
    *cancel = true;
    // Remembered because the current cell may already have moved on when the editor is left.
    m_editRow = row;
    QRect cell = m_grid->cellRect(row, col);
    m_editor->setGeometry(cell);
    m_editor->setFontFamily(QStringLiteral("Tahoma"));
    // Opened from the Rtf column and not from Description, which holds plain text and would lose
    // the formatting.
    m_editor->open(m_grid->textMatrix(row, Rtf),
                   {NarrativeStore::historySql(), {keyOfText(m_grid->textMatrix(row, HedId))}});
    // Comes after open, which loads the stored text, so that what was typed to start the edit is
    // added to it.
    m_editor->insertPlainText(m_grid->editStartText());
}

void NarrativePage::commitOpenEditor()
{
    if (m_editor->isVisible())
        editorLeft();
}

void NarrativePage::editorLeft()
{
    if (!m_editor->isVisible() || m_editor->isZooming() || m_editRow < 1 || m_editRow >= m_grid->rows())
        return;
    // Hidden before the text is taken: if hiding reports a leave again, the visibility test above
    // returns and the text is stored once.
    m_editor->hide();
    const QString text = m_editor->toPlainText();
    // Blank text gets an empty Rtf cell, so no formatting is kept for a row without words;
    // Description takes the text untrimmed.
    m_grid->setTextMatrix(m_editRow, Rtf, text.trimmed().isEmpty() ? QString() : m_editor->textRtf());
    m_grid->setTextMatrix(m_editRow, Description, text);
    tint(m_editRow);
    m_editor->clear();
    Q_EMIT changed();
}

NarrativeLine NarrativePage::lineAt(int row) const
{
    NarrativeLine line;
    line.heading = m_grid->textMatrix(row, Heading);
    line.srno = m_grid->textMatrix(row, Srno);
    line.text = m_grid->textMatrix(row, Description);
    line.rtf = m_grid->textMatrix(row, Rtf);
    line.lineno = keyOfText(m_grid->textMatrix(row, Lineno));
    line.hedId = keyOfText(m_grid->textMatrix(row, HedId));
    return line;
}

// Reads the grid as it stands; text in an open editor is included only after commitOpenEditor.
QList<NarrativeLine> NarrativePage::lines() const
{
    QList<NarrativeLine> lines;
    for (int r = 1; r < m_grid->rows(); ++r)
        if (!m_grid->isHeadingRow(r))
            lines.append(lineAt(r));
    return lines;
}

void NarrativePage::Save_Narrative(qint32 transactionno, int policyCode)
{
    commitOpenEditor();
    for (int r = 1; r < m_grid->rows(); ++r) {
        if (m_grid->isHeadingRow(r))
            continue;
        const NarrativeLine line = lineAt(r);
        // A blank row never stored (Lineno 0) is skipped, but a blank row with Lineno 12 still
        // goes to the store, so that clearing a text reaches its stored line.
        if (line.text.trimmed().isEmpty() && line.lineno <= 0)
            continue;
        const qint64 lineno = NarrativeStore::saveLine(transactionno, policyCode, line);
        // A first save turns, say, 0 into 37. Keeping the new key in the row lets the next save
        // address that line instead of a new one.
        if (lineno != line.lineno)
            setRowKey(*m_grid, r, Lineno, lineno);
    }
}

} // namespace vesk
