/*
 * Joins the tabs of one miscellaneous report to its records and passes values between them.
 * Form_Load() first prepares an empty report and, when open_id is set, loads the saved one over
 * it. The kind in m_shiftto selects captions, help topics, lookup texts and the proposed number.
 * The window carries the loss totals to the fee bill and the insured values to the under-insurance
 * percentage. IsBusy is held during the load, so that tab changes made by the code do not act like
 * the user's.
 */
#include "miscreport/Macelepolicy.h"

#include "claimreport/DerivedFields.h"
#include "claimreport/DisplayLookups.h"
#include "claimreport/MdiActivation.h"
#include "claimreport/ParticularsHooks.h"
#include "claimreport/ParticularsLoad.h"
#include "claimreport/ReportFields.h"
#include "claimreport/ReportHeading.h"
#include "claimreport/ReportHeadingLine.h"
#include "claimreport/SavedReportHeader.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "feebill/FeeBillPage.h"
#include "feebill/FeeBillProfile.h"
#include "claimreport/HeadingChooser.h"
#include "miscreport/LossPage.h"
#include "miscreport/MiscKind.h"
#include "miscreport/NarrativePage.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "photos/PhotoTab.h"
#include "photos/PhotoTabVariant.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/richtext/RichTextBox.h"
#include "printpreview/PrintPreview.h"
#include "textservices/RtfFieldConvention.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The memo rows of the particulars grid: F2 offers the texts of the same field in the
// earlier reports of the kind.
const char* const memoFields[] = {"INSTRUCTION", "INCIDENCE", "LEssDepText", "LessSalvageTExt", "LessUnderinsured",
                                  "LessexcessText"};

// Adds a lookup to the kind's standard policy for each memo field. A column name cannot be a bound
// parameter, so it is joined into the SQL from the fixed list above, while the kind is bound.
ParticularsPolicy particularsPolicy(const QString& kind)
{
    ParticularsPolicy policy = ParticularsPolicy::miscellaneous(kind);
    for (const char* field : memoFields) {
        const QString name = QString::fromLatin1(field);
        policy.zoomByField.insert(name, {QStringLiteral("SELECT MachEleMast.") + name +
                                             QStringLiteral(" FROM MachEleMast INNER JOIN PolicyMaster ON "
                                                            "MachEleMast.Transactionno = PolicyMaster.Transactionno "
                                                            "WHERE PolicyMaster.Shiftto = ?"),
                                         {kind}});
    }
    return policy;
}

