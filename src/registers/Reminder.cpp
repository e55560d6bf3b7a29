/*
 * Reminders on survey reports are written, loaded and deleted in this dialog, with ReminderStore
 * doing the reading and storing. A double click on the first page's list starts a new reminder for
 * that report; one on the second page's list loads an existing reminder. Two pieces of state steer
 * the rest: m_current, the id of the loaded reminder or 0 for a new one, and the transaction box,
 * whose text is the chosen report. Save and Delete consult both, and the list is reloaded after
 * them.
 */
#include "registers/Reminder.h"

#include "common/GuardedStep.h"
#include "masters/MasterWidgets.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OpenEdit.h"
#include "registers/ListRows.h"
#include "registers/ReminderStore.h"
#include "registers/ShownBox.h"
#include "textservices/RtfFieldConvention.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Text is turned into a usable number or 0, which callers read as "none". A value of 12.7 gives
// 12, while 0.5, negative values and those above 9.0e15 give 0. Up to that limit a double holds
// whole numbers exactly, so an id is not altered on the way.
qint64 wholeOf(const QString& text)
{
    const double value = leadingNumber(text);
    return value >= 1 && value <= 9.0e15 ? qint64(value) : 0;
}

} // namespace

Reminder::Reminder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Reminder"));
    setWindowTitle(QStringLiteral("Reminder"));
    // The widgets must exist before ClearReminder and the loading steps touch them. Loading runs
    // guarded and comes last, so the form is already in its empty state if the store fails.
    build();
    m_tabs->setCurrentIndex(0);
    ClearReminder();
    guarded([&] {
        showRows(*m_reports, ReminderStore::reports());
        loadList();
    });
}

Reminder::~Reminder() = default;

template <class F>
bool Reminder::guarded(F&& step)
{
    return runGuarded(QStringLiteral("Reminder"), this, std::forward<F>(step));
}

