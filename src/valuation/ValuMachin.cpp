/*
 * Shows one machinery valuation letter, new or stored, and edits its parties, texts and item
 * lines. Form_Load starts a blank letter or opens the one open_id names. From then on m_stored
 * tells whether the letter has its header row, and so whether a save adds or updates, whether a
 * committed amount is written at once, and whether the number text may still follow the number. A
 * hidden grid column holds each line's key: a save fills it in, and a copy has to clear it first.
 * The total is read back from the database, not added up from the grid.
 */
#include "valuation/ValuMachin.h"

#include "claimreport/ReportHeadingLine.h"
#include "common/AppState.h"
#include "common/DefaultTexts.h"
#include "common/NumberCells.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "platform/ui/ProposedTextBox.h"
#include "textservices/RichField.h"
#include "valuation/ValuationNumbers.h"
#include "valuation/ValuationPrint.h"
#include "valuation/ValuationWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace vesk {

namespace {

constexpr int LineHeight = 500; // twips
constexpr int AddressSize = 120;

const ValuationLetterKind MachineKind{
    .objectName = "ValuMachin",
    .caption = QStringLiteral("Machine Valuation"),
    .reportTypeNo = 6,
    .saveTooltip = QStringLiteral("Save Machinary Valuation Report "),
    .numberPrefix = ValuationNumbers::MachinePrefix,
    .size = {1000, 640},
    .numberCaption = QStringLiteral(" Report No."),
    .dateCaption = QStringLiteral("Date "),
    .reportTextName = "ReportLeft",
    .reportNoTip = QStringLiteral("Report No."),
    .reportDateTip = QStringLiteral("Report Date"),
};

// The particular typed as plain text, as the rich text stored beside it.
QString plainAsRtf(const QString& text)
{
    // The document takes the text literally, so typed braces or backslashes are plain characters
    // to it and not RTF control words.
    QTextDocument document;
    document.setPlainText(text);
    return documentToRtf(&document);
}

} // namespace

using namespace ValuationWidgets;
namespace Machine = MachineLetterStore;

// Only lays the window out. Filling it is left to Form_Load, because that depends on open_id.
ValuMachin::ValuMachin(QWidget* parent) : ValuationLetterWindow(MachineKind, parent)
{
    build();
}

