/*
 * Runs a form that edits stored letters and prints the outstanding bills under them. The chosen
 * scope decides which boxes are enabled and, on printing, which bills the layout selects. The
 * letter code box ties the two texts to a stored letter: loading a grid row fills it, a new letter
 * empties it, and saving and deleting go by it. The grid is read again from SampleLetterStore
 * after each save and delete. build creates the widgets every other method uses, so it runs first.
 */
#include "registers/OutstandingBill.h"

#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "masters/MasterWidgets.h"
#include "platform/core/NumberText.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "printing/ReportLocation.h"
#include "printpreview/PrintPreview.h"
#include "registers/OfficeChoice.h"
#include "registers/OutstandingSelection.h"
#include "registers/RegisterLayouts.h"
#include "registers/SampleLetterStore.h"
#include "registers/ShownBox.h"
#include "textservices/RtfFieldConvention.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <utility>

namespace vesk {

namespace {

// Both letter texts are made here so that they behave alike under Tab; they differ only in object
// name and zoomSql.
RichTextBox* letterBox(QWidget* parent, const char* name, const QString& zoomSql)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(QLatin1String(name));
    RtfFieldOptions options;
    options.zoomSql = zoomSql;
    options.tabMovesOn = true;
    RtfFieldConvention::attach(box, options);
    return box;
}

// The stored plain text, in the box's own font: no formatting of what it held before.
void showPlain(RichTextBox& box, const QString& text)
{
    // Clearing a text edit can leave its current character format in force when the cursor already
    // stands at the start, so the format is reset before the new text goes in.
    box.clear();
    box.setCurrentCharFormat(QTextCharFormat());
    box.setPlainText(text);
}

qint64 codeOfText(const QString& text)
{
    // A fraction is cut off, so 12.7 gives 12, while 0.5, a negative number or a value above
    // 9.0e15 gives 0. The upper limit stays below 2^53, up to which a double holds every whole
    // number exactly, and keeps the cast within qint64.
    const double value = leadingNumber(text);
    return value >= 1 && value <= 9.0e15 ? qint64(value) : 0;
}

} // namespace

OutstandingBill::OutstandingBill(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("outstandingbill"));
    setWindowTitle(QStringLiteral("Outstanding Bill Report"));
    build();
    m_options[2]->setChecked(true);
    // Both lists are read in one guarded step, so an exception from the insurers skips the letters
    // too.
    guarded([&] {
        m_choice->loadCompanies();
        FillLetterGrid();
    });
    scopeChosen();
}

OutstandingBill::~OutstandingBill() = default;

// Gives the form's database steps one caption and one parent window. The template can be defined
// in this source file because it is private and called only here.
template <class F>
bool OutstandingBill::guarded(F&& step)
{
    return runGuarded(QStringLiteral("Outstanding Bill Report"), this, std::forward<F>(step));
}

// std::exchange returns the old flag while setting it, so only the first showing moves the focus.
// The box can take it because the constructor checks option 2, which enables the insurer.
void OutstandingBill::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // It opens in the insurer, not on the scope's options, which take no typing: a blank
    // typed there would choose "ALL".
    if (!std::exchange(m_opened, true))
        m_company->setFocus(Qt::TabFocusReason);
}

QSize OutstandingBill::sizeHint() const
{
    return {900, 640};
}

