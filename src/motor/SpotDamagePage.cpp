/*
 * Edits the spot damage lines of a motor report in a grid, with a heading text above it. A
 * description is not edited in its cell: openEditor lays the rich text box m_txt over it, and
 * closeEditor writes text and RTF back to the row and stores that line. The grid holds the state
 * of the lines, which setRow and lineAt convert from and to SpotLines::Line. m_editrow names the
 * row under the box, and m_closing marks focus changes the page causes itself. setReport belongs
 * before loading and saving, which take the report number from m_report.
 */
#include "motor/SpotDamagePage.h"

#include "common/AppState.h"
#include "common/FieldSize.h"
#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "masters/Spot3Master.h"
#include "motor/HeadingTextBox.h"
#include "motor/ImportSpot.h"
#include "platform/db/Transaction.h"
#include "platform/grid/GridList.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "textservices/RtfFieldConvention.h"
#include "textservices/ZOOM1.h"

#include <QCoreApplication>
#include <algorithm>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString ErrorTitle = QStringLiteral("VESK ERROR");
// Widths in twips of the first two columns; fitDescription subtracts the same two numbers that
// setUpGrid applies, so they must not drift apart.
constexpr int SrNoTwips = 800;
constexpr int HeadingTwips = 4215;

RtfFieldOptions headingOptions()
{
    RtfFieldOptions options;
    options.zoomSql = SpotLines::HeadingZoomSql;
    return options;
}

} // namespace

SpotDamagePage::SpotDamagePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SpotDamagePage"));
    m_heading = new HeadingTextBox(QStringLiteral("FinalSpotHed2"), QStringLiteral("Heading Details"),
                                   QStringLiteral("FinalSpotHed2"), headingOptions(), this);
    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("Spot3Grid"));

    // The box is a child of the grid because placeEditor uses the grid's cell rectangle directly
    // as its geometry.
    m_txt = new RichTextBox(m_grid);
    m_txt->setObjectName(QStringLiteral("Txt"));
    m_txt->setToolTip(QStringLiteral("Damage Description [Press F3 key in blank text to display Damages List ]"));
    RtfFieldOptions txtOptions;
    txtOptions.zoom = false; // F2 here lists earlier descriptions of the row's heading
    RtfFieldConvention::attach(m_txt, txtOptions);
    m_txt->hide();
    // The filter gives the box its keys (Escape, Ctrl+Enter, Tab, F3, F2) and closes it when the
    // focus leaves; see eventFilter.
    m_txt->installEventFilter(this);

    m_insert = new QPushButton(QStringLiteral("Insert New Row"), this);
    m_insert->setObjectName(QStringLiteral("iNSSPNEWROW"));
    m_import = new QPushButton(QStringLiteral("Import Previous report"), this);
    m_import->setObjectName(QStringLiteral("ImPort_prv"));
    m_delete = new QPushButton(QStringLiteral("Delete Row"), this);
    m_delete->setObjectName(QStringLiteral("PushButton3"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_insert);
    buttons->addWidget(m_import);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 6, 4, 4);
    layout->addWidget(m_heading);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    setUpGrid();
    m_heading->box()->installEventFilter(this);
    // The viewport is watched rather than the grid, since its width also changes when a scroll bar
    // comes or goes.
    m_grid->view()->viewport()->installEventFilter(this);

    connect(m_insert, &QPushButton::clicked, this, [this] { insertRow(); });
    connect(m_import, &QPushButton::clicked, this, [this] { runGuarded(ErrorTitle, this, [this] { importPrevious(); }); });
    connect(m_delete, &QPushButton::clicked, this, [this] { runGuarded(ErrorTitle, this, [this] { Delete_SpotLine(); }); });
    connect(m_grid, &VeskGrid::keyUp, this, [this](int keyCode, Qt::KeyboardModifiers) {
        if (keyCode == KeyCode::Delete)
            runGuarded(ErrorTitle, this, [this] { Delete_SpotLine(); });
    });
    connect(m_grid, &VeskGrid::keyPress, this, [this](int* ascii) {
        // A character typed on a grid with no line yet (no heading in the master) starts a
        // first line with it, as "Insert New Row" and typing would: it was lost without a word.
        if (m_grid->rows() <= 1 && *ascii >= 32) {
            // The character is copied first because the next line clears it.
            const QChar typed(*ascii);
            *ascii = 0;
            // insertRow makes the new heading cell the current one, so editCell opens the editor
            // there.
            insertRow();
            m_grid->editCell();
            if (QLineEdit* line = m_grid->editorLine()) {
                line->setText(typed);
                // The cursor goes behind the character just set, so that the next one typed
                // follows it.
                line->setCursorPosition(1);
            }
            return;
        }
        // A character typed on a description starts its editor with that character.
        if (m_grid->col() == DescriptionCol && m_grid->row() >= 1 && *ascii >= 32) {
            openEditor(*ascii);
            *ascii = 0;
        }
    });
    connect(m_grid, &VeskGrid::startEdit, this, [this](int, int col, bool* cancel) {
        if (col == DescriptionCol) {
            *cancel = true;
            // The in-cell edit is cancelled and the rich text box takes its place, because the
            // cell editor would know nothing of the row's RTF.
            openEditor();
            return;
        }
        // The grid's list keeps the heading text in the cell and hands the key over.
        m_grid->setComboList(col == HeadingCol ? m_headingList : QString());
    });
    connect(m_grid, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) {
        m_grid->setComboList({});
        if (col != HeadingCol)
            return;
        // The heading number has to follow the text, since F3 in the description looks up its
        // sentences by that number.
        headingChosen(row);
        // A heading typed and ended with Enter goes on to its description, as typing does.
        if (how == GridEditEnd::Enter)
            m_grid->setCurrentCell(row, DescriptionCol);
    });
    connect(m_grid, &VeskGrid::keyUpEdit, this, [this](int, int col, int keyCode, Qt::KeyboardModifiers) {
        if (col == HeadingCol && keyCode == KeyCode::F2) {
            Spot3Master master(window());
            master.exec();
        }
    });
    // The box does not scroll with the cells, so it is laid over its cell again after each scroll.
    connect(m_grid, &VeskGrid::afterScroll, this, [this] { placeEditor(); });
}

