/*
 * Lists the saved reports on the first tab and shows one report's submission details on the
 * second, where they are edited and saved. The radio buttons and the search word reload the list
 * through LoadReportList; a double-click or the Open button goes through openRow to
 * LoadSubmission, which fills the second tab and records the report in m_selected. Save_data
 * writes to that report and then refills the list with the shorter set of columns from
 * ReloadReportList. Loading, opening and saving started from the widgets run inside guarded().
 */
#include "registers/ReportSubmision.h"

#include "common/GuardedStep.h"
#include "masters/MasterWidgets.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "registers/ListRows.h"
#include "registers/ShownBox.h"
#include "textservices/RtfFieldConvention.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The full list has eleven columns, counted from 0, and Issubmit is the last.
constexpr int SubmittedCol = 10;      // of the list
// The list after a save has nine columns, without Subject and INSURED, which moves Issubmit from
// 10 to 8.
constexpr int SavedSubmittedCol = 8; // of the list after a save

} // namespace

ReportSubmision::ReportSubmision(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportSubmision"));
    setWindowTitle(QStringLiteral("Report Submission Details"));
    // Creates every widget the following lines touch, so it has to come first.
    build();
    // setChecked does not emit clicked, so this causes no load by itself; the guarded call below
    // makes the first one.
    m_shown[0]->setChecked(true);
    // The column box is still empty here, so LoadReportList falls back to Reportno as the search
    // column.
    guarded([&] { LoadReportList(); });
    // FillSearchFields, then the second entry.
    m_column->addItems(SubmissionStore::searchColumns());
    // Entry 1 is Subject, as the store's search columns begin with Reportno at 0. Changing the
    // column alone does not reload the list; only a change of the word does.
    m_column->setCurrentIndex(1);
    m_tabs->setCurrentIndex(0);
    m_list->setTextMatrix(0, SubmittedCol, QStringLiteral("Submitted Report"));
}

ReportSubmision::~ReportSubmision() = default;

// The template is defined here and not in the header, which is enough while only this source file
// calls it.
template <class F>
bool ReportSubmision::guarded(F&& step)
{
    return runGuarded(QStringLiteral("Report Submission Details"), this, std::forward<F>(step));
}

QSize ReportSubmision::sizeHint() const
{
    return {980, 600};
}

