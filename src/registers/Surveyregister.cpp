/*
 * Lets the user pick a register, a scope and a range of dates, and hands them to printRegister as
 * one RegisterSelection with a line of text naming the scope. The radio buttons hold the state:
 * choicesChanged, selection and scopeLine each read them afresh through chosen, so no copy of the
 * choice can fall out of step. The constructor makes the date pickers first, because build puts
 * them into the layout, and checks the starting options only once build has made the combo boxes
 * that choicesChanged switches on and off.
 */
#include "registers/Surveyregister.h"

#include "common/GuardedStep.h"
#include "masters/MasterWidgets.h"
#include "platform/grid/DatePicker.h"
#include "platform/ui/EnterMovesOn.h"
#include "registers/OfficeChoice.h"
#include "registers/RegisterPrint.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

// Fills the caller's array with one radio button for each caption. N is taken from both arrays, so
// a caption list and a button array of different lengths do not compile. The buttons are children
// of their own frame, which makes Qt treat each frame as a separate exclusive group: choosing a
// scope leaves the report alone.
template <int N>
QGroupBox* optionFrame(QWidget* parent, const QString& title, const char* name, const char* const (&captions)[N],
                       QRadioButton* (&options)[N], bool vertical)
{
    auto* frame = new QGroupBox(title, parent);
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(frame)) : new QHBoxLayout(frame);
    for (int i = 0; i < N; ++i) {
        options[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        // The index ends the object name, so the third button of "Option1" is "Option1_2".
        options[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        layout->addWidget(options[i]);
    }
    return frame;
}

} // namespace

Surveyregister::Surveyregister(QWidget* parent, const QDate& today) : QDialog(parent)
{
    setObjectName(QStringLiteral("Surveyregister"));
    setWindowTitle(QStringLiteral("Survey Register"));
    // A year back; 29 February a year back is the 28th.
    m_from = new DatePicker(this);
    m_from->setObjectName(QStringLiteral("fromdate"));
    m_from->setDate(today.addYears(-1));
    m_to = new DatePicker(this);
    m_to->setObjectName(QStringLiteral("todate"));
    m_to->setDate(today);
    // Enter takes the date and moves on, as Tab does.
    EnterMovesOn::attach(*m_from);
    EnterMovesOn::attach(*m_to);
    build();
    // Checking a button fires toggled and so runs choicesChanged, which is why this waits until
    // after build.
    m_reports[0]->setChecked(true);
    m_scopes[2]->setChecked(true);
    runGuarded(windowTitle(), this, [&] { m_choice->loadCompanies(); });
    choicesChanged();
}

Surveyregister::~Surveyregister() = default;

void Surveyregister::build()
{
    const char* const reports[] = {"BILL ISSUED", "BILL RECEIVED", "IRDA FORMAT"};
    const char* const scopes[] = {"ALL", "Company Wise", "Branch Wise"};
    QGroupBox* reportFrame = optionFrame(this, QStringLiteral("REPORT"), "Option1", reports, m_reports, true);
    QGroupBox* scopeFrame = optionFrame(this, QString(), "selectoption", scopes, m_scopes, false);
    // A change of choice fires toggled both for the button that goes off and for the one that
    // comes on. choicesChanged only sets states from what is checked now, so running twice does no
    // harm.
    for (QRadioButton* b : m_reports)
        connect(b, &QRadioButton::toggled, this, [this] { choicesChanged(); });
    for (QRadioButton* b : m_scopes)
        connect(b, &QRadioButton::toggled, this, [this] { choicesChanged(); });
    m_company = new QComboBox(this);
    m_company->setObjectName(QStringLiteral("CompanyNmcombo"));
    m_office = new QComboBox(this);
    m_office->setObjectName(QStringLiteral("BranchCombo"));
    m_choice = new OfficeChoice(m_company, m_office, this);
    m_print = MasterWidgets::makeButton(this, QStringLiteral("Print"), QStringLiteral("cmdbutton_0"));
    connect(m_print, &QPushButton::clicked, this, [this] {
        // The button is off while the preview is shown; the keyboard comes back to it after.
        const bool hadFocus = m_print->hasFocus();
        // Disabling a focused widget makes Qt move the focus on, so the focus has to be read
        // before this line.
        m_print->setEnabled(false);
        runGuarded(windowTitle(), this, [&] { PrintRegister(); });
        m_print->setEnabled(true);
        if (hadFocus)
            m_print->setFocus(Qt::OtherFocusReason);
    });

    auto* dates = new QFormLayout;
    dates->addRow(QStringLiteral("FROM DATE"), m_from);
    dates->addRow(QStringLiteral("TO DATE"), m_to);
    auto* names = new QFormLayout;
    names->addRow(QStringLiteral("Company Name"), m_company);
    names->addRow(QStringLiteral("Branch/Div. Address"), m_office);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_print);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(dates);
    outer->addWidget(reportFrame);
    outer->addWidget(scopeFrame);
    outer->addLayout(names);
    outer->addLayout(buttons);
    resize(520, 420);
}

// The index of the checked button, or -1 when none is checked; callers must deal with -1 before
// using it as an index or an enum value.
int Surveyregister::chosen(QRadioButton* const (&options)[3]) const
{
    for (int i = 0; i < 3; ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

void Surveyregister::choicesChanged()
{
    const bool irda = chosen(m_reports) == 2;
    const int scope = chosen(m_scopes);
    // The scope buttons are only disabled, not unchecked, so the earlier scope is back in force
    // when another report is chosen.
    for (QRadioButton* b : m_scopes)
        b->setEnabled(!irda);
    // Scope 1 opens the company list alone and scope 2 opens both lists; scope 0, or none (-1),
    // opens neither.
    m_company->setEnabled(!irda && scope >= 1);
    m_office->setEnabled(!irda && scope == 2);
}

std::optional<RegisterSelection> Surveyregister::selection() const
{
    const int report = chosen(m_reports);
    if (report < 0)
        return std::nullopt;
    // No checked scope counts as 0, which is ALL. The indexes are cast straight to the enums, so
    // the order of the captions in build must follow the order of the enumerators.
    const int scope = std::max(chosen(m_scopes), 0);
    return RegisterSelection(RegisterSelection::Register(report), RegisterScope(scope), m_choice->companyCode(),
                             m_choice->officeCode(), m_from->date(), m_to->date());
}

QString Surveyregister::scopeLine() const
{
    // Tests the report before the scope, because with report 2 a company or branch scope can still
    // be checked behind its disabled button.
    if (chosen(m_reports) == 2 || chosen(m_scopes) <= 0)
        return QStringLiteral("All insurers");
    if (chosen(m_scopes) == 1)
        return QStringLiteral("Insurer: ") + m_company->currentText();
    return QStringLiteral("Insurer: ") + m_company->currentText() + QStringLiteral(" \u2014 Office: ") +
           m_office->currentText();
}

void Surveyregister::PrintRegister()
{
    if (const std::optional<RegisterSelection> chosenRegister = selection())
        printRegister(*chosenRegister, scopeLine());
}

} // namespace vesk