// The heading text gets the same link, so both parts store under one transaction number.
void SpotDamagePage::setReport(const ReportLink& report)
{
    m_report = report;
    m_heading->setReport(report);
}

void SpotDamagePage::setUpGrid()
{
    m_grid->setCols(ColCount);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    // Row 0 carries the headers, so the lines start at row 1 and an empty grid has rows() == 1.
    m_grid->setRows(1);
    const QStringList headers{QStringLiteral("Sr. No"), QStringLiteral("Part/System Name"),
                              QStringLiteral("Details of Damages / Remark If Any")};
    for (int col = 0; col < headers.size(); ++col)
        m_grid->setTextMatrix(0, col, headers.at(col));
    m_grid->setColWidth(SrNoCol, SrNoTwips);
    m_grid->setColWidth(HeadingCol, HeadingTwips);
    // A starting width only; fitDescription replaces it when the viewport is resized.
    m_grid->setColWidth(DescriptionCol, 7000);
    // Everything from HeadingNumberCol on is hidden, so a column meant to be seen has to come
    // before it.
    for (int col = HeadingNumberCol; col < ColCount; ++col)
        m_grid->setColHidden(col, true);
    m_grid->setColAlignment(SrNoCol, Qt::AlignLeft | Qt::AlignTop);
    m_grid->setColAlignment(HeadingCol, Qt::AlignLeft | Qt::AlignTop);
    m_grid->setColAlignment(DescriptionCol, Qt::AlignLeft | Qt::AlignTop);
    m_grid->setWordWrap(true);
}

void SpotDamagePage::fitDescription()
{
    // The description takes the width the grid has beside number and heading.
    const int free = pixelsToTwips(m_grid->view()->viewport()->width()) - SrNoTwips - HeadingTwips;
    // With 12000 twips of viewport the description gets 12000 - 800 - 4215 = 6985; with 6000 only
    // 985 would be left, so it gets the minimum of 2000 and the grid is wider than its view.
    m_grid->setColWidth(DescriptionCol, std::max(free, 2000));
    placeEditor();
}

void SpotDamagePage::Set_SpotHeadingList()
{
    m_headingList = SpotLines::headingList(SpotLines::headings());
    // Limits a typed heading to the size of the column it is stored in.
    m_grid->setColEditMaxLength(HeadingCol, fieldSize(QStringLiteral("SpotSheet3"), QStringLiteral("Heading")));
}

void SpotDamagePage::Load_SpotHeadings()
{
    const QList<SpotLines::Heading> headings = SpotLines::headings();
    Set_SpotHeadingList();
    fillRows(SpotLines::headingRows(headings));
}

void SpotDamagePage::Load_SpotGrid()
{
    const QList<SpotLines::Line> lines = SpotLines::stored(m_report.transactionno());
    // A report with no stored line starts from the headings of the master, one row for each line
    // headingRows returns.
    if (lines.isEmpty()) {
        Load_SpotHeadings();
        return;
    }
    fillRows(lines);
    m_heading->load();
}

