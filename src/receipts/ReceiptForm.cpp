/*
 * Gathers unpaid survey reports into one receipt and stores, reloads, deletes or prints it. A
 * double click copies a report from the search list to the selected list, which supplies the
 * totals and the report numbers that save hands to ReceiptStore. m_billTransactionno names the
 * report whose lines the fee grid shows, so it is set before LoadBillLines runs. Receipt amounts
 * are stored line by line as they are typed, ahead of the receipt itself, and closeEvent clears
 * them when m_receiptOnFile is false. m_receiptNo is 0 while the page holds no stored receipt.
 */
#include "receipts/ReceiptForm.h"

#include "common/AppState.h"
#include "common/FieldSize.h"
#include "common/GuardedStep.h"
#include "common/NumberBox.h"
#include "common/NumberCells.h"
#include "common/PrintState.h"
#include "masters/MasterGrid.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/KeyCodes.h"
#include "platform/grid/VeskGrid.h"
#include "platform/reportengine/Report.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "printing/PreparedLayout.h"
#include "printpreview/PrintPreview.h"
#include "receipts/ReceiptGrid.h"
#include "receipts/ReceiptRegisterPage.h"
#include "receipts/ReceiptRules.h"
#include "receipts/ReceiptStore.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace vesk {

namespace {

// One opener serves every ReceiptForm. Being a function's static, it is constructed on first use,
// so setReportOpener can be called before a form exists.
ReceiptForm::ReportOpener& reportOpener()
{
    static ReceiptForm::ReportOpener opener;
    return opener;
}

// A maxLength of 0 keeps the line edit's own limit instead of forbidding input.
QLineEdit* box(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel* caption(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Gives 0 for whatever cannot be a transaction number, and callers take 0 as no report. The range
// is tested while the value is still a double, because converting one beyond 2147483647 to qint32
// is undefined.
qint32 wholeNumber(const QString& text)
{
    const double value = roundHalfEven(leadingNumber(text));
    return value >= 1 && value <= 2147483647.0 ? qint32(value) : 0;
}

// Indexed by column and shared by both report lists, whose columns match because AddSelectedReport
// copies them across. Column 0 holds the transaction number and is hidden as well.
const QList<int> ListWidths{0, 1200, 1500, 2200, 1700, 900, 1000, 1000, 900, 1800, 1100, 2800};

// The position of a heading is its column number, and the list's length sets the fee grid's column
// count. A heading added in the middle shifts the columns that LoadBillLines fills by number and
// those behind AmountCol, BillidCol and ReceiptAmountCol.
const QStringList FeeHeadings{QString(),     QStringLiteral("Sr No"),       QStringLiteral("Description"),
                              QStringLiteral("Amount"), QStringLiteral("Fieldname"), QStringLiteral("GroupFields"),
                              QStringLiteral("Billid"), QStringLiteral("Receipt Amount")};

} // namespace

// The widgets must exist before the first load, which fills the register and, through the
// callback, the list of unpaid reports. Remove Row starts disabled and waits for the selected list
// to get the focus.
ReceiptForm::ReceiptForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReceiptForm"));
    setWindowTitle(QStringLiteral("Receipt Form"));
    build();
    guarded([&] {
        m_tabs->setCurrentIndex(0);
        m_receiptNo = 0;
        m_register->LoadReceiptRegisterBeside([this] { LoadUnpaidReports(); });
    });
    m_receiptSaved = false;
    m_cmdDelete->setEnabled(false);
    m_lblSearchWith->setText(m_searchField);
}

ReceiptForm::~ReceiptForm() = default;

// Replaces the opener for all forms at once. With an empty one, openReport still sets the current
// report but opens nothing.
void ReceiptForm::setReportOpener(ReportOpener opener)
{
    reportOpener() = std::move(opener);
}

// Gives the form's steps the same title and parent window. A step may return nothing or, like
// save, a bool.
template <class F>
bool ReceiptForm::guarded(F&& step)
{
    return runGuarded(QStringLiteral("Receipt Form"), this, std::forward<F>(step));
}

// Creates the widgets first, then the layouts, then the connections, since the handlers reach the
// widgets through the member pointers. Qt's parent chain owns them all, so the raw pointers are
// not deleted by hand.
void ReceiptForm::build()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    auto* page = new QWidget(m_tabs);
    m_register = new ReceiptRegisterPage(m_tabs);
    m_tabs->addTab(page, QStringLiteral("&Receipt Form"));
    m_tabs->addTab(m_register, QStringLiteral("Receipt Re&gister"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_tabs);

    m_txtSearch = box(page, "TxtSearch");
    m_lblSearchWith = new QLabel(page);
    m_lblSearchWith->setObjectName(QStringLiteral("LblSearchWith"));
    m_fgPolicy = new VeskGrid(page);
    m_fgPolicy->setObjectName(QStringLiteral("FgPolicy"));
    m_fgReceipt = new VeskGrid(page);
    m_fgReceipt->setObjectName(QStringLiteral("FgReceipt"));
    m_fg4 = new VeskGrid(page);
    m_fg4->setObjectName(QStringLiteral("fg4"));
    m_fg4->setCaptionsWhole(true);
    ReceiptGrid::makeList(*m_fgPolicy);
    ReceiptGrid::makeList(*m_fgReceipt);

    m_lblReceptNo = new QLabel(page);
    m_lblReceptNo->setObjectName(QStringLiteral("LblReceptNo"));
    m_receiptDate = new DatePicker(page);
    m_receiptDate->setObjectName(QStringLiteral("DTReceiptDate"));
    m_bank = box(page, "CmbBank");
    m_cheque = box(page, "TxtCheqNo", 50);
    m_chequeDate = new DatePicker(page);
    m_chequeDate->setObjectName(QStringLiteral("DtCheqDate"));
    m_received = box(page, "TxtReceivedAmt", 20);
    m_tds = box(page, "TxtTds", 20);
    m_billTotal = box(page, "TxtBillTotal");
    m_serviceTax = box(page, "txtsertax");
    for (QLineEdit* total : {m_billTotal, m_serviceTax}) {
        total->setReadOnly(true);
        total->setAlignment(Qt::AlignRight);
        total->setFocusPolicy(Qt::ClickFocus); // figures worked out, taking no keys: Tab passes them
    }
    guarded([&] { limitToField(*m_bank, QStringLiteral("Receipt"), QStringLiteral("Accountname")); });
    NumberBox::attach(*m_received, {QStringLiteral("Receipt"), QStringLiteral("RecivedAmount"),
                                    QStringLiteral("Received Amount"), TypedFigure::Rupees});
    NumberBox::attach(*m_tds, {QStringLiteral("Receipt"), QStringLiteral("TDS"), QStringLiteral("TDS"),
                               TypedFigure::Rupees});

    m_cmdSave = button(page, "CmdSave", QStringLiteral("&Save"));
    m_cmdNew = button(page, "CmdNew", QStringLiteral("&New"));
    m_cmdClose = button(page, "CmdClose", QStringLiteral("&Close"));
    m_cmdDelete = button(page, "CmdDelete", QStringLiteral("&Remove Row"));
    m_openre = button(page, "Openre", QStringLiteral("Open report"));
    m_cmdDelRecpt = button(page, "CmdDelRecpt", QStringLiteral("&Delete Receipt"));
    // Picking a row of the selected list enables it.
    m_openre->setEnabled(false);

    // The fee grid: one fixed column, the line's fields, only "Receipt Amount" edited.
    m_fg4->setCols(int(FeeHeadings.size()));
    // The heading and one blank line, the same state that ClearReceipt goes back to.
    m_fg4->setRows(2);
    m_fg4->setFixedRows(1);
    m_fg4->setFixedCols(1);
    for (int c = 0; c < FeeHeadings.size(); ++c)
        m_fg4->setTextMatrix(0, c, FeeHeadings.at(c));
    // These columns are hidden but still filled: feeEdited reads the bill line's key from one of
    // them.
    for (int c : {4, 5, 6})
        m_fg4->setColHidden(c, true);
    m_fg4->setColWidth(0, 250);
    m_fg4->setColWidth(1, 700);
    m_fg4->setColWidth(AmountCol, 1300);
    m_fg4->setColWidth(ReceiptAmountCol, 1800);
    m_fg4->setStretchCol(2);
    m_fg4->setMinimumWidth(m_fg4->wholeWidth()); // the description's heading whole
    // An empty result leaves a column without a number check; the receipt amount is the one column
    // that can be typed in.
    checkNumberCells(*m_fg4, [](int, int col) -> std::optional<NumberCell> {
        if (col != ReceiptAmountCol)
            return std::nullopt;
        return NumberCell{QStringLiteral("SurveyfeeBill"), QStringLiteral("ReceiptFee"),
                          QStringLiteral("Receipt Amount"), TypedFigure::Rupees};
    });

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search By :"), page));
    search->addWidget(m_lblSearchWith);
    search->addWidget(m_txtSearch, 1);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Receipt No :"), m_lblReceptNo);
    fields->addRow(QStringLiteral("Receipt Date :"), m_receiptDate);
    fields->addRow(QStringLiteral("Bank Name :"), m_bank);
    fields->addRow(QStringLiteral("Cheque No :"), m_cheque);
    fields->addRow(QStringLiteral("Cheque Date :"), m_chequeDate);
    fields->addRow(QStringLiteral("Received Amount :"), m_received);
    fields->addRow(QStringLiteral("TDS :"), m_tds);

    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("Total Bill :"), m_billTotal);
    totals->addRow(QStringLiteral("Total Service Tax :"), m_serviceTax);

