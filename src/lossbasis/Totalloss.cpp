/*
 * Runs the designer dialog for loss formats, with one grid for the lines of a format and one for
 * the list of formats. The buttons go to newClicked, saveClicked and deleteClicked, which pick the
 * line or the format variant by the current page. The number box is the shared state: showFormat
 * fills it, and saveLines, fillPicker and deleteFormat read it to know which format is shown. Data
 * goes from LossFormatStore into the grids and, on Save, back from the cells. Stored changes set
 * the flag behind changed().
 */
#include "lossbasis/Totalloss.h"

#include "common/GuardedStep.h"
#include "common/NumberCells.h"
#include "lossbasis/CellCaptionBox.h"
#include "lossbasis/LossFormatStore.h"
#include "platform/core/NumberText.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString DesignerErrorTitle = QStringLiteral("VESK ERROR");

// Leaves the grid with its heading row alone, so data rows start at 1 and the loaders add them.
void setHeadings(VeskGrid& grid, const QStringList& headings)
{
    grid.setCols(int(headings.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setRows(1);
    grid.setEditable(true);
    for (int col = 0; col < headings.size(); ++col)
        grid.setTextMatrix(0, col, headings[col]);
}

// Answers 0, the heading row, when the grid has no data rows.
int lastRow(const VeskGrid& grid)
{
    return grid.rows() - 1;
}

} // namespace

// Builds both pages and connects the signals first, and reads the store last, when every widget
// the loaders touch exists.
Totalloss::Totalloss(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Totalloss"));
    setWindowTitle(QStringLiteral("Total loss format design"));
    m_pages = new QTabWidget(this);

    auto* linesPage = new QWidget(m_pages);
    m_picker = new QComboBox(linesPage);
    m_picker->setObjectName(QStringLiteral("fglossmaster"));
    m_lossId = new QLineEdit(linesPage);
    m_totalHead = new QLineEdit(linesPage);
    m_groupName = new QLineEdit(linesPage);
    // The boxes only mirror the shown format; its name and footer are edited in the formats grid.
    for (QLineEdit* box : {m_lossId, m_totalHead, m_groupName})
        box->setReadOnly(true);
    m_lines = new VeskGrid(linesPage);
    m_lines->setObjectName(QStringLiteral("FgLossMasterDeta"));
    setHeadings(*m_lines, {QStringLiteral("Sr no."), QStringLiteral("Left description"), QStringLiteral("Add / Less/ %"),
                           QStringLiteral("Link Fields"), QStringLiteral("Percentage"), QStringLiteral("Ispercentage"),
                           QStringLiteral("Id")});
    m_lines->setColWidth(LineSrno, 700);
    m_lines->setColWidth(LineCaption, 5200);
    m_lines->setColWidth(LineSymbol, 1300);
    m_lines->setColWidth(LineLink, 2200);
    m_lines->setColWidth(LinePercent, 1100);
    // The list opens with a blank so that a line can go without a symbol; saveLines trims it when
    // it looks for empty rows.
    m_lines->setColComboList(LineSymbol, QStringLiteral(" |+|-|GT|T"));
    m_lines->setColDataType(LineIsPer, GridDataType::Boolean);
    m_lines->setColHidden(LineIsPer, true);
    // Hidden, yet in use: the id tells saveLines, newLine and deleteLine whether a row is stored.
    m_lines->setColHidden(LineId, true);
    // Only the percentage column is checked as a number; nullopt leaves the other columns to free
    // text.
    checkNumberCells(*m_lines, [](int, int col) -> std::optional<NumberCell> {
        if (col != LinePercent)
            return std::nullopt;
        return NumberCell{QStringLiteral("LossAssessMaster"), QStringLiteral("percentage"), QStringLiteral("Percentage")};
    });
    auto* header = new QFormLayout;
    header->addRow(QStringLiteral("Loss Group"), m_picker);
    header->addRow(QStringLiteral("Number"), m_lossId);
    header->addRow(QStringLiteral("Group Footer"), m_totalHead);
    header->addRow(QStringLiteral("Loss Group name"), m_groupName);
    auto* linesLayout = new QVBoxLayout(linesPage);
    linesLayout->addLayout(header);
    linesLayout->addWidget(m_lines, 1);
    linesLayout->addWidget(new QLabel(QStringLiteral("Note: Add less  % column (T=Total ) (GT=Grand Total) ('+' Addition) "
                                                     "('- ' Subtraction) ('%' Percentage)"),
                                      linesPage));
    m_pages->addTab(linesPage, QStringLiteral("Loss Master"));

    auto* formatsPage = new QWidget(m_pages);
    m_formats = new VeskGrid(formatsPage);
    m_formats->setObjectName(QStringLiteral("FgTotlossHed"));
    setHeadings(*m_formats, {QStringLiteral("srno"), QStringLiteral("Loss Group name"), QStringLiteral("Group Footer")});
    m_formats->setColWidth(FormatNo, 700);
    m_formats->setColWidth(FormatName, 4000);
    m_formats->setColWidth(FormatFooter, 5000);
    auto* formatsLayout = new QVBoxLayout(formatsPage);
    formatsLayout->addWidget(m_formats);
    m_pages->addTab(formatsPage, QStringLiteral("Loss Group master"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Captions paired with member functions, so that the three commands share one guarded
    // connection.
    const struct {
        const char* caption;
        void (Totalloss::*action)();
    } commands[] = {{"New", &Totalloss::newClicked}, {"Save", &Totalloss::saveClicked}, {"Delete", &Totalloss::deleteClicked}};
    for (const auto& c : commands) {
        auto* button = new QPushButton(QString::fromLatin1(c.caption), this);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, action = c.action] {
            runGuarded(DesignerErrorTitle, this, [&] { (this->*action)(); });
        });
    }
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setAutoDefault(false);
    buttons->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    resize(900, 560);

    // A line is counted as a percentage line by its percentage alone.
    connect(m_lines, &VeskGrid::beforeEdit, this, [](int, int col, bool* cancel) {
        if (col == LineIsPer || col == LineId)
            *cancel = true;
    });
    // F3 in the caption column edits a long caption in a box of its own.
    m_descrip = new CellCaptionBox(*m_lines, LineCaption, CellCaptionBox::Fit::CellToBox, QStringLiteral("Descrip"));
    // Handles F3 while no cell is being edited; keyDownEdit below handles it during editing. The
    // row check keeps the heading row out.
    connect(m_lines, &VeskGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) {
        if (*key == KeyCode::F3 && m_lines->col() == LineCaption && m_lines->row() >= m_lines->fixedRows())
            m_descrip->open(m_lines->row(), m_lines->textMatrix(m_lines->row(), LineCaption));
    });
    connect(m_lines, &VeskGrid::keyDownEdit, this, [this](int row, int col, int* key, Qt::KeyboardModifiers) {
        if (*key != KeyCode::F3 || col != LineCaption)
            return;
        // The order matters: the typed text is taken before cancelEditing closes the editor, then
        // put into the cell, so what was typed before F3 reaches both the cell and the box.
        const QString text = m_lines->editText();
        m_lines->cancelEditing();
        m_lines->setTextMatrix(row, LineCaption, text);
        m_descrip->open(row, text);
    });
    // Format numbers are given out by newFormat and are not typed.
    connect(m_formats, &VeskGrid::beforeEdit, this, [](int, int col, bool* cancel) {
        if (col == FormatNo)
            *cancel = true;
    });
    // activated fires for a choice by the user but not for setCurrentIndex, so showFormat can move
    // the picker without calling itself again.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        runGuarded(DesignerErrorTitle, this, [&] { showFormat(m_picker->itemData(index).toInt()); });
    });

    // Guarded like the commands, so an error while reading is handled there instead of leaving the
    // constructor.
    runGuarded(DesignerErrorTitle, this, [this] {
        fillPicker();
        QStringList links = LossFormatStore::linkNames();
        m_lines->setColComboList(LineLink, QStringLiteral("|") + links.join(QLatin1Char('|')));
        const std::vector<LossFormatStore::Format> formats = LossFormatStore::formats();
        // The first format is shown at the start; without one, loadLines still provides an empty
        // row.
        if (!formats.empty())
            showFormat(formats.front().lossId);
        else
            loadLines(0);
        fillFormatList();
    });
}