void ReportSubmision::build()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    auto* listPage = new QWidget(m_tabs);
    auto* completion = new QWidget(m_tabs);
    // The order in which the tabs are added gives their indexes: 0 is the list and 1 the
    // completion page, the numbers that the constructor and openRow use.
    m_tabs->addTab(listPage, QStringLiteral("Survey Report &List "));
    m_tabs->addTab(completion, QStringLiteral("Report Completion"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_tabs);

    m_list = new VeskGrid(listPage);
    m_list->setObjectName(QStringLiteral("FgList"));
    makeList(*m_list);
    connect(m_list, &VeskGrid::doubleClicked, this, [this](int row, int) { openRow(row); });
    // The radio buttons exclude one another because they share this group box as parent.
    auto* shownFrame = new QGroupBox(QStringLiteral("Display Report's of :"), listPage);
    auto* shownRow = new QHBoxLayout(shownFrame);
    // The order must match shown(), which reads index 1 as Outstanding and index 2 as Submitted.
    const char* captions[] = {"A&ll", "&Outstanding", "&Submitted"};
    const char* names[] = {"OptAll", "OptOutstanding", "OptSubmitted"};
    for (int i = 0; i < 3; ++i) {
        m_shown[i] = new QRadioButton(QLatin1String(captions[i]), shownFrame);
        m_shown[i]->setObjectName(QLatin1String(names[i]));
        shownRow->addWidget(m_shown[i]);
        // clicked is emitted once, by the button the user presses. toggled would also come from
        // the button being switched off and load the list twice.
        connect(m_shown[i], &QRadioButton::clicked, this, [this] { guarded([&] { LoadReportList(); }); });
    }
    m_column = new QComboBox(listPage);
    m_column->setObjectName(QStringLiteral("CmbSerch"));
    m_word = MasterWidgets::makeBox(listPage, QStringLiteral("SerchBy"), 0);
    // textChanged reacts to each edit, so the list is queried again with every letter typed, and
    // clearing the word brings back the unsearched list.
    connect(m_word, &QLineEdit::textChanged, this, [this] { searchChanged(); });
    m_open = MasterWidgets::makeButton(listPage, QStringLiteral("&Open"), QStringLiteral("Cmdopen"));
    m_close = MasterWidgets::makeButton(listPage, QStringLiteral("&Close"), QStringLiteral("CmdClose"));
    // The button opens the current row, which chooseFirstReport sets after a load, so it works
    // without a click in the list first.
    connect(m_open, &QPushButton::clicked, this, [this] { openRow(m_list->row()); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* search = new QFormLayout;
    search->addRow(QStringLiteral("Search Reports By"), m_column);
    search->addRow(QStringLiteral("Search Word"), m_word);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(shownFrame);
    listButtons->addLayout(search, 1);
    listButtons->addWidget(m_open);
    listButtons->addWidget(m_close);
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->addWidget(m_list, 1);
    listLayout->addLayout(listButtons);

    m_reportNo = shownBox(completion, QStringLiteral("TxtReportNo"));
    m_reportDate = shownBox(completion, QStringLiteral("LblReportDate"));
    m_policyNo = shownBox(completion, QStringLiteral("TxtpolicyNo"));
    m_claimNo = shownBox(completion, QStringLiteral("TxtClaimNo"));
    m_policyType = shownBox(completion, QStringLiteral("CmbPolicyType"));
    m_insurerAddress = shownBox(completion, QStringLiteral("CmbInsurerAdd"));
    m_insuredAddress = shownBox(completion, QStringLiteral("CmbInsureredAdd"));
    m_from = shownBox(completion, QStringLiteral("LblFrom"));
    m_to = shownBox(completion, QStringLiteral("LblTo"));
    m_date = new DatePicker(completion);
    m_date->setObjectName(QStringLiteral("DtSubmsion"));
    m_submit = new QCheckBox(QStringLiteral("No"), completion);
    m_submit->setObjectName(QStringLiteral("ChkSubmit"));
    // toggled also follows changes made by code, so the caption keeps up when LoadSubmission sets
    // the box to a new state.
    connect(m_submit, &QCheckBox::toggled, this,
            [this](bool on) { m_submit->setText(on ? QStringLiteral("Yes") : QStringLiteral("No")); });
    m_hub = new QCheckBox(QStringLiteral("Is Hub System report"), completion);
    m_hub->setObjectName(QStringLiteral("IsDigitalPhoto"));
    m_hub->setToolTip(QStringLiteral("Assign if submited in to hub system for generate outstanding report"));
    m_note = new RichTextBox(completion);
    m_note->setObjectName(QStringLiteral("RtfNote"));
    RtfFieldOptions options;
    options.zoomSql = QStringLiteral(" SELECT PolicyMaster.SubmisionNote from PolicyMaster;");
    options.tabMovesOn = true;
    RtfFieldConvention::attach(m_note, options);
    m_save = MasterWidgets::makeButton(completion, QStringLiteral("&Save"), QStringLiteral("CmdSave"));
    OpenEdit::onSave(*m_save, *this, [this] { guarded([&] { Save_data(); }); });

    auto* shownForm = new QFormLayout;
    shownForm->addRow(QStringLiteral("Report No :"), m_reportNo);
    shownForm->addRow(QStringLiteral("Report Date :"), m_reportDate);
    shownForm->addRow(QStringLiteral("Policy No :"), m_policyNo);
    shownForm->addRow(QStringLiteral("Claim No :"), m_claimNo);
    shownForm->addRow(QStringLiteral("Policy Type :"), m_policyType);
    shownForm->addRow(QStringLiteral("Insurer Address :"), m_insurerAddress);
    shownForm->addRow(QStringLiteral("Insured Address :"), m_insuredAddress);
    auto* period = new QHBoxLayout;
    period->addWidget(m_from);
    period->addWidget(new QLabel(QStringLiteral("To"), completion));
    period->addWidget(m_to);
    shownForm->addRow(QStringLiteral("Period From :"), period);
    auto* details = new QGroupBox(QStringLiteral("Report Submision Details :"), completion);
    auto* detailsForm = new QFormLayout(details);
    detailsForm->addRow(QStringLiteral("Date of Submision : "), m_date);
    detailsForm->addRow(QStringLiteral("Submit Report :"), m_submit);
    detailsForm->addRow(QString(), m_hub);
    detailsForm->addRow(QStringLiteral("Note :"), m_note);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(m_save);
    auto* completionLayout = new QVBoxLayout(completion);
    completionLayout->addLayout(shownForm);
    completionLayout->addWidget(details, 1);
    completionLayout->addLayout(saveRow);
}

SubmissionStore::Shown ReportSubmision::shown() const
{
    if (m_shown[1]->isChecked())
        return SubmissionStore::Shown::Outstanding;
    if (m_shown[2]->isChecked())
        return SubmissionStore::Shown::Submitted;
    // Also the answer when no button is checked.
    return SubmissionStore::Shown::All;
}

void ReportSubmision::LoadReportList()
{
    // The text in the box is passed on as a column name, and SubmissionStore::reports throws on a
    // name it does not list. The entries must therefore stay the names given by searchColumns(),
    // not translated captions.
    const QString column = m_column->currentIndex() >= 0 ? m_column->currentText() : QStringLiteral("Reportno");
    showRows(*m_list, SubmissionStore::reports(shown(), column, m_word->text()));
    // The store calls this column Issubmit; the readable heading is put on once the rows are
    // shown.
    m_list->setTextMatrix(0, SubmittedCol, QStringLiteral("Submitted Report"));
    chooseFirstReport();
}

void ReportSubmision::ReloadReportList()
{
    // Only the choice of radio button is applied here; the search column and word are not. With
    // Outstanding chosen, a report just saved as submitted disappears from the list.
    showRows(*m_list, SubmissionStore::savedReports(shown()), SavedSubmittedCol);
    chooseFirstReport();
}

// rows() includes the heading rows. With one heading row and no reports the test is 1 > 1, and no
// row is set; with three reports it is 4 > 1, and row 1 is chosen.
void ReportSubmision::chooseFirstReport()
{
    // A list filled anew has the first report chosen, so that Open and Enter take the line shown.
    if (m_list->rows() > m_list->fixedRows())
        m_list->setRow(m_list->fixedRows());
}

void ReportSubmision::searchChanged()
{
    // Without a column there is nothing to search in, so the list stays as it is and the focus
    // moves to the box that needs a choice.
    if (m_column->currentIndex() < 0) {
        messageBox(QStringLiteral(" Please Select Field Name First ! "), QString(), MsgIcon::Exclamation,
                   MsgButtons::OkOnly, this);
        m_column->setFocus();
        return;
    }
    guarded([&] { LoadReportList(); });
}

void ReportSubmision::openRow(int row)
{
    // Heading rows and positions outside the list are ignored; the Open button passes whatever row
    // the grid holds as current.
    if (row < m_list->fixedRows() || row >= m_list->rows())
        return;
    const double number = leadingNumber(m_list->textMatrix(row, 0));
    // The range is tested while the number is still a double, because converting one that does not
    // fit in qint32 is undefined; 2147483647 is the largest that fits. A cell reading 12 gives 12,
    // while 0 or 3000000000 gives 0, which means no report.
    const qint32 transactionno = number >= 1 && number <= 2147483647.0 ? qint32(number) : 0;
    if (transactionno == 0)
        return;
    // The page is turned after the load, so an exception from the load leaves the user on the
    // list.
    guarded([&] {
        LoadSubmission(transactionno);
        m_tabs->setCurrentIndex(1);
    });
}

void ReportSubmision::LoadSubmission(qint32 transactionno)
{
    // The record is read before any field is touched. When the number is not found, the fields and
    // m_selected both keep the earlier report, so they still belong together.
    const std::optional<SubmissionStore::Submission> s = SubmissionStore::submission(transactionno);
    if (!s)
        return;
    // From here on Save_data writes to this report, whichever row is later chosen in the list.
    m_selected = transactionno;
    m_reportNo->setText(s->reportNo);
    m_reportDate->setText(s->reportDate);
    m_policyNo->setText(s->policyNo);
    m_claimNo->setText(s->claimNo);
    m_policyType->setText(s->policyType);
    m_insurerAddress->setText(s->insurerAddress);
    m_insuredAddress->setText(s->insuredAddress);
    m_from->setText(s->periodFrom);
    m_to->setText(s->periodTo);
    // A report that has no submission date yet is offered today's.
    m_date->setDate(s->submitted.isValid() ? s->submitted : QDate::currentDate());
    m_submit->setChecked(s->isSubmitted);
    // toggled is not emitted when the box already has the wanted state, so the caption is set here
    // in any case.
    m_submit->setText(s->isSubmitted ? QStringLiteral("Yes") : QStringLiteral("No"));
    m_hub->setChecked(s->hubSystem);
    m_note->setTextRtf(s->note);
}

void ReportSubmision::Save_data()
{
    // 0 means that no report has been opened yet, so there is no row to write to.
    if (m_selected == 0)
        return;
    SubmissionStore::save(m_selected, m_date->date(), m_submit->isChecked(), m_note->textRtf(), m_hub->isChecked());
    // The list is read again so that it shows the saved state. m_selected is not reset, so another
    // save goes to the same report.
    ReloadReportList();
}

} // namespace vesk