void ValuMachin::build()
{
    // Comes first because the outer layout and the report number's connection below both use
    // heading().
    buildHeading(this);

    m_fors = new QComboBox(this);
    m_fors->setObjectName(QStringLiteral("Fors"));
    m_fors->setEditable(true);
    m_fors->setLineEdit(new ProposedTextBox(m_fors)); // "The Divisional " is written on
    m_fors->addItems({QStringLiteral("To The Divisional "), QStringLiteral("To The Branch Manager")});
    // Set after setLineEdit, so that the limit falls on the ProposedTextBox and not on the editor
    // it replaced.
    m_fors->lineEdit()->setMaxLength(50);
    setFirstField(m_fors);
    m_valutaerName = box(this, "ValutaerName", AddressSize);
    m_valutaerAdd1 = box(this, "ValutaerAdd1", AddressSize);
    m_froms = box(this, "Froms", AddressSize);
    m_fromsAddress = box(this, "FromsAddress", AddressSize);

    QGridLayout* parties = partiesGrid(this,
                                       {{QStringLiteral(" To"), m_fors},
                                        {QStringLiteral("Address1 :"), m_valutaerName},
                                        {QStringLiteral("Address2 :"), m_valutaerAdd1}},
                                       {{QStringLiteral(" For"), m_froms}, {QStringLiteral("Address :"), m_fromsAddress}});

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    auto* details = new QWidget(m_tabs);
    auto* remarkPage = new QWidget(m_tabs);
    m_tabs->addTab(details, QStringLiteral("&Machinery  Valuation Details"));
    m_tabs->addTab(remarkPage, QStringLiteral("&Remark"));

    RtfFieldOptions instruction;
    instruction.zoomSql = QStringLiteral(" SELECT ValuationMain.Instruction FROM ValuationMain; ");
    m_instruction = makeRichField(details, QStringLiteral("Instruction"), instruction);
    storesDefaultOnF10(m_instruction, QStringLiteral("Instruction"));
    RtfFieldOptions remark;
    remark.zoom = false;
    remark.tabMovesOn = true;
    m_remark = makeRichField(remarkPage, QStringLiteral("Remark"), remark);
    storesDefaultOnF10(m_remark, QStringLiteral("remarkMACVAL"));

    m_fg = new VeskGrid(details);
    m_fg->setObjectName(QStringLiteral("fg"));
    m_fg->setCols(6);
    // The single row is the heading. Items therefore start at grid row 1, and addLine relies on
    // this when it numbers a line by its row index.
    m_fg->setRows(1);
    m_fg->setFixedRows(1);
    m_fg->setFixedCols(0);
    const QStringList headers{QStringLiteral("Trnid"), QStringLiteral("Sr No"), QStringLiteral("Particular"),
                              QStringLiteral("Qty"), QStringLiteral("Amount"), QStringLiteral("RtfDesc")};
    const QList<int> widths{765, 700, 6700, 1000, 1500, 1755};
    // Headers and widths are matched by position and follow the column constants, TridCol to
    // RtfCol. A new column needs an entry in both lists, a constant and a higher setCols.
    for (int c = 0; c < headers.size(); ++c) {
        m_fg->setTextMatrix(0, c, headers.at(c));
        m_fg->setColWidth(c, widths.at(c));
    }
    for (int c = SrnoCol; c <= AmountCol; ++c)
        m_fg->setColAlignment(c, Qt::AlignLeft | Qt::AlignTop);
    m_fg->setColHidden(TridCol, true);
    m_fg->setColHidden(RtfCol, true);
    m_fg->setColEditMaxLength(QtyCol, 20);
    m_fg->setStretchCol(ParticularCol);
    m_fg->setWordWrap(true);
    m_fg->setEditable(true);
    // Tab goes along the items from their particulars, an edit open or not, onto a new line past
    // the last; an empty last line is left.
    m_fg->setTabLines(ParticularCol, [this] { addLine(); });
    // Only the serial number and the amount are checked, the two columns the store writes as whole
    // numbers. Particulars and quantities are free text, the quantity up to 20 characters.
    checkNumberCells(*m_fg, [](int, int col) -> std::optional<NumberCell> {
        if (col == SrnoCol)
            return NumberCell{QStringLiteral("ValuationMachinTran"), QStringLiteral("Srno"),
                              QStringLiteral("Sr No")};
        if (col != AmountCol)
            return std::nullopt;
        return NumberCell{QStringLiteral("ValuationMachinTran"), QStringLiteral("Amount"),
                          QStringLiteral("Amount"), TypedFigure::Rupees};
    });

    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(m_instruction, 1);
    detailsLayout->addWidget(m_fg, 3);
    auto* remarkLayout = new QVBoxLayout(remarkPage);
    remarkLayout->addWidget(m_remark);

    m_command1 = button(this, "Command1", QStringLiteral("Delete Row"));
    m_cmdsaveas = button(this, "cmdsaveas", QStringLiteral("SAVE AS"));
    m_neetAmount = box(this, "NeetAmount");
    m_neetAmount->setReadOnly(true);
    m_neetAmount->setAlignment(Qt::AlignRight);
    // Stands until the first showTotal, so a new letter shows 0.00 until it is saved.
    m_neetAmount->setText(QStringLiteral("0.00"));
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_command1);
    foot->addWidget(m_cmdsaveas);
    foot->addStretch(1);
    foot->addWidget(label(this, QStringLiteral("Total Valuation"), m_neetAmount));
    foot->addWidget(m_neetAmount);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading());
    outer->addLayout(parties);
    outer->addWidget(m_tabs, 1);
    outer->addLayout(foot);

    connect(heading()->reportno(), &QLineEdit::editingFinished, this, [this] { SetReportLeft(); });
    // The heading row, the keys and the RTF copy are filled by code alone. Typing over a key would
    // tie the line to another stored row.
    connect(m_fg, &VeskGrid::beforeEdit, this, [this](int row, int col, bool* cancel) {
        if (row < m_fg->fixedRows() || col == TridCol || col == RtfCol)
            *cancel = true;
    });
    connect(m_fg, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) {
        guarded([&] { lineEdited(row, col, how == GridEditEnd::Enter); });
    });
    connect(m_command1, &QPushButton::clicked, this, [this] { guarded([&] { deleteRow(); }); });
    OpenEdit::onSave(*m_cmdsaveas, *this, [this] { guarded([&] { Save_as(); }); });
}