// Clearing the picker loses its selection, so the shown format is looked up again by number.
// findData answers -1 when it is gone, which leaves nothing selected.
void Totalloss::fillPicker()
{
    const int shown = wholeOfText(m_lossId->text());
    m_picker->clear();
    for (const LossFormatStore::Format& f : LossFormatStore::formats())
        m_picker->addItem(f.name, f.lossId);
    m_picker->setCurrentIndex(m_picker->findData(shown));
}

// Reads the formats anew, so the captions are those stored. A number that is not found leaves the
// page as it was; a found one has its lines reloaded, which replaces typing not yet saved.
void Totalloss::showFormat(int lossId)
{
    for (const LossFormatStore::Format& f : LossFormatStore::formats()) {
        if (f.lossId != lossId)
            continue;
        m_lossId->setText(QString::number(f.lossId));
        m_totalHead->setText(f.totalHead);
        m_groupName->setText(f.name);
        m_picker->setCurrentIndex(m_picker->findData(lossId));
        loadLines(lossId);
        return;
    }
}

void Totalloss::loadLines(int lossId)
{
    const std::vector<LossFormatStore::FormatLine> lines = LossFormatStore::lines(lossId);
    // Dropping to the heading row first removes the old cells, so no text of the previous format
    // stays behind.
    m_lines->setRows(1);
    // At least one data row remains for typing: no lines give 2 rows with the heading, 5 lines
    // give 6.
    m_lines->setRows(std::max<int>(int(lines.size()), 1) + 1);
    for (int i = 0; i < int(lines.size()); ++i) {
        const LossFormatStore::FormatLine& line = lines[std::size_t(i)];
        const int row = i + 1;
        m_lines->setTextMatrix(row, LineSrno, line.srno);
        m_lines->setTextMatrix(row, LineCaption, line.leftdesc);
        m_lines->setTextMatrix(row, LineSymbol, line.symbol);
        m_lines->setTextMatrix(row, LineLink, line.fieldnm);
        m_lines->setTextMatrix(row, LinePercent, line.percentage);
        // The tick is derived from the percentage text here and again after a save; it is not read
        // from the store.
        m_lines->setChecked(row, LineIsPer, leadingNumber(line.percentage) > 0);
        m_lines->setTextMatrix(row, LineId, QString::number(line.id));
    }
}

