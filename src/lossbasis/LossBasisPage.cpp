/*
 * Runs the page on which a report's loss figures are entered, computed, summed up and chosen for
 * print. The sheet is the working state: its rows are copied out as LossLine values, changed by
 * LossCalc or LossStore, and written back. Edits, the report's own figures and deletions all end
 * in computeAndStore(), which computes first, then stores and refreshes the summary. While the
 * report is new, sheet edits are refused and the saves return without storing.
 */
#include "lossbasis/LossBasisPage.h"

#include "assessment/AssessmentMarks.h"
#include "common/GuardedStep.h"
#include "common/RollbackUndo.h"
#include "lossbasis/LossCalc.h"
#include "lossbasis/LossFormatStore.h"
#include "lossbasis/LossInputs.h"
#include "lossbasis/LossStore.h"
#include "lossbasis/Totalloss.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "textservices/RichField.h"
#include "textservices/RtfTextProcedures.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vesk {

namespace {

// Columns of the summary grid. Four are in use, 0 to 3; SumCols is 9, and buildSummary() hides 4
// to 8.
enum SummaryCol { SumLossId = 0, SumCaption, SumTotal, SumPrint, SumCols = 9 };

const QString PageErrorTitle = QStringLiteral("VESK ERROR");

// The name serves both as object name and as default id; tabShown() asks for the default texts by
// the same names.
RichTextBox* textBox(QWidget* parent, const QString& name)
{
    RtfFieldOptions options;
    options.spelling = false;
    options.defaId = name;
    return makeRichField(parent, name, options);
}

// A recordset that is missing, closed, empty or off its rows counts as 0, so callers can pass
// whatever the report gives them.
double storedNumber(const Recordset* rs, const QString& field)
{
    if (!rs || !rs->isOpen() || rs->recordCount() == 0 || rs->eof() || rs->bof())
        return 0;
    return rs->value(field).toDouble(); // an empty value counts 0
}

} // namespace