    auto* buttons = new QGridLayout;
    buttons->addWidget(m_cmdSave, 0, 0);
    buttons->addWidget(m_cmdNew, 0, 1);
    buttons->addWidget(m_cmdClose, 0, 2);
    buttons->addWidget(m_cmdDelete, 1, 0);
    buttons->addWidget(m_openre, 1, 1);
    buttons->addWidget(m_cmdDelRecpt, 1, 2);

    auto* left = new QVBoxLayout;
    left->addLayout(search);
    left->addWidget(caption(page, QStringLiteral("Survey Report Register ")));
    left->addWidget(m_fgPolicy, 3);
    left->addWidget(caption(page, QStringLiteral("Survey Report Selected List")));
    left->addWidget(m_fgReceipt, 2);

    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(caption(page, QStringLiteral("Survey Fee Details ")));
    right->addWidget(m_fg4, 1);
    right->addLayout(totals);
    right->addLayout(buttons);

    // This layout belongs to the page. The inner ones were made without a parent and pass to it as
    // they are added, the lists taking three parts of the width and the receipt two.
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    // Each change of the text searches again, so the list follows the typing without a search
    // button.
    connect(m_txtSearch, &QLineEdit::textChanged, this, [this] { guarded([&] { LoadUnpaidReports(); }); });
    // A click anywhere in a column chooses it as the search field, whatever the row. The list
    // itself changes at the next search.
    connect(m_fgPolicy, &VeskGrid::clicked, this, [this](int, int col) { searchColumnPicked(col); });
    connect(m_fgPolicy, &VeskGrid::doubleClicked, this, [this](int row, int) { guarded([&] { AddSelectedReport(row); }); });
    // A report of the selected list is taken by a click or by the keys that move to it, or
    // Enter, so that the fee lines shown are always those of the row the typist is on.
    MasterGrid::pickRows(*m_fgReceipt, this, [this](int row) {
        m_openre->setEnabled(true);
        // LoadBillLines works on this member, so it is set first. A row without a usable number
        // leaves the fee lines and totals as they were.
        m_billTransactionno = wholeNumber(m_fgReceipt->textMatrix(row, 0));
        if (m_billTransactionno != 0)
            guarded([&] {
                LoadBillLines();
                ShowReceiptTotals();
            });
    });
    connect(m_fgReceipt, &VeskGrid::keyDown, this, [this](int* keyCode, Qt::KeyboardModifiers) {
        if (*keyCode == KeyCode::Delete)
            guarded([&] { removeRow(); });
    });
    // The focus goes to the table view inside the grid, not to the grid itself, so the filter has
    // to sit on the view.
    m_fgReceipt->view()->installEventFilter(this);
    // Tab goes down the receipt amounts, the one column typed, and on to the receipt's date
    // past the last line.
    const auto takesTyping = [this](int row, int col) { return col == ReceiptAmountCol && row >= m_fg4->fixedRows(); };
    m_fg4->setTabColumn(ReceiptAmountCol, [](int) { return true; }, takesTyping);
    // The test that steers Tab also refuses an editor in any other cell, so the bill's own figures
    // cannot be typed over.
    connect(m_fg4, &VeskGrid::beforeEdit, this, [takesTyping](int row, int col, bool* cancel) {
        if (!takesTyping(row, col))
            *cancel = true;
    });
    connect(m_fg4, &VeskGrid::afterEdit, this, [this](int row, int col, GridEditEnd how) {
        if (how != GridEditEnd::Escape) // Esc takes the typing back: nothing is stored
            guarded([&] { feeEdited(row, col, how == GridEditEnd::Enter); });
    });