QWidget* namedPage(QWidget* parent, const QString& name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace

Macelepolicy::Macelepolicy(const QString& kind, QWidget* parent) : ReportWindow(parent), m_shiftto(kind)
{
    setObjectName(QStringLiteral("Macelepolicy"));
    m_heading = new ReportHeadingLine(this);
    m_heading->setCaptions(QStringLiteral("Ref No."), QStringLiteral(" Date"));
    m_headings = new HeadingChooser(HeadingChooser::Shown::PolicyType, this);
    auto* headingCaption = new QLabel(QStringLiteral("Select Heading"), this);
    headingCaption->setBuddy(m_headings);
    m_heading->addTrailing(headingCaption);
    m_heading->addTrailing(m_headings);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    m_tabs->setDocumentMode(true);
    // The tabs must be added in the order of the MiscKind values, which C1Tab1_Click() and
    // Form_Load() use as tab indexes.
    m_tabs->addTab(buildParticularsPage(), MiscKind::tabCaption(MiscKind::Particulars));
    m_narrative = new NarrativePage(m_tabs);
    m_tabs->addTab(m_narrative, MiscKind::tabCaption(MiscKind::Narrative));
    m_loss = new LossPage(m_shiftto, m_tabs);
    m_tabs->addTab(m_loss, MiscKind::tabCaption(MiscKind::Assessment));
    m_tabs->addTab(buildRemarkPage(), MiscKind::tabCaption(MiscKind::Remark));
    m_tabs->addTab(buildFeeBillPage(), MiscKind::tabCaption(MiscKind::FeeBill));
    m_photoTab = new PhotoTab(PhotoTabVariant::miscellaneous(), m_tabs);
    m_tabs->addTab(m_photoTab, MiscKind::tabCaption(MiscKind::Photos));

    // These callbacks read the window's members each time they are called, so the bill follows a
    // transaction number or company key set long after construction. For the bill, the report
    // stops being new once its rows are written.
    m_feeBill->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport && !m_rowsWritten; },
                        [this] {
                            return std::pair{wholeOfText(m_fg->keyOf(ReportField::Companycode)),
                                             wholeOfText(m_fg->keyOf(ReportField::Branchautocode))};
                        },
                        [] { return false; }});
    m_photoTab->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport; },
                         [this] { return PhotoFolderPrefixes::miscellaneous(m_shiftto); },
                         [](report::Report& sheet, qint32 transactionno) {
                             PrintPreview::showFor(&sheet, transactionno, QString(), 0);
                         }});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_heading);
    layout->addWidget(m_tabs, 1);
    resize(1100, 700);

    // Form_Load() sets the caption of the kind at its end, over a title set here during the load.
    connect(m_heading, &ReportHeadingLine::reportNoChanged, this, [this] {
        setWindowTitle(QStringLiteral("Report No. ") + m_heading->reportno()->text());
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        runGuarded(QStringLiteral("VESK ERROR"), this, [&] { C1Tab1_Click(tab); });
    });
    new ParticularsHooks(*m_fg, this, [this] { return IsBusy; });
    // The line totals are the fee bill's estimate and assessed amounts, and its fee.
    connect(m_loss, &LossPage::totalsChanged, this,
            [this](const QString& estimate, const QString& assessed) { m_feeBill->setTotalsBoxes(estimate, assessed); });
    // A percentage typed stands for the values the grid shows then.
    connect(m_loss->box(QStringLiteral("UIPercentage")), &QLineEdit::textEdited, this, [this] {
        // textEdited comes only from typing, not from setText, so a loaded or computed percentage
        // does not pass here. If the grid shows 80000 and 100000 now and the same pair is stored
        // later, Calc_UnderInsurancePercent() keeps the typed figure.
        m_underInsuranceFor = std::pair{leadingNumber(m_fg->valueOf(QStringLiteral("SumInsureForDamage"))),
                                        leadingNumber(m_fg->valueOf(QStringLiteral("ReinstementValue")))};
    });
}

QWidget* Macelepolicy::buildParticularsPage()
{
    QWidget* page = namedPage(m_tabs, QStringLiteral("ParticularsPage"));
    m_fg = new ParticularsGrid(particularsPolicy(m_shiftto), page);
    m_fg->setObjectName(QStringLiteral("fg"));
    // Asked of m_records at each call, so the grid can be built before the records are opened.
    m_fg->setTableOfTag([this](const QString& tag) { return m_records.tableOf(tag); });
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_fg);
    return page;
}

QWidget* Macelepolicy::buildRemarkPage()
{
    QWidget* page = namedPage(m_tabs, QStringLiteral("RemarkPage"));
    m_remark = new RichTextBox(page);
    m_remark->setObjectName(QStringLiteral("Remark"));
    RtfFieldOptions options;
    options.zoomSql = QStringLiteral("SELECT Remark FROM PolicyMaster WHERE Shiftto = ?");
    options.zoomParams = {m_shiftto};
    options.tabMovesOn = true;
    RtfFieldConvention::attach(m_remark, options);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_remark);
    return page;
}