// The grid comes before m_sheet and the caption box, which both work on it. The rest wires the
// grids' events to the methods below.
LossBasisPage::LossBasisPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LossBasisPage"));
    m_header = textBox(this, QStringLiteral("TotallossHeader"));
    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("LossAssessGrid"));
    m_sheet = std::make_unique<LossSheet>(*m_grid);
    // Made after the lines: Tab goes down the page as it stands.
    m_footer = textBox(this, QStringLiteral("TotallossFooter"));
    m_summary = new VeskGrid(this);
    m_summary->setObjectName(QStringLiteral("summaryGrid"));
    buildSummary();
    m_auto = new QCheckBox(QStringLiteral("Autocalculate  Rep/Tot/ Net/ Cash  loss"), this);
    m_auto->setObjectName(QStringLiteral("isautocalculate"));
    m_deleteRow = new QPushButton(QStringLiteral("Delete Row"), this);
    m_deleteRow->setObjectName(QStringLiteral("DeleteRowRTNC"));
    m_designer = new QPushButton(QStringLiteral("Total Loss Master"), this);
    m_designer->setObjectName(QStringLiteral("cmdtotloss"));
    m_designer->setToolTip(QStringLiteral("Add or Modify Totalloss"));
    m_desctot = new CellCaptionBox(*m_grid, LossSheet::Heading, CellCaptionBox::Fit::BoxOverCell, QStringLiteral("Desctot"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Repair /Total/ Net/ Cash loss Heading"), this), 0, 0);
    layout->addWidget(m_header, 1, 0);
    layout->addWidget(m_grid, 2, 0, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("Remark"), this), 5, 0);
    layout->addWidget(m_footer, 6, 0);
    layout->addWidget(m_summary, 1, 1, 2, 1);
    layout->addWidget(m_auto, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_deleteRow);
    buttons->addWidget(m_designer);
    buttons->addStretch(1);
    layout->addLayout(buttons, 4, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(3, 0);
    layout->setRowStretch(4, 4);
    layout->setRowStretch(6, 1);

    // Tab goes from amount to amount of the lines the user fills, and on out of the sheet past
    // the last; the sheet is entered by keys on the first (by Shift+Tab the last) of them.
    m_grid->setTabColumn(
        LossSheet::Amount, [this](int row) { return m_sheet->amountTyped(row, m_auto->isChecked()); },
        [this](int row, int col) { return m_sheet->takesTyping(row, col); });
    connect(m_grid, &VeskGrid::beforeEdit, this, [this](int row, int col, bool* cancel) { beforeEdit(row, col, cancel); });
    // Storing can throw, and an exception must not leave a Qt slot, so the handlers that store run
    // guarded.
    connect(m_grid, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd) {
        runGuarded(PageErrorTitle, this, [&] { afterEdit(row, col); });
    });
    connect(m_grid, &VeskGrid::keyDown, this, [this](int* key, Qt::KeyboardModifiers) { gridKeyDown(key); });
    // F3 while a heading is being typed moves the typing into the larger box. The text is read
    // before the cell editor is cancelled and then put into the cell by hand, since cancelling
    // alone would lose it.
    connect(m_grid, &VeskGrid::keyDownEdit, this, [this](int, int col, int* key, Qt::KeyboardModifiers) {
        if (*key != KeyCode::F3 || col != LossSheet::Heading || !m_sheet->isLine(m_grid->row()))
            return;
        const QString text = m_grid->editText();
        m_grid->cancelEditing();
        m_grid->setTextMatrix(m_grid->row(), LossSheet::Heading, text);
        showHeadingEditor(text);
    });
    // Choosing another cell enables the button that each click on it disables, so a second click
    // can't delete the row that moved up.
    connect(m_grid, &VeskGrid::rowColChange, this, [this] { m_deleteRow->setEnabled(true); });
    connect(m_deleteRow, &QPushButton::clicked, this, [this] {
        runGuarded(PageErrorTitle, this, [this] { Delete_LossRow(m_grid->row()); });
        m_deleteRow->setEnabled(false);
    });
    connect(m_designer, &QPushButton::clicked, this, [this] { runGuarded(PageErrorTitle, this, [this] { openDesigner(); }); });
    // The choice counts at once: the report's values handed in again, the sheet computed and
    // its lines stored, so that the sheet and the print show the figures.
    connect(m_auto, &QCheckBox::clicked, this,
            [this] { runGuarded(PageErrorTitle, this, [this] { Set_LossInputs(); }); });
    // Only the print tick is the user's to change; ids, captions and totals are filled in by the
    // page.
    connect(m_summary, &VeskGrid::beforeEdit, this, [](int, int col, bool* cancel) {
        if (col != SumPrint)
            *cancel = true;
    });
    // Ticks made on a new report stay on the screen, as there is no saved report to store them
    // for.
    connect(m_summary, &VeskGrid::afterEdit, this, [this](int, int col, GridEditEnd) {
        if (col == SumPrint && !m_report.isNewReport())
            runGuarded(PageErrorTitle, this, [this] { Save_LossPrintChoice(); });
    });
    for (QWidget* w : {static_cast<QWidget*>(m_header), static_cast<QWidget*>(m_footer)})
        w->installEventFilter(this);
}

LossBasisPage::~LossBasisPage() = default;

// Sets up the heading row alone; Build_LossGrid() adds a row for each format.
void LossBasisPage::buildSummary()
{
    VeskGrid& g = *m_summary;
    g.setCols(SumCols);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRows(1);
    g.setEditable(true);
    g.setTextMatrix(0, SumCaption, QStringLiteral("Printing Option"));
    g.setTextMatrix(0, SumTotal, QStringLiteral("INR"));
    g.setTextMatrix(0, SumPrint, QStringLiteral("Print"));
    g.setColWidth(SumLossId, 615);
    g.setColWidth(SumCaption, 3390);
    g.setColWidth(SumTotal, 1020);
    g.setColFormat(SumTotal, QStringLiteral("##.##"));
    g.setColAlignment(SumTotal, Qt::AlignRight | Qt::AlignVCenter);
    g.setColWidth(SumPrint, 750);
    g.setColDataType(SumPrint, GridDataType::Boolean);
    for (int col = SumPrint + 1; col < SumCols; ++col)
        g.setColHidden(col, true);
}