    OpenEdit::onSave(*m_cmdSave, *this, [this] { guarded([&] { return save(); }); });
    connect(m_cmdNew, &QPushButton::clicked, this, [this] { newReceipt(); });
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { guarded([&] { removeRow(); }); });
    connect(m_openre, &QPushButton::clicked, this, [this] { guarded([&] { openReport(); }); });
    connect(m_cmdDelRecpt, &QPushButton::clicked, this, [this] { guarded([&] { deleteReceipt(); }); });
    // A receipt picked from the register is on file, which keeps closeEvent from clearing the line
    // amounts of its reports. m_receiptSaved, the flag that blocks removeRow, is not touched here.
    connect(m_register, &ReceiptRegisterPage::receiptPicked, this, [this](qint64 number) {
        guarded([&] { LoadStoredReceipt(number); });
        m_receiptOnFile = true;
    });
}

QSize ReceiptForm::sizeHint() const
{
    return {1200, 640};
}

// Enables Remove Row once the selected list gets the focus. The event is passed on in any case,
// because swallowing it would upset the list's own focus handling.
bool ReceiptForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fgReceipt->view() && event->type() == QEvent::FocusIn)
        m_cmdDelete->setEnabled(true);
    return QWidget::eventFilter(watched, event);
}

// The heading text itself becomes the search field and the label beside the search box, so the
// list's headings have to be names that the search understands.
void ReceiptForm::searchColumnPicked(int col)
{
    if (col < 0 || col >= m_fgPolicy->cols())
        return;
    m_searchField = m_fgPolicy->textMatrix(0, col);
    m_lblSearchWith->setText(m_searchField);
}