// A cell editor the window's going away ends reaches none of the window's handlers.
ValuMachin::~ValuMachin()
{
    // The grid is a child widget, deleted only in the base class's destructor, when this class's
    // members are already gone. Its connections have to be cut before that.
    m_fg->disconnect(this);
}

// An open_id below 1 means a new letter. Today's date is set in both cases; opening a stored
// letter then replaces it with the stored date.
void ValuMachin::Form_Load()
{
    m_stored = false;
    heading()->ReportDate()->setDate(QDate::currentDate());
    if (open_id < 1) {
        NewReport();
    } else {
        // Set before the fields are filled, so that SetReportLeft leaves the stored number text
        // alone.
        m_stored = true;
        openMAC();
        // Save_as turns the button off after a copy, so opening a letter has to turn it on again.
        m_cmdsaveas->setEnabled(true);
    }
    ReportTypeNo = kind().reportTypeNo;
}

void ValuMachin::Form_Activate()
{
    // The machinery letter is the active kind even while an old database is open.
    ReportTypeNo = kind().reportTypeNo;
    ValuationLetterWindow::Form_Activate();
}

void ValuMachin::NewReport()
{
    // Nothing is stored yet that could be copied.
    m_cmdsaveas->hide();
    m_fors->setEditText(QStringLiteral("The Divisional "));
    m_valutaerName->clear();
    m_valutaerAdd1->clear();
    GetSetDefaultText(m_instruction, QStringLiteral("Instruction"), 0);
    GetSetDefaultText(m_remark, QStringLiteral("remarkMACVAL"), 0);
    proposeNumber(Machine::nextReportNo());
    // Cuts the grid back to its heading; Colrowinc then adds the first item line, numbered 1, and
    // moves to it.
    m_fg->setRows(m_fg->fixedRows());
    Colrowinc();
    m_stored = false;
    // Has to follow both the proposed number and the reset of m_stored: while m_stored is true the
    // call does nothing.
    SetReportLeft();
}

// A stored letter keeps the number text it was stored with, even when its number is retyped.
void ValuMachin::SetReportLeft()
{
    if (m_stored)
        return;
    composeNumberText();
}

void ValuMachin::openMAC()
{
    m_cmdsaveas->show();
    const std::optional<Machine::Letter> letter = Machine::load(open_id);
    if (letter) {
        showNumbers(letter->reportDate, letter->reportNo, letter->reportLeft);
        m_fors->setEditText(letter->fors);
        m_valutaerName->setText(letter->valutaerName);
        m_valutaerAdd1->setText(letter->valutaerAdd1);
        m_instruction->setTextRtf(letter->instruction);
        m_remark->setTextRtf(letter->remark);
        m_froms->setText(letter->froms);
        m_fromsAddress->setText(letter->fromsAddress);
    }
    const QList<Machine::Line> lines = Machine::lines(open_id);
    // One row per line below the heading: three lines make four rows.
    m_fg->resetRows(int(lines.size()) + m_fg->fixedRows());
    for (int i = 0; i < lines.size(); ++i) {
        const Machine::Line& line = lines.at(i);
        const int r = i + m_fg->fixedRows();
        // The key stays in the hidden column; later saves and deletions find the stored row by it.
        m_fg->setTextMatrix(r, TridCol, QString::number(line.trid));
        m_fg->setTextMatrix(r, SrnoCol, line.srno);
        m_fg->setTextMatrix(r, ParticularCol, line.description);
        m_fg->setTextMatrix(r, QtyCol, line.qty);
        m_fg->setTextMatrix(r, AmountCol, line.amount);
        m_fg->setTextMatrix(r, RtfCol, line.descriptionRtf);
        m_fg->setRowHeight(r, LineHeight);
    }
    // A row to type the next line into.
    m_fg->setCurrentCell(m_fg->rows() - 1, SrnoCol);
    Colrowinc();
    showTotal();
    m_tabs->setCurrentIndex(0);
}