void OutstandingBill::build()
{
    auto* scope = new QGroupBox(this);
    auto* scopeRow = new QHBoxLayout(scope);
    // The order is binding: Print_report casts the option's index straight to RegisterScope.
    const char* captions[] = {"ALL", "COMPANY WISE", "BRANCH WISE"};
    for (int i = 0; i < 3; ++i) {
        m_options[i] = new QRadioButton(QLatin1String(captions[i]), scope);
        m_options[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        scopeRow->addWidget(m_options[i]);
        // The option losing its check signals as well; acting only on the one that gains it runs
        // scopeChosen once for each change.
        connect(m_options[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                scopeChosen();
        });
    }
    m_company = new QComboBox(this);
    m_company->setObjectName(QStringLiteral("companycombo"));
    m_office = new QComboBox(this);
    m_office->setObjectName(QStringLiteral("BranchCombo"));
    m_choice = new OfficeChoice(m_company, m_office, this);

    m_grid = new VeskGrid(this);
    m_grid->setObjectName(QStringLiteral("SampleLetterGrid"));
    m_grid->setCaptionsWhole(true);
    m_grid->setEditable(false);
    m_grid->setCols(4);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    // The positions must agree with CodeCol, TextCol and OfficeCol (1, 2 and 3); column 0 has no
    // heading and stays empty.
    const QStringList heads{QString(), QStringLiteral("LETTER CODE"), QStringLiteral("LETTER DESCRIPTION"),
                            QStringLiteral("BRANCH AUTO CODE")};
    const int widths[] = {200, 1300, 6000, 1700};
    for (int c = 0; c < 4; ++c) {
        m_grid->setTextMatrix(0, c, heads.at(c));
        m_grid->setColWidth(c, widths[c]);
    }
    connect(m_grid, &VeskGrid::doubleClicked, this, [this](int row, int) { guarded([&] { loadLetter(row); }); });

    m_header = letterBox(this, "headerrtf", QStringLiteral(" SELECT SampleLetter.LetterDescription From SampleLetter;"));
    m_footer = letterBox(this, "footerrtf", QStringLiteral(" SELECT SampleLetter.LetterDescription2 From SampleLetter;"));
    m_header->installEventFilter(this);
    m_code = shownBox(this, QStringLiteral("lettercode"));
    m_cmdNew = MasterWidgets::makeButton(this, QStringLiteral("&New Letter"), QStringLiteral("CmdNew"));
    m_cmdDel = MasterWidgets::makeButton(this, QStringLiteral("&Delete"), QStringLiteral("CmdDel"));
    // newLetter only empties boxes and reads no database, so it runs without guarded, unlike
    // deleteLetter.
    connect(m_cmdNew, &QPushButton::clicked, this, [this] { newLetter(); });
    connect(m_cmdDel, &QPushButton::clicked, this, [this] { guarded([&] { deleteLetter(); }); });

    auto* to = new QLabel(QStringLiteral("To, "), this);
    to->setObjectName(QStringLiteral("Tothe"));
    auto* manager = new QLabel(QStringLiteral("The Divisional/Branch Manager"), this);
    manager->setObjectName(QStringLiteral("Text2"));

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Insurer"), this), 0, 0);
    form->addWidget(m_company, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Office"), this), 1, 0);
    form->addWidget(m_office, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Letter code"), this), 2, 0);
    form->addWidget(m_code, 2, 1);
    form->setColumnStretch(1, 1);

    // Offered; nothing reads it.
    auto* hub = new QCheckBox(QStringLiteral("Show Hub Report"), this);
    hub->setObjectName(QStringLiteral("hubreportshow"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hub);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdNew);
    buttons->addWidget(m_cmdDel);

    auto* toRow = new QHBoxLayout;
    toRow->addWidget(to);
    toRow->addWidget(manager);
    toRow->addStretch(1);

    // Tab goes from the office to the texts the user types; the list of kept letters, for
    // picking, comes last.
    const QList<QWidget*> order{m_office, m_header, m_footer, hub, m_cmdNew, m_cmdDel, m_grid};
    // Seven widgets make six links, each starting from the widget the call before it placed, so
    // they have to be set from front to back.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scope);
    outer->addLayout(form);
    outer->addWidget(m_grid, 1);
    outer->addLayout(toRow);
    outer->addWidget(new QLabel(QStringLiteral("Opening text"), this));
    outer->addWidget(m_header, 2);
    outer->addWidget(new QLabel(QStringLiteral("Closing text"), this));
    outer->addWidget(m_footer, 1);
    outer->addLayout(buttons);
}

// The options share the group box as their parent, so Qt lets only one be checked at a time; -1
// means none is.
int OutstandingBill::scopeIndex() const
{
    for (int i = 0; i < 3; ++i)
        if (m_options[i]->isChecked())
            return i;
    return -1;
}

// Scope 0 disables all three widgets, 1 leaves only the insurer enabled, and 2 enables the
// insurer, the office and the stored letters. A disabled box keeps its choice, so the codes can
// still be read from it.
void OutstandingBill::scopeChosen()
{
    const int scope = scopeIndex();
    m_company->setEnabled(scope >= 1);
    m_office->setEnabled(scope == 2);
    m_grid->setEnabled(scope == 2);
}

// Letter r goes to row r + 1 below the heading, so two letters make three rows. Only the opening
// text is listed; loadLetter fetches the closing text from the store.
void OutstandingBill::FillLetterGrid()
{
    const QList<SampleLetterStore::Letter> letters = SampleLetterStore::letters();
    m_grid->setRows(1 + int(letters.size()));
    for (int r = 0; r < letters.size(); ++r) {
        const SampleLetterStore::Letter& l = letters.at(r);
        m_grid->setTextMatrix(r + 1, 0, QString());
        m_grid->setTextMatrix(r + 1, CodeCol, QString::number(l.code));
        m_grid->setTextMatrix(r + 1, TextCol, l.header);
        m_grid->setTextMatrix(r + 1, OfficeCol, QString::number(l.officeCode));
    }
}

void OutstandingBill::loadLetter(int row)
{
    // Row 0 is the heading and holds no letter.
    if (row < 1 || row >= m_grid->rows())
        return;
    const qint64 code = codeOfText(m_grid->textMatrix(row, CodeCol));
    if (code == 0)
        return;
    // The letter is read afresh by its code, and one that is no longer stored leaves the form as
    // it was.
    const std::optional<SampleLetterStore::Letter> letter = SampleLetterStore::letter(code);
    if (!letter)
        return;
    m_code->setText(QString::number(letter->code));
    m_choice->choose(letter->companyCode, letter->officeCode);
    showPlain(*m_header, letter->header);
    showPlain(*m_footer, letter->footer);
}

// Checks the office and the opening text before anything is stored; the closing text may be empty.
// Each refusal first calls StopSaveProgress, if one is set, and then shows its message.
void OutstandingBill::Save_data()
{
    // Code 0 is what OfficeChoice gives when no office is chosen, as with an insurer that has
    // none.
    if (m_choice->officeCode() == 0) {
        if (StopSaveProgress)
            StopSaveProgress();
        messageBox(QStringLiteral("Please Select Company Address!"), QStringLiteral("Save cancel"), MsgIcon::Information,
                   MsgButtons::OkOnly, this);
        return;
    }
    if (m_header->toPlainText().isEmpty()) {
        if (StopSaveProgress)
            StopSaveProgress();
        messageBox(QStringLiteral("Please enter letter description ! "), QStringLiteral("Save Error"),
                   MsgIcon::Information, MsgButtons::OkOnly, this);
        m_header->setFocus();
        return;
    }
    SampleLetterStore::Letter letter;
    letter.code = codeOfText(m_code->text());
    letter.header = m_header->toPlainText();
    letter.footer = m_footer->toPlainText();
    letter.officeCode = m_choice->officeCode();
    letter.companyCode = m_choice->companyCode();
    const qint64 code = SampleLetterStore::save(letter);
    // Showing the returned code means that saving again passes the store this same letter's code.
    m_code->setText(QString::number(code));
    FillLetterGrid();
}

// Emptying the code box is what parts the form from the stored letter; otherwise the next save
// would carry the old code. The insurer and office stay chosen.
void OutstandingBill::newLetter()
{
    m_code->clear();
    m_header->clear();
    m_footer->clear();
    m_header->setFocus();
}

void OutstandingBill::deleteLetter()
{
    const qint64 code = codeOfText(m_code->text());
    if (m_code->text().isEmpty())
        return;
    // The second button, No, is the default, so pressing Enter by habit deletes nothing.
    if (messageBox(QStringLiteral(" Are you sure, do you want to delete this letter record ? "),
                   QStringLiteral("Delete Letter"), MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second) !=
        MsgResult::Yes)
        return;
    SampleLetterStore::remove(code);
    // Counted before the refill, while the deleted letter is still listed: two rows are the
    // heading and that one letter. The form is then emptied as for a new letter.
    const bool onlyLetter = m_grid->rows() == 2;
    FillLetterGrid();
    if (onlyLetter)
        newLetter();
}

void OutstandingBill::insertAddressBlock()
{
    // The block goes before whatever the opening text holds; nothing of it is replaced.
    const QChar br = u'\n';
    // For insurer A and office B the block is the lines To, A and B, and the old text starts on
    // the fourth line. With no office chosen, the third line is blank.
    const QString block = QStringLiteral("To") + br + m_company->currentText() + br + m_office->currentText() + br;
    m_header->setSel(0, 0);
    m_header->setSelText(block);
}

// Handles F5 in the opening text, the one box this filter is installed on. Returning true keeps
// the key from the box itself; everything else takes the usual path.
bool OutstandingBill::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_header && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) {
        insertAddressBlock();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Prints the texts as they stand in the boxes, saved or not. The layout comes by reference from
// layoutInstance, so saved data is discarded and the selection and letter are set anew each time.
// All of this has to precede readRecords, which fetches the rows the preview shows.
void OutstandingBill::Print_report()
{
    const int scope = scopeIndex();
    if (scope < 0)
        return;
    const OutstandingSelection selection(RegisterScope(scope), m_choice->companyCode(), m_choice->officeCode());
    auto& layout = report::layoutInstance<OutstandingBillReport>();
    SetreporLoc(layout);
    layout.discardSavedData();
    layout.setSelection(selection);
    layout.setLetter(m_header->toPlainText(), m_footer->toPlainText(), QDate::currentDate());
    layout.readRecords();
    PrintPreview::showFor(&layout, 0, QString(), 0);
}

void OutstandingBill::SetreporLoc(report::Report& report)
{
    locateReportTables(report);
}

} // namespace vesk