void SpotDamagePage::fillRows(const QList<SpotLines::Line>& lines)
{
    m_grid->setRedraw(false);
    // One row more than there are lines, for the header; line i goes to row i + 1.
    m_grid->setRows(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i)
        setRow(i + 1, lines.at(i));
    m_grid->setRedraw(true);
    // With no lines there is only the header row, which must not become the current one.
    if (m_grid->rows() > 1)
        m_grid->setRow(1);
}

void SpotDamagePage::setRow(int row, const SpotLines::Line& line)
{
    m_grid->setTextMatrix(row, SrNoCol, line.srno);
    m_grid->setTextMatrix(row, HeadingCol, line.heading);
    m_grid->setTextMatrix(row, DescriptionCol, line.description);
    m_grid->setTextMatrix(row, HeadingNumberCol, line.headingNumber);
    m_grid->setTextMatrix(row, RtfCol, line.descriptionRtf);
    // A line not stored yet gets an empty id cell, which lineAt reads back as 0; Delete_SpotLine
    // takes such a row as having no record to remove.
    m_grid->setTextMatrix(row, IdCol, line.trnauto > 0 ? QString::number(line.trnauto) : QString());
    showHeadingCell(*m_grid, row);
    m_grid->setRowHeight(row, RowHeight);
}

void SpotDamagePage::showHeadingCell(VeskGrid& grid, int row)
{
    grid.setCell(GridCellProp::ForeColor, row, HeadingCol, QColor(0, 0, 255));
    grid.setCell(GridCellProp::FontBold, row, HeadingCol, true);
}

// The merge works on a copy of the grid's rows and returns the indexes it filled, so only those
// rows are written again. Index 0 is grid row 1.
void SpotDamagePage::mergeLines(const QList<SpotLines::Line>& lines)
{
    QList<SpotLines::Line> rows;
    for (int row = 1; row < m_grid->rows(); ++row)
        rows << lineAt(row);
    const QList<int> taken = SpotLines::merge(rows, lines);
    // The merge may have added lines, so the grid has to grow before they are written.
    m_grid->setRows(int(rows.size()) + 1);
    for (const int index : taken)
        setRow(index + 1, rows.at(index));
}

void SpotDamagePage::importPrevious()
{
    ImportSpot pick(*this, window());
    pick.exec();
}

SpotLines::Line SpotDamagePage::lineAt(int row) const
{
    SpotLines::Line line;
    line.srno = m_grid->textMatrix(row, SrNoCol);
    line.heading = m_grid->textMatrix(row, HeadingCol);
    line.description = m_grid->textMatrix(row, DescriptionCol);
    line.headingNumber = m_grid->textMatrix(row, HeadingNumberCol);
    line.descriptionRtf = m_grid->textMatrix(row, RtfCol);
    line.trnauto = m_grid->textMatrix(row, IdCol).toLongLong();
    return line;
}

// Puts the id that store returns into the row, where lineAt finds it at the next save of the same
// line.
void SpotDamagePage::storeRow(int row)
{
    setRowKey(*m_grid, row, IdCol, SpotLines::store(m_report.transactionno(), lineAt(row)));
}

// Called by closeEditor after the cells are filled, because storeRow reads the line from the grid
// and not from the box.
void SpotDamagePage::Save_SpotLine(int row)
{
    if (m_report.isNewReport()) {
        // A window closing with the description open takes the text into the cell silently.
        if (!windowClosing())
            messageBox(SpotLines::NotSavedText, SpotLines::NotSavedTitle, MsgIcon::Information, MsgButtons::OkOnly, this);
        return;
    }
    // The line and the heading text are committed together.
    Transaction tx;
    storeRow(row);
    m_heading->store();
    tx.commit();
}