// Moves to the serial number of the next line, adding one when the current row is the last or lies
// in the heading. With three items, rows() is 4 and the current row 3: addLine makes rows() 5, row
// becomes 5 - 2 = 3, and the cell chosen is in row 4, the new line.
void ValuMachin::Colrowinc()
{
    int row = m_fg->row();
    if (row >= m_fg->rows() - 1 || row < m_fg->fixedRows()) {
        addLine();
        row = m_fg->rows() - 2;
    }
    m_fg->setCurrentCell(row + 1, SrnoCol);
}

// The new row's index doubles as its serial number: with the heading and three items, rows() is 4,
// so the line lands in row 4 and is numbered 4. The current cell is not moved; that is left to the
// caller.
void ValuMachin::addLine()
{
    const int added = m_fg->rows();
    m_fg->setRows(added + 1);
    m_fg->setRowHeight(added, LineHeight);
    m_fg->setTextMatrix(added, SrnoCol, QString::number(added));
}

Machine::Line ValuMachin::lineOf(int row) const
{
    // The values are matched to Line's members by position, and there the RTF comes before the
    // quantity, unlike in the grid. All but the key are strings, so a wrong order would still
    // compile.
    return {keyOfText(m_fg->textMatrix(row, TridCol)), m_fg->textMatrix(row, SrnoCol),
            m_fg->textMatrix(row, ParticularCol), m_fg->textMatrix(row, RtfCol), m_fg->textMatrix(row, QtyCol),
            m_fg->textMatrix(row, AmountCol)};
}

// Empty rows are passed on too. Leaving them out is the store's task, and save() relies on entry i
// being grid row i plus the fixed rows.
QList<Machine::Line> ValuMachin::shownLines() const
{
    QList<Machine::Line> lines;
    for (int r = m_fg->fixedRows(); r < m_fg->rows(); ++r)
        lines << lineOf(r);
    return lines;
}

void ValuMachin::lineEdited(int row, int col, bool enter)
{
    if (row < m_fg->fixedRows() || row >= m_fg->rows())
        return;
    if (col == ParticularCol) {
        const QString text = m_fg->textMatrix(row, ParticularCol);
        // The RTF is rebuilt only when the plain text really differs, so leaving a particular
        // unchanged keeps its stored formatting. An emptied particular clears the RTF as well.
        if (text != rtfToPlainText(m_fg->textMatrix(row, RtfCol)))
            m_fg->setTextMatrix(row, RtfCol, text.isEmpty() ? QString() : plainAsRtf(text));
    }
    if (col == AmountCol) {
        // Committing the amount stores the whole line, with whatever was typed in its other cells
        // before. Edits in the other columns wait for that or for a full save, and a new letter's
        // lines have no header to belong to yet.
        if (m_stored) {
            const qint64 trid = Machine::saveLine(open_id, lineOf(row));
            // The key is 0 for a line without a particular; its key cell is then left as it was.
            if (trid > 0)
                m_fg->setTextMatrix(row, TridCol, QString::number(trid));
        }
        if (enter) {
            // Colrowinc starts from the current row, so the edited row has to be made current
            // first.
            m_fg->setCurrentCell(row, AmountCol);
            Colrowinc();
        }
        return;
    }
    // Enter walks along the line, from serial number to particular, quantity and amount; only
    // Enter in the amount goes on to the next line.
    if (enter && col < AmountCol)
        m_fg->setCurrentCell(row, col + 1);
}

// Deletes the current line after a question whose default is the second button, No. A stored line
// leaves the database at once, without waiting for a save.
void ValuMachin::deleteRow()
{
    const int row = m_fg->row();
    if (row < m_fg->fixedRows() || row >= m_fg->rows())
        return;
    if (messageBox(QStringLiteral("Are you sure you want todelete this record ?"), QStringLiteral("Delete?"),
                   MsgIcon::Question, MsgButtons::YesNo, this, MsgDefault::Second) != MsgResult::Yes)
        return;
    // A row never stored has nothing to delete but its cells.
    if (const qint64 trid = keyOfText(m_fg->textMatrix(row, TridCol)); trid != 0)
        Machine::deleteLine(trid);
    // The cells go after the stored row, so if the deletion throws, the line is still on screen.
    m_fg->removeItem(row);
    // Removing the only item would leave just the heading; an empty row is put back to type into.
    if (m_fg->rows() == m_fg->fixedRows()) {
        m_fg->setRows(m_fg->fixedRows() + 1);
        m_fg->setRowHeight(m_fg->fixedRows(), LineHeight);
    }
}