// Lays out the sheet and the summary from the loss formats, without a report's amounts.
// Load_LossAssess() replaces the sheet's lines where the report has stored ones.
void LossBasisPage::Build_LossGrid()
{
    m_sheet->show(LossFormatStore::sheetLines());
    const std::vector<LossFormatStore::Format> formats = LossFormatStore::formats();
    // Going down to the heading row first drops the old rows whole. Totals are not set in the loop
    // below, so a reused row would keep its old one.
    m_summary->setRows(1);
    m_summary->setRows(int(formats.size()) + 1);
    for (int i = 0; i < int(formats.size()); ++i) {
        const int row = i + 1;
        m_summary->setTextMatrix(row, SumLossId, QString::number(formats[std::size_t(i)].lossId));
        m_summary->setTextMatrix(row, SumCaption, formats[std::size_t(i)].totalHead);
        m_summary->setChecked(row, SumPrint, formats[std::size_t(i)].show);
        m_summary->setRowHeight(row, 300);
    }
}

// The automatic choice is read before the lines, because Calc_LossBasis() below depends on it.
// This method computes for display and stores nothing.
void LossBasisPage::Load_LossAssess()
{
    if (Recordset* page2 = m_report.finalPage2(); page2 && page2->isOpen() && page2->recordCount() > 0) {
        m_header->setTextRtf(page2->text(QStringLiteral("TotallossHeader")));
        m_footer->setTextRtf(page2->text(QStringLiteral("TotallossFooter")));
        m_auto->setChecked(boolFromStored(page2->value(QStringLiteral("isautocalculate"))));
    }
    const std::vector<LossLine> stored = LossStore::lines(m_report.transactionno());
    // Without stored lines the sheet keeps what it shows.
    if (stored.empty())
        return;
    m_sheet->show(stored);
    Calc_LossBasis();
    Fill_LossSummary();
}

// Each time the tab is shown, the report's figures may have changed on other pages, so they are
// handed in again before the texts get their defaults.
void LossBasisPage::tabShown()
{
    Set_LossInputs();
    LoadDefaultIfEmpty(m_header, QStringLiteral("TotallossHeader"));
    LoadDefaultIfEmpty(m_footer, QStringLiteral("TotallossFooter"));
}

// Brings the report's totals and insured sums into the lines they belong to, then computes and
// stores. Without totals nothing is handed in, but the sheet is still computed and stored.
void LossBasisPage::Set_LossInputs()
{
    if (m_report.isNewReport())
        return;
    std::vector<LossLine> lines = m_sheet->lines();
    if (const AssessmentTotals* totals = m_report.totals()) {
        // The main sum comes from the policy, the other three from the spot record; any that can't
        // be read counts as 0.
        LossInputs::SumInsuredParts s;
        s.sumInsured = storedNumber(m_report.policy(), QStringLiteral("SumInsured"));
        s.nonElectrical = storedNumber(m_report.spotFinal(), QStringLiteral("ConstNonEleIDV"));
        s.cngLpg = storedNumber(m_report.spotFinal(), QStringLiteral("CostOfCnglpg"));
        s.electrical = storedNumber(m_report.spotFinal(), QStringLiteral("CostofEleIdv"));
        for (const LossInputs::Value& v : LossInputs::values(*totals, s)) {
            // Most of the choice lies here: plain values go in either way, while those marked
            // onlyWhenAutomatic wait for the tick, so amounts the user typed for them by hand are
            // kept.
            if (!v.onlyWhenAutomatic)
                LossCalc::setValue(lines, v.name, v.text);
            else if (m_auto->isChecked())
                LossCalc::setNumber(lines, v.name, v.text);
        }
    }
    m_sheet->write(lines);
    computeAndStore();
}

// With the automatic choice off the sheet is left alone and typed totals stand.
void LossBasisPage::Calc_LossBasis()
{
    if (!m_auto->isChecked())
        return;
    std::vector<LossLine> lines = m_sheet->lines();
    LossCalc::compute(lines);
    m_sheet->write(lines);
}

// Stores the sheet's lines and shows them as the store hands them back.
void LossBasisPage::Save_LossAssess()
{
    if (m_report.isNewReport())
        return;
    std::vector<LossLine> lines = m_sheet->lines();
    // Copied before the save works on the lines, and captured by value below, because the undo may
    // run after this method has returned.
    const std::vector<LossLine> before = lines;
    if (!LossStore::save(m_report.transactionno(), lines))
        return; // the sheet and its summary show the lines as stored
    m_sheet->write(lines);
    Fill_LossSummary();
    // Not stored after all: the lines keep the ids they had, the summary the stored totals.
    undoOnRollback(this, [this, before] {
        m_sheet->write(before);
        Fill_LossSummary();
    });
}