// Refills the unpaid list from the chosen field and the typed text. Without a field it tells the
// user and leaves the list alone. Saving and deleting a receipt call it too, since both change
// what is stored.
void ReceiptForm::LoadUnpaidReports()
{
    if (m_searchField.isEmpty()) {
        messageBox(QStringLiteral(" Please click on which field you have to search ! "), QString(), MsgIcon::Exclamation,
                   MsgButtons::OkOnly, this);
        m_fgPolicy->setFocus();
        return;
    }
    ReceiptGrid::show(*m_fgPolicy, m_unpaid.search(m_searchField, m_txtSearch->text()));
    // Widths and hiding are applied after each fill, which keeps the transaction number in column
    // 0 out of sight while AddSelectedReport can still read it.
    ReceiptGrid::setWidths(*m_fgPolicy, ListWidths);
    m_fgPolicy->setColHidden(0, true);
}

// Copies a row of the unpaid list to the selected list, unless its transaction number is already
// there. A report picked twice is therefore listed once, but its fee lines are shown again either
// way.
void ReceiptForm::AddSelectedReport(int row)
{
    if (ReceiptGrid::count(*m_fgPolicy) < 1 || row < m_fgPolicy->fixedRows() || row >= m_fgPolicy->rows())
        return;
    const QString transactionno = m_fgPolicy->textMatrix(row, 0);
    if (m_fgReceipt->findRow(transactionno, m_fgReceipt->fixedRows(), 0) < 0) {
        const int cols = m_fgPolicy->cols();
        // The selected list takes its columns and headings from the unpaid list, so the cells
        // copied below have somewhere to go even when it was empty.
        m_fgReceipt->setCols(cols);
        for (int c = 0; c < cols; ++c)
            m_fgReceipt->setTextMatrix(0, c, m_fgPolicy->textMatrix(0, c));
        // The old row count is the index of the new row: with the heading alone it is 1, and the
        // grid grows to 2 rows.
        const int added = m_fgReceipt->rows();
        m_fgReceipt->setRows(added + 1);
        for (int c = 0; c < cols; ++c)
            m_fgReceipt->setTextMatrix(added, c, m_fgPolicy->textMatrix(row, c));
        ReceiptGrid::setWidths(*m_fgReceipt, ListWidths);
        m_fgReceipt->setColHidden(0, true);
    }
    m_billTransactionno = wholeNumber(transactionno);
    if (m_billTransactionno != 0) {
        LoadBillLines();
        ShowReceiptTotals();
    }
}