void Reminder::build()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    auto* reportsPage = new QWidget(m_tabs);
    auto* reminderPage = new QWidget(m_tabs);
    m_tabs->addTab(reportsPage, QStringLiteral("Survey Reports"));
    m_tabs->addTab(reminderPage, QStringLiteral("Reminder"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(m_tabs);

    m_reports = new VeskGrid(reportsPage);
    m_reports->setObjectName(QStringLiteral("vfg"));
    makeList(*m_reports);
    connect(m_reports, &VeskGrid::doubleClicked, this, [this](int row, int) {
        // Row 0 and rows outside the grid are ignored, and so is a row whose first cell holds no
        // usable number.
        if (row < 1 || row >= m_reports->rows())
            return;
        if (const qint64 number = wholeOf(m_reports->textMatrix(row, 0)))
            guarded([&] { ShowsurveyRepoer(qint32(number)); });
    });
    auto* reportsLayout = new QVBoxLayout(reportsPage);
    reportsLayout->addWidget(new QLabel(QStringLiteral("Survey Report"), reportsPage));
    reportsLayout->addWidget(m_reports, 1);

    m_transaction = shownBox(reminderPage, QStringLiteral("Transaction"));
    m_policyNo = shownBox(reminderPage, QStringLiteral("PolicyNo"));
    m_insured = shownBox(reminderPage, QStringLiteral("Insuerd"));
    m_reportDate = shownBox(reminderPage, QStringLiteral("Reportdt"));
    m_reportNo = shownBox(reminderPage, QStringLiteral("reportno"));
    m_company = shownBox(reminderPage, QStringLiteral("Insuconm"));
    m_date = new DatePicker(reminderPage);
    m_date->setObjectName(QStringLiteral("DTPicker1"));
    m_subject = MasterWidgets::makeBox(reminderPage, QStringLiteral("Subject"), 0);
    m_text = new RichTextBox(reminderPage);
    m_text->setObjectName(QStringLiteral("Reminder"));
    RtfFieldOptions options;
    options.zoomSql = QStringLiteral("SELECT Reminder.Remindertext FROM Reminder;");
    options.tabMovesOn = true;
    RtfFieldConvention::attach(m_text, options);
    m_closed = new QCheckBox(QStringLiteral("Close The Report"), reminderPage);
    m_closed->setObjectName(QStringLiteral("Check1"));
    m_cmdNew = MasterWidgets::makeButton(reminderPage, QStringLiteral("New"), QStringLiteral("CmdNew"));
    m_cmdSave = MasterWidgets::makeButton(reminderPage, QStringLiteral("Save"), QStringLiteral("CmdSave"));
    m_cmdDelete = MasterWidgets::makeButton(reminderPage, QStringLiteral("Delete"), QStringLiteral("CmdDelete"));
    m_cmdClose = MasterWidgets::makeButton(reminderPage, QStringLiteral("Close"), QStringLiteral("CmdClose"));
    // New touches widgets and m_current only, with no call to the store, so it runs without the
    // guard.
    connect(m_cmdNew, &QPushButton::clicked, this, [this] { ClearReminder(); });
    OpenEdit::onSave(*m_cmdSave, *this, [this] { guarded([&] { SaveReminder(); }); });
    connect(m_cmdDelete, &QPushButton::clicked, this, [this] { guarded([&] { DeleteReminder(); }); });
    // Close goes through reject and does not save what has been typed.
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    m_list = new VeskGrid(reminderPage);
    m_list->setObjectName(QStringLiteral("fg"));
    makeList(*m_list);
    // Any row may be passed on, since LoadReminder checks the range itself.
    connect(m_list, &VeskGrid::doubleClicked, this, [this](int row, int) { guarded([&] { LoadReminder(row); }); });

    auto* particulars = new QFormLayout;
    particulars->addRow(QStringLiteral("Transaction No."), m_transaction);
    particulars->addRow(QStringLiteral("Policy No."), m_policyNo);
    particulars->addRow(QStringLiteral("Insuerd Name"), m_insured);
    particulars->addRow(QStringLiteral("Report Date"), m_reportDate);
    particulars->addRow(QStringLiteral("Report No."), m_reportNo);
    particulars->addRow(QStringLiteral("Insurance Co. Name"), m_company);
    particulars->addRow(QStringLiteral("Reminder Date"), m_date);
    particulars->addRow(QStringLiteral("Subject:-"), m_subject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_closed);
    buttons->addStretch(1);
    for (QPushButton* b : {m_cmdNew, m_cmdSave, m_cmdDelete, m_cmdClose})
        buttons->addWidget(b);
    auto* page = new QVBoxLayout(reminderPage);
    page->addLayout(particulars);
    page->addWidget(m_text, 1);
    page->addLayout(buttons);
    page->addWidget(m_list, 1);
    resize(760, 620);
}

void Reminder::loadList()
{
    ListRows rows = ReminderStore::reminders();
    // The fifth caption is replaced only when there is one, so a shorter result is shown as it
    // came.
    if (rows.fields.size() > 4)
        rows.fields[4] = QStringLiteral("Closed Reports");
    showRows(*m_list, rows);
}

// When the store finds no report, the number is still shown and the other boxes are blanked, so
// that no details of the previous report remain beside it.
void Reminder::showReport(qint32 transactionno)
{
    const std::optional<ReminderStore::Report> report = ReminderStore::report(transactionno);
    m_transaction->setText(QString::number(transactionno));
    m_policyNo->setText(report ? report->policyNo : QString());
    m_reportDate->setText(report ? report->reportDate : QString());
    m_reportNo->setText(report ? report->reportNo : QString());
    m_insured->setText(report ? report->insured : QString());
    m_company->setText(report ? report->companyName : QString());
}

void Reminder::ShowsurveyRepoer(qint32 transactionno)
{
    // A report chosen starts a new reminder for it, so that a save never changes a reminder
    // loaded earlier, of this report or another.
    showReport(transactionno);
    // With 0 here, the next save passes the id of a new reminder, not of the one loaded before.
    m_current = 0;
    m_tabs->setCurrentIndex(1);
    m_subject->clear();
    m_text->clear();
    m_subject->setFocus();
}

// Clearing the transaction box also unsets the chosen report, so Save and Delete do nothing until
// a report or a reminder is picked again.
void Reminder::ClearReminder()
{
    for (QLineEdit* box : {m_transaction, m_policyNo, m_reportDate, m_reportNo, m_insured, m_company, m_subject})
        box->clear();
    m_text->clear();
    m_closed->setVisible(true);
    m_current = 0;
}

// The chosen report is kept nowhere but in the box, so it is parsed back from there; an empty box
// gives 0.
qint32 Reminder::chosenReport() const
{
    return qint32(wholeOf(m_transaction->text()));
}

void Reminder::SaveReminder()
{
    if (chosenReport() == 0)
        return;
    ReminderStore::Reminder r;
    r.id = m_current;
    r.transactionno = chosenReport();
    r.date = m_date->date();
    r.subject = m_subject->text();
    // Only the plain text is stored; formatting in the box is not kept.
    r.text = m_text->toPlainText();
    r.closed = m_closed->isChecked();
    // The id that save returns becomes the current one, so a second press of Save passes that id
    // and not 0 again.
    m_current = ReminderStore::save(r);
    loadList();
}

// Both a loaded reminder and a chosen report are needed; a new, unsaved reminder has m_current 0
// and is left alone without a question.
void Reminder::DeleteReminder()
{
    if (m_current == 0 || chosenReport() == 0)
        return;
    // The second button, No, is the default, so a stray Enter does not delete.
    if (messageBox(QStringLiteral("Are you sure do you want to delete this Record ?"), QStringLiteral("Delete Message"),
                   MsgIcon::None, MsgButtons::YesNo, this, MsgDefault::Second) == MsgResult::Yes) {
        // The removal has to precede ClearReminder, which sets m_current to 0.
        ReminderStore::remove(m_current);
        ClearReminder();
    }
    // The list is read again after either answer.
    loadList();
}

// The row gives two numbers: the transaction in column 0 and the reminder's id in ReminderIdCol.
// All checks come before the first widget is changed, so a bad row or a reminder no longer in the
// store leaves the form as it was.
void Reminder::LoadReminder(int row)
{
    if (row < 1 || row >= m_list->rows())
        return;
    const qint64 transactionno = wholeOf(m_list->textMatrix(row, 0));
    if (transactionno == 0)
        return;
    const std::optional<ReminderStore::Reminder> r = ReminderStore::reminder(wholeOf(m_list->textMatrix(row, ReminderIdCol)));
    if (!r)
        return;
    // The report shown is the one named in the stored reminder, not the number in the grid's cell.
    showReport(r->transactionno);
    m_current = r->id;
    m_text->setPlainText(r->text);
    // A reminder without a valid date leaves the picker as it stands.
    if (r->date.isValid())
        m_date->setDate(r->date);
    m_subject->setText(r->subject);
    m_closed->setChecked(r->closed);
    m_list->setFocus();
}

} // namespace vesk