// Shows the formats as stored. Unlike the lines grid, this one may end up with its heading row
// alone.
void Totalloss::fillFormatList()
{
    const std::vector<LossFormatStore::Format> formats = LossFormatStore::formats();
    m_formats->setRows(1);
    m_formats->setRows(int(formats.size()) + 1);
    for (int i = 0; i < int(formats.size()); ++i) {
        const int row = i + 1;
        m_formats->setTextMatrix(row, FormatNo, QString::number(formats[std::size_t(i)].lossId));
        m_formats->setTextMatrix(row, FormatName, formats[std::size_t(i)].name);
        m_formats->setTextMatrix(row, FormatFooter, formats[std::size_t(i)].totalHead);
    }
}

// The buttons call this through runGuarded; code that calls it directly gets any exception itself.
// The same holds for saveClicked and deleteClicked.
void Totalloss::newClicked()
{
    if (m_pages->currentIndex() == LinesPage)
        newLine();
    else
        newFormat();
}

void Totalloss::saveClicked()
{
    if (m_pages->currentIndex() == LinesPage)
        saveLines();
    else
        saveFormats();
}

void Totalloss::deleteClicked()
{
    if (m_pages->currentIndex() == LinesPage)
        deleteLine();
    else
        deleteFormat();
}

void Totalloss::newLine()
{
    // A new line only after the last one is stored.
    if (leadingNumber(m_lines->textMatrix(lastRow(*m_lines), LineId)) == 0)
        return;
    // The row index doubles as the serial number: with a heading and 3 lines, rows() is 4, so the
    // new line lands in row 4 and is numbered 4.
    const int row = m_lines->rows();
    m_lines->setRows(row + 1);
    m_lines->setTextMatrix(row, LineSrno, QString::number(row));
    m_lines->setCurrentCell(row, LineCaption);
}

void Totalloss::newFormat()
{
    const int last = lastRow(*m_formats);
    // An unnamed last format has to be filled in before another can be added. The check on last
    // lets the first format into an empty list.
    if (last >= 1 && m_formats->textMatrix(last, FormatName).trimmed().isEmpty())
        return;
    // One above every number in use, stored or typed, so no two formats share one.
    int number = LossFormatStore::nextFormatNumber();
    // Formats added but not yet saved are unknown to the store, so the grid is searched too. If
    // the store offers 5 and a row already holds 6, the result is max(5, 7) = 7.
    for (int row = 1; row <= last; ++row)
        number = std::max(number, wholeOfText(m_formats->textMatrix(row, FormatNo)) + 1);
    const int row = m_formats->rows();
    m_formats->setRows(row + 1);
    m_formats->setTextMatrix(row, FormatNo, QString::number(number));
    m_formats->setCurrentCell(row, FormatName);
}