// Fills the fee grid with the bill lines of m_billTransactionno, which the caller has set.
void ReceiptForm::LoadBillLines()
{
    const QList<ReceiptStore::BillLine> lines = ReceiptStore::billLines(m_billTransactionno);
    if (lines.isEmpty()) {
        // feeEdited stores against the key in the Billid column, so the keys of the report shown
        // before must not stay behind.
        for (int r = m_fg4->fixedRows(); r < m_fg4->rows(); ++r) {
            m_fg4->setTextMatrix(r, AmountCol, QString());
            m_fg4->setTextMatrix(r, BillidCol, QString());
        }
        return;
    }
    m_fg4->resetRows(int(lines.size()) + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const ReceiptStore::BillLine& line = lines.at(i);
        const int r = i + 1;
        m_fg4->setTextMatrix(r, 1, line.sequence);
        m_fg4->setTextMatrix(r, 2, line.heading);
        m_fg4->setTextMatrix(r, AmountCol, line.amount);
        m_fg4->setTextMatrix(r, 4, line.field1);
        m_fg4->setTextMatrix(r, 5, line.groupFields);
        m_fg4->setTextMatrix(r, BillidCol, QString::number(line.billid));
        // A line with no receipt yet, or a receipt of zero, is offered at its full bill amount.
        // With a bill of 500, a stored 0 shows 500 and a stored 300 shows 300. The offered figure
        // is not stored by showing it; feeEdited does that after an edit.
        const bool received = !line.receiptFee.isEmpty() && leadingNumber(line.receiptFee) != 0;
        m_fg4->setTextMatrix(r, ReceiptAmountCol, received ? line.receiptFee : line.amount);
    }
    m_fg4->setRowHeights(1, m_fg4->rows() - 1, 450);
}

// Adds up columns 7 (fees) and 6 (service tax) of the selected list. The two boxes are more than
// display: save checks and stores their text, so this has to run after the list gains or loses a
// report.
void ReceiptForm::ShowReceiptTotals()
{
    QList<double> fees;
    QList<double> taxes;
    for (int r = m_fgReceipt->fixedRows(); r < m_fgReceipt->rows(); ++r) {
        fees << leadingNumber(m_fgReceipt->textMatrix(r, 7));
        taxes << leadingNumber(m_fgReceipt->textMatrix(r, 6));
    }
    m_billTotal->setText(ReceiptRules::totalText(fees));
    m_serviceTax->setText(ReceiptRules::totalText(taxes));
}

// Checks a typed receipt amount against its bill line and stores it at once, without waiting for
// Save. The check comes first, so a refused amount does not reach the store. Nothing happens while
// the selected list is empty.
void ReceiptForm::feeEdited(int row, int col, bool enter)
{
    if (col != ReceiptAmountCol || ReceiptGrid::count(*m_fgReceipt) < 1)
        return;
    const QString amount = m_fg4->textMatrix(row, AmountCol);
    const QString receipt = m_fg4->textMatrix(row, ReceiptAmountCol);
    if (!ReceiptRules::lineTakes(amount, receipt)) {
        messageBox(QStringLiteral(" Please Check Your Amount,It's Not Be Greater Than Bill Amount ! "), QString(),
                   MsgIcon::Exclamation, MsgButtons::OkOnly, this);
        m_fg4->setFocus();
        return;
    }
    const qint64 billid = keyOfText(m_fg4->textMatrix(row, BillidCol));
    // A row without a positive key has no stored bill line to write to.
    if (billid > 0)
        ReceiptStore::storeLineReceipt(billid, leadingNumber(receipt));
    // Enter goes down to the next amount and stops at the last line. Edits ended in another way
    // leave the cursor to the grid.
    if (enter && row < m_fg4->rows() - 1) {
        m_fg4->setCurrentCell(row + 1, ReceiptAmountCol);
        m_fg4->setFocus();
    }
}

// Rows whose number does not convert are left out, so save and closeEvent do not pass a 0 to the
// store.
QList<qint32> ReceiptForm::listedReports() const
{
    QList<qint32> reports;
    for (int r = m_fgReceipt->fixedRows(); r < m_fgReceipt->rows(); ++r)
        if (const qint32 transactionno = wholeNumber(m_fgReceipt->textMatrix(r, 0)); transactionno != 0)
            reports << transactionno;
    return reports;
}

// For callers that have no use for save's result.
void ReceiptForm::Save_data()
{
    save();
}