QWidget* Macelepolicy::buildFeeBillPage()
{
    QWidget* page = namedPage(m_tabs, QStringLiteral("FeeBillTab"));
    // Shown with the bill but part of the report: Load_SavedReport() fills it from the main
    // record.
    m_subject = new QLineEdit(page);
    m_subject->setObjectName(QStringLiteral("Subject"));
    m_subject->setMaxLength(70);
    auto* caption = new QLabel(QStringLiteral("Subject"), page);
    caption->setBuddy(m_subject);
    m_feeBill = new FeeBillPage(FeeBillProfile::miscellaneous(), page);
    auto* line = new QHBoxLayout;
    line->addWidget(caption);
    line->addWidget(m_subject, 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(line);
    layout->addWidget(m_feeBill, 1);
    return page;
}

void Macelepolicy::showEvent(QShowEvent* event)
{
    ReportWindow::showEvent(event);
    // Activation is attached only when the first-show load reports true, so Form_Activate() is not
    // hooked up before the window has been filled.
    if (loadOnFirstShow([this] { Form_Load(); }))
        MdiActivation::attach(this, [this] { Form_Activate(); });
}

// The order counts: the heading code is needed for the proposed number, and the bill's grids must
// exist before a saved bill is opened.
void Macelepolicy::Form_Load()
{
    // Set before the tab is changed below, so that C1Tab1_Click() returns at once.
    setBusy(true);
    m_headingCode = CurPolicyCode;
    // MiscKind gives its numbers as optionals; this test is what allows them to be dereferenced.
    if (MiscKind::isKnown(m_shiftto)) {
        ReportTypeNo = *MiscKind::reportTypeNo(m_shiftto);
        m_tabs->setTabText(MiscKind::Particulars, MiscKind::firstTabCaption(m_shiftto));
        setProperty("HelpContextID", *MiscKind::loadHelpContext(m_shiftto));
    }
    m_tabs->setCurrentIndex(MiscKind::Particulars);
    m_headings->Fill_HeadingList(m_shiftto);
    // An empty list gets no selection, index -1.
    m_headings->setCurrentIndex(m_headings->count() > 0 ? 0 : -1);
    // Runs for a saved report too: whatever its records do not fill keeps the state of a new one.
    Prepare_NewReport();
    m_feeBill->Init_BillGrids();
    if (open_id > 0)
        Load_SavedReport();
    // Comes after the load because the caption depends on IsNewReport, which Load_SavedReport()
    // changes.
    Set_WindowCaption();
    setBusy(false);
}

void Macelepolicy::Prepare_NewReport()
{
    m_fg->build({});
    IsNewReport = true;
    // Only a new report gets proposed numbers and opens its records here; a saved one does both in
    // Load_SavedReport() under its own transaction number.
    if (open_id <= 0) {
        const ReportHeading::NewReportNumbers numbers = ReportHeading::propose(
            m_shiftto, ReportHeading::reportNoPrefix(m_headingCode), QDate::currentDate());
        m_heading->showNumbers(numbers.reportDate, QString::number(numbers.reportNo), numbers.reportText);
        m_transactionno = numbers.transactionno;
        m_proposedReportNo = numbers.reportNo;
        m_proposedReportText = numbers.reportText;
        // Must follow the assignment of m_transactionno, by which the records are opened.
        Open_ReportRecords();
    }
    m_narrative->Build_NarrativeGrid(m_shiftto);
    m_loss->Prepare_NewReport();
    m_remark->setTextRtf(QString());
}

void Macelepolicy::Open_ReportRecords()
{
    m_records.openAll(m_transactionno);
}

// Replaces the state left by Prepare_NewReport() step by step: records first, then the heading,
// the grids and pages read from them, and the bill.
void Macelepolicy::Load_SavedReport()
{
    m_transactionno = open_id;
    Open_ReportRecords();
    const SavedReportHeader header = SavedReportHeader::read(m_records.main(), QDate::currentDate());
    m_heading->showNumbers(header.reportDate, header.reportNo, header.reportText);
    // The kind stored with the report takes precedence over the one the window was opened with; an
    // empty one leaves that in force.
    if (!header.shiftto.isEmpty())
        m_shiftto = header.shiftto;
    if (header.policyCode)
        m_headings->Show_ReportHeading(*header.policyCode);
    m_remark->setTextRtf(header.remark);
    m_subject->setText(m_records.main().text(QStringLiteral("Subject")));
    // Prepare_NewReport() has set this to true, and the host callbacks and the caption read it.
    IsNewReport = false;
    ParticularsLoad::Load_ParticularsGrid(*m_fg, m_records);
    Load_NarrativeAndAssessment();
    m_feeBill->Open_Bill();
    m_feeBill->Init_Bill(m_records.main());
    {
        // The bill shows its stored amounts and fee; the lines' totals reach it when they change.
        const QSignalBlocker stored(m_loss);
        // Only the signal is held back, up to the end of this block; the loss page's own labels
        // and adjustment are still filled.
        m_loss->Calc_AssessmentTotals();
    }
    // Marks the stored values as already accounted for, so the first visit to the Assessment tab
    // leaves the stored percentage alone.
    m_underInsuranceFor = storedInsuredValues();
    // The insurer and office shown from their masters; a failure is shown and the load goes on.
    runGuarded(QStringLiteral("Error open master file"), this,
               [&] { DisplayLookups::Fill_InsurerAndVehicle(*m_fg, header.officeKey, 0); });
}

// A failure is shown and the load goes on; the pages keep what was filled so far.
void Macelepolicy::Load_NarrativeAndAssessment()
{
    runGuarded(ErrorSink::shown(QStringLiteral("Show Data Error"), this, QStringLiteral(":-")), [this] {
        // Needs Open_ReportRecords() before it, as the MEM records are dereferenced here.
        m_loss->Load_Report(m_records.main(), *m_records.byTag(QStringLiteral("MEM")), m_transactionno);
        m_narrative->Load_Narrative(m_shiftto, m_transactionno);
    });
}

void Macelepolicy::Set_WindowCaption()
{
    // For a kind MiscKind does not know, the title stays as it is.
    if (MiscKind::isKnown(m_shiftto))
        setWindowTitle(MiscKind::caption(m_shiftto, !IsNewReport));
}

void Macelepolicy::Form_Activate()
{
    runLogged(lcUi(), QStringLiteral("Activating the miscellaneous report"), [this] {
        if (IsOldDatabase)
            return;
        // Opened, the keys go to the first particular, never to the report number.
        if (m_tabs->currentIndex() == MiscKind::Particulars)
            m_fg->focusFirstValue();
        if (!MiscKind::isKnown(m_shiftto))
            return;
        // Set on every activation as well as in the load; the help topic is then the one for
        // activation, which MiscKind keeps apart from the load's.
        ReportTypeNo = *MiscKind::reportTypeNo(m_shiftto);
        setProperty("HelpContextID", *MiscKind::activationHelpContext(m_shiftto));
        SaveTooltipText = MiscKind::saveTooltip(m_shiftto, m_heading->reporttext()->text());
        // The hook is a callable that may be unset, hence the test.
        if (SetSaveTooltip)
            SetSaveTooltip(SaveTooltipText);
    });
}

void Macelepolicy::C1Tab1_Click(int tab)
{
    // Index changes made while the report loads must not compute a percentage or load photos from
    // half-filled pages.
    if (IsBusy)
        return;
    if (const std::optional<int> topic = MiscKind::tabHelpContext(m_shiftto, tab))
        setProperty("HelpContextID", *topic);
    switch (tab) {
    case MiscKind::Assessment:
        // Done on entering the tab, so the percentage reflects values stored since the last visit.
        Calc_UnderInsurancePercent();
        break;
    case MiscKind::FeeBill:
        m_feeBill->tabShown();
        break;
    case MiscKind::Photos:
        runLogged(lcUi(), QStringLiteral("Attach Photo"), [this] { m_photoTab->LoadPhotos(); });
        break;
    default:
        break;
    }
}

// Gives nothing when the MEM records are absent, closed or empty, tested in that order because
// each test needs the one before. A null field counts as 0.
std::optional<std::pair<double, double>> Macelepolicy::storedInsuredValues() const
{
    const Recordset* mem = m_records.byTag(QStringLiteral("MEM"));
    if (!mem || !mem->isOpen() || mem->recordCount() == 0)
        return std::nullopt;
    return std::pair{mem->value(QStringLiteral("SumInsureForDamage")).toDouble(),
                     mem->value(QStringLiteral("ReinstementValue")).toDouble()};
}

// Computed again only when the stored values it comes from changed: a percentage agreed
// and typed stays.
void Macelepolicy::Calc_UnderInsurancePercent()
{
    const std::optional<std::pair<double, double>> values = storedInsuredValues();
    // Both numbers must be equal for the pair to count as unchanged. With 80000 and 100000
    // remembered, a stored 90000 and 100000 leads to a new percentage; with no pair remembered,
    // stored values always do.
    if (!values || IsNewReport || values == m_underInsuranceFor)
        return;
    // Remembered along with the computation, so the next visit with the same values leaves the box
    // alone, even after it has been edited.
    m_underInsuranceFor = values;
    m_loss->Calc_UnderInsurancePercent(values->first, values->second);
}

// Window and grid each keep a flag of their own; setting them only here keeps the two alike.
void Macelepolicy::setBusy(bool busy)
{
    IsBusy = busy;
    m_fg->setBusy(busy);
}

} // namespace vesk