// Does nothing while no format is shown, since the lines would have no number to be stored under.
void Totalloss::saveLines()
{
    const int lossId = wholeOfText(m_lossId->text());
    if (lossId <= 0)
        return;
    std::vector<LossFormatStore::FormatLine> lines;
    // Remembers the grid row of each collected line, because skipped rows shift the count. If row
    // 1 is skipped, lines[0] belongs to row 2, and the ids below must go there.
    std::vector<int> rows;
    for (int row = 1; row < m_lines->rows(); ++row) {
        LossFormatStore::FormatLine line;
        line.id = keyOfText(m_lines->textMatrix(row, LineId));
        line.srno = m_lines->textMatrix(row, LineSrno);
        line.leftdesc = m_lines->textMatrix(row, LineCaption);
        line.symbol = m_lines->textMatrix(row, LineSymbol);
        line.fieldnm = m_lines->textMatrix(row, LineLink);
        line.percentage = m_lines->textMatrix(row, LinePercent);
        // The empty row of a format without lines is not a line.
        if (line.id == 0 && line.srno.trimmed().isEmpty() && line.leftdesc.trimmed().isEmpty() &&
            line.symbol.trimmed().isEmpty())
            continue;
        lines.push_back(line);
        rows.push_back(row);
    }
    LossFormatStore::saveLines(lossId, m_groupName->text(), lines);
    // Set only once the store call has returned, so a save that raises does not count as a change.
    m_changed = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Puts the ids into the hidden column; a row without one counts as not stored, which
        // blocks newLine and deleteLine.
        m_lines->setTextMatrix(rows[i], LineId, QString::number(lines[i].id));
        m_lines->setChecked(rows[i], LineIsPer, leadingNumber(lines[i].percentage) > 0);
    }
}

void Totalloss::saveFormats()
{
    std::vector<LossFormatStore::Format> formats;
    for (int row = 1; row < m_formats->rows(); ++row) {
        const QString number = m_formats->textMatrix(row, FormatNo);
        // A row whose number cell holds no number is left out of the save.
        if (!isNumberText(number))
            continue;
        formats.push_back({wholeOfText(number), m_formats->textMatrix(row, FormatName),
                           m_formats->textMatrix(row, FormatFooter), false});
    }
    LossFormatStore::saveFormats(formats);
    m_changed = true;
    // Names and numbers may have changed, so the picker is rebuilt before showFormat selects in it
    // and refreshes the captions.
    fillPicker();
    if (const int shown = wholeOfText(m_lossId->text()); shown > 0)
        showFormat(shown);
}

void Totalloss::deleteLine()
{
    const int row = m_lines->row();
    if (row < 1)
        return;
    const qint64 id = keyOfText(m_lines->textMatrix(row, LineId));
    // A row that was never stored has nothing to delete, so it stays and no question is asked.
    if (id == 0)
        return;
    // The second button, No, is the default, so a hasty Enter deletes nothing.
    if (messageBox(QStringLiteral("Are you sure do you want to delete this record "), QStringLiteral("Confirm"),
                   MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second) == MsgResult::No)
        return;
    LossFormatStore::deleteLine(id);
    m_changed = true;
    // With 2 rows, the heading and one line, the line is blanked instead of removed, so the page
    // keeps a row to type in.
    if (m_lines->rows() > 2)
        m_lines->removeItem(row);
    else
        m_lines->clearRange(1, 0, 1, LineCols - 1);
}

void Totalloss::deleteFormat()
{
    const int row = m_formats->row();
    if (row < 1)
        return;
    const int number = wholeOfText(m_formats->textMatrix(row, FormatNo));
    // False means the format was not deleted, and the grid and the change flag stay untouched.
    if (!LossFormatStore::deleteFormat(number)) {
        messageBox(QStringLiteral("Record in use "), QStringLiteral("Delete Cancel"), MsgIcon::Critical,
                   MsgButtons::OkOnly, this);
        return;
    }
    m_changed = true;
    m_formats->removeItem(row);
    // The deleted format was the one on the lines page. Emptying its number box keeps a later
    // saveLines from storing lines under it.
    if (number == wholeOfText(m_lossId->text())) {
        for (QLineEdit* box : {m_lossId, m_totalHead, m_groupName})
            box->clear();
        loadLines(0);
    }
    // Comes last because it reads the number box, which may just have been emptied.
    fillPicker();
}

} // namespace vesk