// Stores the page as one receipt and returns false when the rules refuse it, with the focus on the
// field to be put right. m_receiptNo goes in with the receipt, 0 for a new one, and the number
// that comes back replaces it, so a second Save carries the number of the first.
bool ReceiptForm::save()
{
    using ReceiptRules::Refusal;
    const Refusal refusal = ReceiptRules::saveRefusal({m_received->text(), m_tds->text(), m_billTotal->text(), m_serviceTax->text(),
                                                       ReceiptGrid::count(*m_fgReceipt), m_bank->text(), m_cheque->text()});
    if (refusal != Refusal::None) {
        // The callback may be unset. It runs before the message, which holds up the code until the
        // user answers.
        if (StopSaveProgress)
            StopSaveProgress();
        switch (refusal) {
        case Refusal::ReceivedAboveBill:
            messageBox(QStringLiteral("Your Amount Is Greater Than Bill Amount !"), QStringLiteral("Please Check Your Amount"),
                       MsgIcon::Exclamation, MsgButtons::OkOnly, this);
            m_received->setFocus();
            break;
        case Refusal::NoReports:
            messageBox(QStringLiteral("Please Add Records First ! "), QString(), MsgIcon::Critical, MsgButtons::OkOnly, this);
            m_fgPolicy->setFocus();
            break;
        case Refusal::NoBank:
            messageBox(QStringLiteral("Please Enter Account Name First ! "), QString(), MsgIcon::Critical,
                       MsgButtons::OkOnly, this);
            m_bank->setFocus();
            break;
        case Refusal::NoCheque:
            messageBox(QStringLiteral("Please Enter Cheqe No ! "), QString(), MsgIcon::Critical, MsgButtons::OkOnly, this);
            m_cheque->setFocus();
            break;
        // Cannot occur inside this branch; it is there so that the switch names the value too.
        case Refusal::None:
            break;
        }
        return false;
    }
    ReceiptStore::Receipt receipt;
    receipt.number = m_receiptNo;
    receipt.receiptDate = m_receiptDate->date();
    receipt.received = m_received->text();
    receipt.tds = m_tds->text();
    receipt.surveyFee = m_billTotal->text();
    receipt.serviceTax = m_serviceTax->text();
    receipt.cheque = m_cheque->text();
    receipt.bank = m_bank->text();
    receipt.chequeDate = m_chequeDate->date();
    // The window changes only once the receipt and its marks are stored.
    m_receiptNo = ReceiptStore::saveReceipt(receipt, listedReports());
    m_lblReceptNo->setText(QString::number(m_receiptNo));
    // Two flags with different uses: this one makes removeRow do nothing, the next keeps
    // closeEvent from clearing the line amounts.
    m_receiptSaved = true;
    m_receiptOnFile = true;
    m_register->LoadReceiptRegister();
    LoadUnpaidReports();
    return true;
}

// Takes the current report off the receipt, both in the store and in the list. It does nothing
// once the receipt has been saved in this window, until newReceipt resets the flag. The question
// defaults to No, so a stray Enter removes nothing.
void ReceiptForm::removeRow()
{
    if (m_receiptSaved)
        return;
    const int row = m_fgReceipt->row();
    if (ReceiptGrid::count(*m_fgReceipt) < 1 || row < m_fgReceipt->fixedRows() || row >= m_fgReceipt->rows())
        return;
    if (messageBox(QStringLiteral(" Do you want to delete this record ? "), QString(), MsgIcon::None, MsgButtons::YesNo,
                   this, MsgDefault::Second) != MsgResult::Yes)
        return;
    // The store comes first: if it throws, the row is still listed and the totals still match the
    // list.
    ReceiptStore::releaseReport(wholeNumber(m_fgReceipt->textMatrix(row, 0)));
    m_fgReceipt->removeItem(row);
    ShowReceiptTotals();
}

// Empties the page for a new receipt. With m_receiptNo at 0, deleteReceipt does nothing,
// Print_report asks for a save first, and the next save goes in without a number. The selected
// list keeps its heading row.
void ReceiptForm::ClearReceipt()
{
    m_receiptNo = 0;
    m_fgReceipt->setRows(1);
    m_billTotal->clear();
    m_serviceTax->clear();
    m_bank->clear();
    m_cheque->clear();
    m_received->clear();
    m_tds->clear();
    m_fg4->resetRows(2);
    m_receiptDate->setDate(QDate::currentDate());
    m_chequeDate->setDate(QDate::currentDate());
    m_bank->setFocus();
}