// Computing comes first so that the stored lines carry the new totals. With the automatic choice
// off it does nothing, and the lines are stored as typed.
void LossBasisPage::computeAndStore()
{
    Calc_LossBasis();
    Save_LossAssess();
}

// Matches the summary's rows to the store by loss id. A format without a stored total or choice
// keeps what its row shows.
void LossBasisPage::Fill_LossSummary()
{
    const qint32 report = m_report.transactionno();
    const std::map<int, double> totals = LossStore::grandTotals(report);
    const std::map<int, bool> print = LossStore::printChoices(report);
    for (int row = 1; row < m_summary->rows(); ++row) {
        const int lossId = wholeOfText(m_summary->textMatrix(row, SumLossId));
        // Rounds halves to the even digit at two decimals: 0.125 becomes 0.12 and 0.375 becomes
        // 0.38.
        if (const auto t = totals.find(lossId); t != totals.end())
            m_summary->setTextMatrix(row, SumTotal, LossCalc::plainText(roundHalfEven(t->second, 2)));
        if (const auto p = print.find(lossId); p != print.end())
            m_summary->setChecked(row, SumPrint, p->second);
    }
}

// Deletes only in the store; the sheet keeps its lines until it is laid out again, as
// openDesigner() does.
void LossBasisPage::Delete_LossAssess()
{
    LossStore::deleteAll(m_report.transactionno());
}

// Marks the row, asks, deletes in the store and only then removes the row from the grid, so a
// declined or failed deletion leaves the line where it was.
void LossBasisPage::Delete_LossRow(int row)
{
    if (m_report.isNewReport() || !m_sheet->isLine(row))
        return;
    const qint64 idNo = keyOfText(m_grid->textMatrix(row, LossSheet::IdNo));
    // A line without a positive id has no stored row to delete.
    if (idNo <= 0)
        return;
    AssessmentMarks::Mark_DeletedRow(*m_grid, row, true);
    if (messageBox(QStringLiteral("Are You sure do you want to delete this record ? "), QStringLiteral("Confirm"),
                   MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second) == MsgResult::No) {
        AssessmentMarks::Mark_DeletedRow(*m_grid, row, false);
        m_sheet->write(m_sheet->lines()); // the total lines' own looks
        return;
    }
    // The mark comes off before the exception goes on to the caller's guard, so the line doesn't
    // look deleted while it is still stored.
    try {
        LossStore::deleteLine(m_report.transactionno(), idNo);
    } catch (const VeskError&) {
        AssessmentMarks::Mark_DeletedRow(*m_grid, row, false);
        throw;
    }
    // The row must be gone before the computing, or its amount would still count in the totals.
    m_grid->removeItem(row);
    m_sheet->outline();
    computeAndStore();
}

// Writes into the report's second-page record and adds none: without an open record the texts are
// not stored.
void LossBasisPage::Save_TotalLossText()
{
    if (m_report.isNewReport())
        return;
    Recordset* page2 = m_report.finalPage2();
    if (!page2 || !page2->isOpen() || page2->recordCount() == 0)
        return;
    LossStore::saveTexts(*page2, m_header->textRtf(), m_footer->textRtf(), m_auto->isChecked());
}

// Collects the ticks of all formats, not just the one changed, and hands them over together.
void LossBasisPage::Save_LossPrintChoice()
{
    std::map<int, bool> choices;
    for (int row = 1; row < m_summary->rows(); ++row) {
        const QString id = m_summary->textMatrix(row, SumLossId);
        // A row whose id is no number names no format and is passed over.
        if (isNumberText(id))
            choices[wholeOfText(id)] = m_summary->isChecked(row, SumPrint);
    }
    LossStore::savePrintChoices(m_report.transactionno(), choices);
}

// Takes in an add or less figure stored elsewhere in the report. The field name is turned into the
// link of a sheet line; an empty link means that the field feeds none, and the call does nothing.
void LossBasisPage::addLessStored(const QString& fieldName, double value)
{
    const QString link = LossInputs::linkOfAddLessField(fieldName);
    if (link.isEmpty() || m_report.isNewReport())
        return;
    std::vector<LossLine> lines = m_sheet->lines();
    LossCalc::setValue(lines, link, LossCalc::plainText(value));
    m_sheet->write(lines);
    computeAndStore();
}