Machine::Letter ValuMachin::shownLetter() const
{
    Machine::Letter l;
    // An id of 0 makes the store add a letter. During Save_as open_id still holds the original's
    // id, so m_stored decides and not open_id.
    l.id = m_stored ? open_id : 0;
    l.reportLeft = heading()->reporttext()->text();
    l.reportNo = heading()->reportno()->text();
    l.fors = m_fors->currentText();
    l.reportDate = heading()->ReportDate()->date();
    l.valutaerName = m_valutaerName->text();
    l.valutaerAdd1 = m_valutaerAdd1->text();
    l.instruction = m_instruction->textRtf();
    l.remark = m_remark->textRtf();
    l.froms = m_froms->text();
    l.fromsAddress = m_fromsAddress->text();
    return l;
}

void ValuMachin::Save_data()
{
    save();
}

// Returns false when a name is missing, with nothing stored and no key changed. Save_as needs this
// answer to know whether a copy was made.
bool ValuMachin::save()
{
    const Machine::Letter letter = shownLetter();
    const Machine::Refusal refusal = Machine::saveRefusal(letter);
    if (refusal != Machine::Refusal::None) {
        // The box handed to refuseSave is the one left empty. The cast gives the two branches a
        // common type, as a combo box and a line edit pointer have none by themselves.
        const bool noTo = refusal == Machine::Refusal::NoToName;
        refuseSave(noTo ? Machine::NoToNameText : Machine::NoForNameText, QStringLiteral("Save Error"),
                   noTo ? static_cast<QWidget*>(m_fors) : m_froms);
        return false;
    }
    const Machine::Saved saved = Machine::save(letter, shownLines());
    // The window takes the keys only once everything is stored.
    open_id = saved.id;
    // Keys {12, 13, 0} put 12 and 13 into rows 1 and 2 and leave row 3, a line without a
    // particular, as it was.
    for (int i = 0; i < saved.trids.size(); ++i)
        if (saved.trids.at(i) > 0)
            m_fg->setTextMatrix(i + m_fg->fixedRows(), TridCol, QString::number(saved.trids.at(i)));
    m_stored = true;
    // Needs the new open_id, since the sum is read by letter id.
    showTotal();
    return true;
}

void ValuMachin::showTotal()
{
    m_neetAmount->setText(Machine::totalText(Machine::total(open_id)));
}

// Stores the shown letter once more as a new one. With the row keys blanked and m_stored false,
// save() sees an unstored letter with unstored lines and adds them all, leaving the original's
// rows alone. The step returns a function that puts the keys and m_stored back; open_id needs no
// such undoing, as save() changes it only once the copy is stored.
void ValuMachin::Save_as()
{
    QList<int> rows;
    for (int r = m_fg->fixedRows(); r < m_fg->rows(); ++r)
        rows << r;
    const bool copied = saveCopy(
        Machine::nextReportNo(),
        [&] {
            const bool wasStored = m_stored;
            const std::function<void()> keysBack = forgetKeys(*m_fg, rows, TridCol, QString());
            m_stored = false;
            // This function outlives the step that makes it, so it holds copies of wasStored and
            // keysBack.
            return [this, wasStored, keysBack] {
                keysBack();
                m_stored = wasStored;
            };
        },
        [this] { return save(); });
    // The window now shows the copy; the button stays off until Form_Load opens a stored letter.
    if (copied)
        m_cmdsaveas->setEnabled(false);
}

void ValuMachin::Print_report()
{
    // The layout picks its lines from the database by letter id, not from the grid. An unstored
    // letter asks for id 0, the id that stands for no stored letter.
    ValuationPrint::showLayoutAlone(QStringLiteral("ValuationMachnERY"),
                                    QStringLiteral("{ValuationMachinTran.ValuationID} = ") + QString::number(m_stored ? open_id : 0));
}

} // namespace vesk