// Besides clearing the page it resets both flags, so rows can be removed again and closing the
// window clears the line amounts of the reports listed by then.
void ReceiptForm::newReceipt()
{
    ClearReceipt();
    m_receiptSaved = false;
    m_receiptOnFile = false;
}

// Passes the current report to the opener through the global CurTransactionno and ReportTypeNo as
// well as the argument, so both are set before the call. The row is checked here because the
// button stays enabled after the list is emptied.
void ReceiptForm::openReport()
{
    const int row = m_fgReceipt->row();
    if (row < m_fgReceipt->fixedRows() || row >= m_fgReceipt->rows())
        return;
    const qint32 transactionno = wholeNumber(m_fgReceipt->textMatrix(row, 0));
    if (transactionno == 0)
        return;
    CurTransactionno = transactionno;
    const std::optional<QString> kind = ReceiptStore::reportKind(transactionno);
    if (!kind) {
        messageBox(QStringLiteral("Record not found in register!"), QStringLiteral("Error open"), MsgIcon::Exclamation,
                   MsgButtons::OkOnly, this);
        return;
    }
    // A kind that reportTypeNo does not know leaves ReportTypeNo at its former value, and the
    // report is opened all the same.
    if (const std::optional<int> typeNo = ReceiptRules::reportTypeNo(*kind))
        ReportTypeNo = *typeNo;
    if (reportOpener())
        reportOpener()(transactionno);
}

// Brings a receipt from the register back to the first tab. Number 0 stops after resetting
// m_receiptNo, with the page otherwise unchanged. The totals are worked out again from the listed
// reports instead of being taken from the stored receipt.
void ReceiptForm::LoadStoredReceipt(qint64 number)
{
    m_receiptNo = number;
    if (number == 0)
        return;
    ReceiptGrid::show(*m_fgReceipt, ReceiptStore::receiptReports(number));
    m_fgReceipt->setColHidden(0, true);
    if (const std::optional<ReceiptStore::Receipt> stored = ReceiptStore::loadReceipt(number)) {
        m_lblReceptNo->setText(QString::number(stored->number));
        // A stored date that is missing or invalid is shown as today's.
        m_receiptDate->setDate(stored->receiptDate.isValid() ? stored->receiptDate : QDate::currentDate());
        m_bank->setText(stored->bank);
        m_cheque->setText(stored->cheque);
        m_chequeDate->setDate(stored->chequeDate.isValid() ? stored->chequeDate : QDate::currentDate());
        m_received->setText(stored->received);
        m_tds->setText(stored->tds);
    }
    ShowReceiptTotals();
    m_tabs->setCurrentIndex(0);
}

// Deletes the receipt on the page after a question that defaults to No. The number must still be
// in m_receiptNo for the delete, so the page is cleared last.
void ReceiptForm::deleteReceipt()
{
    if (m_receiptNo == 0)
        return;
    if (messageBox(QStringLiteral(" Do You Want To Delete This Receipt ? "), QStringLiteral("Delete Receipt "),
                   MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second) != MsgResult::Yes)
        return;
    ReceiptStore::deleteReceipt(m_receiptNo);
    m_register->LoadReceiptRegister();
    LoadUnpaidReports();
    // As New: the page is empty for a new receipt, which is neither saved nor on file.
    newReceipt();
}

void ReceiptForm::Print_report()
{
    if (m_receiptNo == 0) {
        messageBox(QStringLiteral("Save the receipt before printing it."), QString(), MsgIcon::Information,
                   MsgButtons::OkOnly, this);
        return;
    }
    // The receipt number completes the layout's selection: for receipt 12 the text ends in "=12",
    // which limits the print to that receipt.
    PrintPreview::showFor(
        &preparedLayout(QStringLiteral("ReceiptReport"), QStringLiteral(" {Receipt.Reciptno} =") + QString::number(m_receiptNo)),
        0, QString(), 0);
}

// feeEdited has already stored the typed amounts, so closing without a receipt on file would leave
// them on bills that no receipt covers. They are cleared for the reports still listed, before the
// base class handles the event.
void ReceiptForm::closeEvent(QCloseEvent* event)
{
    if (!m_receiptOnFile) {
        const QList<qint32> reports = listedReports();
        runLogged(lcUi(), QStringLiteral("ReceiptForm close"), [&] { ReceiptStore::clearLineReceipts(reports); });
    }
    QWidget::closeEvent(event);
}

} // namespace vesk