// Stores the sheet as it stands, without computing it again.
void LossBasisPage::saveWithReport()
{
    Save_TotalLossText();
    Save_LossAssess();
}

// Formats changed in the designer reach the page only by laying it out again, which costs a saved
// report its amounts. Hence the question, where No keeps the present sheet. A new report has no
// stored amounts and is laid out again unasked.
void LossBasisPage::openDesigner()
{
    Totalloss designer(this);
    designer.exec();
    if (!designer.changed())
        return;
    if (!m_report.isNewReport()) {
        if (messageBox(QStringLiteral("The loss formats have changed. Lay out this report's loss basis again from "
                                      "them? The amounts of its sheet will be deleted."),
                       QStringLiteral("Confirm"), MsgIcon::Question, MsgButtons::YesNo, this, MsgDefault::Second)
            == MsgResult::No)
            return;
        // Deleted before the new layout, so no stored line of the old formats outlives it.
        Delete_LossAssess();
    }
    Build_LossGrid();
}

// Row 0 is the heading, so a summary without formats gives false.
bool LossBasisPage::anyPrintTicked() const
{
    for (int row = 1; row < m_summary->rows(); ++row)
        if (m_summary->isChecked(row, SumPrint))
            return true;
    return false;
}

// Amounts are stored under the report's transaction number, so a new report must be saved before
// its sheet takes any. After that the sheet decides cell by cell.
void LossBasisPage::beforeEdit(int row, int col, bool* cancel)
{
    if (m_report.isNewReport()) {
        *cancel = true;
        messageBox(QStringLiteral("Please Save first page "), QStringLiteral("VESK"), MsgIcon::Information,
                   MsgButtons::OkOnly, this);
        return;
    }
    if (!m_sheet->takesTyping(row, col))
        *cancel = true;
}

// A row that is no line ends here. With the automatic choice on, the typed amount goes through
// LossCalc under its field name before the computing; otherwise it is stored as typed.
void LossBasisPage::afterEdit(int row, int col)
{
    Q_UNUSED(col);
    const int index = m_sheet->lineIndex(row);
    if (index < 0)
        return;
    std::vector<LossLine> lines = m_sheet->lines();
    if (m_auto->isChecked()) {
        const LossLine& edited = lines[std::size_t(index)];
        LossCalc::setNumber(lines, edited.fieldnm, edited.amount);
        m_sheet->write(lines);
    }
    computeAndStore();
    // Enter goes on to the next line and steps over one heading: from row 4 with a heading in row
    // 5 it goes to row 6. A heading in the last row is not stepped over, and from the last row
    // there is no move.
    if (m_grid->lastEditEnd() == GridEditEnd::Enter && row < m_grid->rows() - 1) {
        int next = row + 1;
        if (m_grid->isHeadingRow(next) && next < m_grid->rows() - 1)
            ++next;
        m_grid->setRow(next);
    }
}

// Handles the keys while no cell editor is open; F3 during typing is taken by the keyDownEdit
// handler in the constructor.
void LossBasisPage::gridKeyDown(int* keyCode)
{
    if (*keyCode == KeyCode::Delete) {
        runGuarded(PageErrorTitle, this, [this] { Delete_LossRow(m_grid->row()); });
    } else if (*keyCode == KeyCode::F3 && m_grid->col() == LossSheet::Heading && m_sheet->isLine(m_grid->row())) {
        showHeadingEditor(m_grid->textMatrix(m_grid->row(), LossSheet::Heading));
    }
}

// Opens over the grid's current row, so callers check first that this row is a line.
void LossBasisPage::showHeadingEditor(const QString& text)
{
    m_desctot->open(m_grid->row(), text);
}

bool LossBasisPage::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a text that was changed stores the texts; one only looked at writes nothing.
    if (event->type() == QEvent::FocusOut && (watched == m_header || watched == m_footer) &&
        (watched == m_header ? m_header : m_footer)->document()->isModified())
        runGuarded(PageErrorTitle, this, [this] { Save_TotalLossText(); });
    // Passed on in every case, so the text box still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

} // namespace vesk