bool SpotDamagePage::windowClosing() const
{
    // A child window's close hides its window, inside the frame still shown, first.
    for (const QWidget* w = this; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
            return w->isHidden();
    return false;
}

void SpotDamagePage::Save_SpotLines()
{
    // The text of an open box is not in the grid yet and would be missed by the loop below. The
    // box stays open, and the copy is made for a new report too, although nothing is stored then.
    if (editorOpen()) {
        m_grid->setTextMatrix(m_editrow, DescriptionCol, m_txt->text());
        m_grid->setTextMatrix(m_editrow, RtfCol, m_txt->textRtf());
    }
    if (m_report.isNewReport())
        return;
    Transaction tx;
    for (int row = 1; row < m_grid->rows(); ++row) {
        // Rows without RTF are skipped, so a heading nobody described adds no record; neither does
        // a first row emptied by Delete_SpotLine.
        if (!m_grid->textMatrix(row, RtfCol).trimmed().isEmpty())
            storeRow(row);
    }
    m_heading->store();
    tx.commit();
}

void SpotDamagePage::insertRow()
{
    // The old row count is the index of the new row: with the header and two lines, rows() is 3
    // and the new line is row 3, numbered after row 2. The first line has only the header above it
    // and gets "1".
    const int row = m_grid->rows();
    m_grid->setRows(row + 1);
    m_grid->setTextMatrix(row, SrNoCol, row > 1 ? SpotLines::nextSrno(m_grid->textMatrix(row - 1, SrNoCol)) : QStringLiteral("1"));
    showHeadingCell(*m_grid, row);
    m_grid->setRowHeight(row, RowHeight);
    // The keys typed next go to the new row's first cell that takes typing, its heading.
    m_grid->setCurrentCell(row, HeadingCol);
    m_grid->setTopRow(row);
    m_grid->setFocus(Qt::OtherFocusReason);
}

// Acts on the current row, for the button and the Delete key alike. A row that was never stored
// has no id and is left as it is, without a question.
void SpotDamagePage::Delete_SpotLine()
{
    const int row = m_grid->row();
    if (row < 1 || row >= m_grid->rows())
        return;
    const qint64 id = m_grid->textMatrix(row, IdCol).toLongLong();
    if (id <= 0)
        return;
    // The second button, No, is the default, so a hasty Enter deletes nothing.
    if (messageBox(SpotLines::DeleteQuestion, QCoreApplication::applicationName(), MsgIcon::None, MsgButtons::YesNo, this,
                   MsgDefault::Second)
        != MsgResult::Yes)
        return;
    SpotLines::remove(id);
    // The first row stays with its number and heading and loses only its description; clearing the
    // id makes it a line not stored, so it no longer points at the removed record.
    if (row == 1) {
        m_grid->setTextMatrix(row, DescriptionCol, {});
        m_grid->setTextMatrix(row, RtfCol, {});
        m_grid->setTextMatrix(row, IdCol, {});
    } else {
        m_grid->removeItem(row);
    }
}

// A heading picked from the list brings its key along. A typed one that matches no entry stores an
// empty number, replacing that of the earlier heading, and F3 then finds no sentences.
void SpotDamagePage::headingChosen(int row)
{
    QString key = m_grid->comboData();
    if (key.isEmpty()) {
        // A typed heading takes the number of the listed heading of that text, else none.
        const GridList list = GridList::parse(m_headingList);
        const int index = list.indexOfText(m_grid->textMatrix(row, HeadingCol));
        if (index >= 0)
            key = list.entry(index).key;
    }
    m_grid->setTextMatrix(row, HeadingNumberCol, key);
}

bool SpotDamagePage::editorOpen() const
{
    // isHidden tells whether the box itself was hidden; isVisible would also turn false when the
    // page or its window is hidden, and open text would then be missed on closing.
    return !m_txt->isHidden();
}

void SpotDamagePage::placeEditor()
{
    // One pixel is left free at the right and bottom edge of the cell.
    if (editorOpen())
        m_txt->setGeometry(m_grid->cellRect(m_editrow, m_editcol).adjusted(0, 0, -1, -1));
}

void SpotDamagePage::openEditor(int typed)
{
    const int row = m_grid->row();
    // An open box is not moved to another row, as m_editrow would change before its text was
    // written back.
    if (row < 1 || row >= m_grid->rows() || editorOpen())
        return;
    m_editrow = row;
    m_editcol = DescriptionCol;
    m_grid->setCol(DescriptionCol);
    // The cell is scrolled into view first, because placeEditor takes its rectangle below.
    m_grid->showCell(row, DescriptionCol);
    const QString rtf = m_grid->textMatrix(row, RtfCol);
    // The RTF is preferred since it keeps the formatting; a line without it opens with its plain
    // description.
    m_txt->setTextRtf(rtf.trimmed().isEmpty() ? m_grid->textMatrix(row, DescriptionCol) : rtf);
    // A typed character replaces the whole text, so "A" (65) leaves just "A". A space (32) opens
    // the box too but keeps the text. The cells stay as they were until closeEditor, so Escape
    // still brings the old description back.
    if (typed > 32)
        m_txt->setPlainText(QString(QChar(typed)));
    m_txt->moveCursor(QTextCursor::End);
    m_txt->show();
    m_txt->raise();
    placeEditor();
    m_txt->setFocus(Qt::OtherFocusReason);
}

// Writes nothing to the cells, so the row keeps what it had before the box opened. The flag is up
// while hiding the box moves the focus, which would otherwise ask closeEditor to store the text.
void SpotDamagePage::cancelEditor()
{
    if (!editorOpen())
        return;
    m_closing = true;
    m_txt->hide();
    m_txt->clear();
    m_grid->setFocus();
    m_closing = false;
}

void SpotDamagePage::closeEditor(int rowsDown)
{
    // Hiding the box, or a message shown while saving, can take the focus again; m_closing turns
    // that second call away so that the line is not stored twice.
    if (!editorOpen() || m_closing)
        return;
    m_closing = true;
    const int row = m_editrow;
    // The cells are filled before the save, which reads them, and before the box is cleared.
    m_grid->setTextMatrix(row, DescriptionCol, m_txt->text());
    m_grid->setTextMatrix(row, RtfCol, m_txt->textRtf());
    m_txt->hide();
    runGuarded(ErrorTitle, this, [&] { Save_SpotLine(row); });
    moveDown(rowsDown);
    m_grid->setFocus();
    m_txt->clear();
    m_closing = false;
}

void SpotDamagePage::moveDown(int rows)
{
    // The target stops at the last row: with rows() 5 and the current row 3, a step of 2 ends on
    // row 4. A step of 0 moves nothing.
    const int target = std::min(m_grid->row() + rows, m_grid->rows() - 1);
    if (target > m_grid->row())
        m_grid->setRow(target);
}

void SpotDamagePage::Fill_SpotSentences()
{
    const qint64 headingNumber = m_grid->textMatrix(m_editrow, HeadingNumberCol).toLongLong();
    // Stock sentences go only into an empty box, so F3 cannot overwrite text already written.
    if (headingNumber <= 0 || !m_txt->text().trimmed().isEmpty())
        return;
    m_txt->setPlainText(SpotLines::stockSentences(headingNumber));
    m_txt->moveCursor(QTextCursor::End);
}

void SpotDamagePage::zoomDescriptions()
{
    // Kept to be put back when the box is empty after the zoom; emptying a description is
    // therefore done in the box and not in the zoom editor.
    const QString kept = m_txt->textRtf();
    m_closing = true; // the zoom editor takes the focus; the editor stays open
    // The zoom editor gets its box, query and parameter through these shared variables, so they
    // are set before it opens.
    CurRichText = m_txt;
    ZoomSql = SpotLines::DescriptionZoomSql;
    ZoomSqlParams = {m_grid->textMatrix(m_editrow, HeadingCol)};
    openZoomEditor(window());
    if (m_txt->text().isEmpty())
        m_txt->setTextRtf(kept);
    m_closing = false;
    m_txt->show();
    m_txt->setFocus();
}

bool SpotDamagePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_heading->box() && event->type() == QEvent::FocusOut) {
        // Leaving the heading text stores it on a saved report when it was changed.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup menu does not count as leaving the text.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            m_heading->box()->document()->isModified())
            runGuarded(ErrorTitle, this, [this] { m_heading->store(); });
    }
    if (watched == m_grid->view()->viewport() && event->type() == QEvent::Resize)
        fitDescription();
    if (watched != m_txt)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            cancelEditor();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::ControlModifier) {
            // The line is stored and the grid goes two rows down, or to the last row if that is
            // nearer.
            closeEditor(2);
            return true;
        }
        // Tab ends the description and goes on to the next line's part name, on a new line
        // after the last; Shift+Tab back to this line's part name. No tab is typed.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            // Found out before closeEditor, which moves the current row. On the last row that move
            // has nowhere to go, and insertRow makes the next line instead.
            const bool last = m_editrow >= m_grid->rows() - 1;
            closeEditor(back ? 0 : 1);
            if (!back && last && !editorOpen())
                insertRow();
            else
                m_grid->setCol(HeadingCol);
            return true;
        }
        if (key->key() == Qt::Key_F3) {
            Fill_SpotSentences();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        // Holding F2 down sends repeated releases; those are ignored so that the zoom opens once.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            runGuarded(ErrorTitle, this, [this] { zoomDescriptions(); });
            return true;
        }
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A window switch or the box's own context menu leaves it open; any other loss of focus
        // writes the text back and stores the line.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            closeEditor();
        break;
    }
    default:
        break;
    }
    // Events not used up above go on to the box, the focus loss included.
    return QWidget::eventFilter(watched, event);
}

} // namespace vesk
