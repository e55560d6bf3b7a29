/*
 * Runs the window of one motor report: it loads a new or saved report, shows the tabs of its mode
 * and reacts to edits and tab changes. The constructor only builds widgets and wires callbacks,
 * which look up the pages at each call because most are made later. The first show runs Form_Load,
 * which fixes the mode, then the heading, grid, tabs and taxes, and last reads a saved report.
 * Later steps rely on m_policycode, m_transactionno and the made pages, so the order matters.
 * IsGridBusy keeps the edit handlers quiet while the load fills the grid.
 */
#include "motor/MotorReport.h"

#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "assessment/AssessmentTaxes.h"
#include "assessment/BillCheckTaxes.h"
#include "assessment/TaxGrid.h"
#include "assessment/TaxStore.h"
#include "billcheck/BillCheckPage.h"
#include "claimreport/DependentList.h"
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
#include "estimateimport/EstimateImportPage.h"
#include "feebill/FeeBillPage.h"
#include "feebill/FeeBillProfile.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/AttachLetterPage.h"
#include "motor/EndRemarkPage.h"
#include "motor/HeadingTextBox.h"
#include "motor/MetalDepByAge.h"
#include "motor/ModelParticulars.h"
#include "motor/MotorMode.h"
#include "motor/MotorTabs.h"
#include "motor/SavedVehicleValues.h"
#include "motor/SpotDamagePage.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsRow.h"
#include "photos/PhotoTab.h"
#include "photos/PhotoTabVariant.h"
#include "platform/commandbars/ControlTips.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/grid/DatePicker.h"
#include "platform/grid/VeskGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/CompactTabStyle.h"
#include "printing/ReportFonts.h"
#include "printpreview/PrintPreview.h"
#include "totals/PaintRates.h"
#include "totals/SummaryPage.h"
#include "totals/TotalsEngine.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The parent owns the page through Qt. It comes without a layout, so whoever fills it has to add
// one, as the constructor does for the first tab.
QWidget* page(QWidget* parent, const QString& name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace

MotorReport::MotorReport(QWidget* parent) : ReportWindow(parent)
{
    setObjectName(QStringLiteral("MotorReport"));

    m_heading = new ReportHeadingLine(this);
    m_exportToReinspection = new QPushButton(QStringLiteral("Export to reinspection"), this);
    m_exportToReinspection->setObjectName(QStringLiteral("PushButton5"));
    m_exportToReinspection->setToolTip(QStringLiteral("Export data to new reinspection"));
    // Stays hidden until showModeControls finds a final report.
    m_exportToReinspection->hide();
    // An exception must not leave a Qt slot, so the step runs inside runGuarded, as the export to
    // final and the tab change do.
    connect(m_exportToReinspection, &QPushButton::clicked, this,
            [this] { runGuarded(QStringLiteral("VESK ERROR"), this, [this] { exportToReinspection(); }); });
    m_exportToFinal = new QPushButton(QStringLiteral("Export To final"), this);
    m_exportToFinal->setObjectName(QStringLiteral("cmdExporttoFinal"));
    m_exportToFinal->hide(); // shown on spot reports
    connect(m_exportToFinal, &QPushButton::clicked, this,
            [this] { runGuarded(QStringLiteral("VESK ERROR"), this, [this] { cmdExporttoFinal_Click(); }); });
    m_heading->addTrailing(m_exportToReinspection);
    m_heading->addTrailing(m_exportToFinal);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("C1Tab1"));
    m_tabs->setDocumentMode(true);
    CompactTabStyle::apply(*m_tabs);
    auto* first = page(m_tabs, QStringLiteral("ParticularsPage"));
    m_fg = new ParticularsGrid(ParticularsPolicy::motor(), first);
    m_fg->setObjectName(QStringLiteral("fg"));
    m_fg->setTableOfTag([this](const QString& tag) { return m_records.tableOf(tag); });
    auto* firstLayout = new QVBoxLayout(first);
    firstLayout->setContentsMargins(0, 4, 0, 0);
    firstLayout->addWidget(m_fg);
    m_assessmentHost.saveHeadingStep = [this] { Save_FinalSpotHed(); };
    m_billCheckTaxes = new BillCheckTaxes(m_assessmentHost, this);
    // No layout holds this widget yet, so as a visible child it would be drawn over the window's
    // top left corner.
    m_billCheckTaxes->hide();
    // Uses m_assessment without a test, so this step may run only once the assessment page exists.
    m_assessmentHost.taxSetStep = [this] { m_assessment->taxes().Save_AssTax(); };
    // The totals read the assessment's tax grid and "Apply tax" box; until they are made,
    // what those show once made.
    m_totals = new TotalsEngine(m_assessmentHost, this);
    // The source is chosen at each call, not when the callback is set: the live tax grid once the
    // page exists, before that the rows that Load_FinalAssessment put into m_assessmentTaxRows.
    m_totals->paintRates = [this] {
        return m_assessment ? PaintRates::fromTaxGrid(*m_assessment->Fgtax()) : PaintRates::fromTaxRows(m_assessmentTaxRows);
    };
    m_totals->applyTax = [this] {
        return m_assessment ? m_assessment->Addtax()->isChecked()
                            : TaxGrid::storedTick(m_records.RsFinalPage2, QStringLiteral("Addtax"));
    };
    m_totals->setFirstPageField = [this](const QString& field, const QString& text) { m_fg->setValue(field, text); };
    // A fee bill made later takes the totals then.
    m_totals->feeBillBoxes = [this](const QString& estimate, const QString& assessed) {
        if (m_feeBill)
            m_feeBill->setTotalsBoxes(estimate, assessed);
    };
    m_assessmentHost.totalsStep = [this] { m_totals->afterSheetChange(); };
    m_assessmentHost.linesStep = [this](const QList<qint64>& lines) { m_totals->linesChanged(lines); };
    m_assessmentHost.estimateTotalsStep = [this] { m_totals->saveEstimateTotals(); };
    m_assessmentHost.addLessStep = [this](const QString& field, double value) {
        m_totals->addLessStored(field, value);
        // The loss basis follows at once, also where its tab was not shown yet.
        lossBasis()->addLessStored(field, value);
    };
    // The other tabs' pages are made when first shown (MotorTabBuild.cpp).
    for (int tab = 0; tab < MotorTabs::Count; ++tab) {
        QWidget* content = tab == MotorTabs::Particulars ? first : page(m_tabs, QStringLiteral("Page%1").arg(tab));
        m_tabs->addTab(content, MotorTabs::caption(tab));
    }
    // The first page is made right here, so it is marked as built by hand; isTabBuilt and buildTab
    // serve the others.
    m_built[MotorTabs::Particulars] = true;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_heading);
    layout->addWidget(m_tabs, 1);
    // Its design size; a smaller main window fits it into its area.
    resize(1200, 720);

    connect(m_heading, &ReportHeadingLine::reportNoChanged, this, [this] { Set_ReportCaption(); });
    connect(m_heading, &ReportHeadingLine::reportTextKeyReleased, this, [this] { reportTextKeyReleased(); });
    // Connected after the tabs are added, because QTabWidget already emits currentChanged when its
    // first tab goes in, and no page work should run then.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        // The work of a tab that fails is shown; the tab stays current.
        runGuarded(QStringLiteral("VESK ERROR"), this, [&] {
            // The page must exist before the next steps, since C1Tab1_Click uses the page pointers
            // without testing them.
            buildTab(tab);
            if (tab == MotorTabs::Assessment)
                loadSheet();
            C1Tab1_Click(tab);
        });
    });
    connect(m_fg, &ParticularsGrid::clicked, this,
            [this] { setProperty("HelpContextID", MotorMode::helpContext(m_policycode)); });
    // The busy state is handed over as a callback, so the hooks read the flag as it is at each
    // edit and not as it was here.
    new ParticularsHooks(*m_fg, this, [this] { return IsGridBusy; });
    connect(m_fg, &ParticularsGrid::editEnded, this, [this](int row) { fgEditEnded(row); });
    connect(m_fg, &ParticularsGrid::dateEdited, this, [this](int row) { After_DateEdit(row); });
    // Last: the grid's own reactions to an edit come before the automatic save.
    connect(m_fg, &ParticularsGrid::editEnded, this, [this] { AutoSave_AfterEdit(); });
}

void MotorReport::showEvent(QShowEvent* event)
{
    // The activation callback is attached only when loadOnFirstShow gives true, so showing the
    // window again does not attach it twice as long as that call reports just the first show.
    ReportWindow::showEvent(event);
    if (loadOnFirstShow([this] { Form_Load(); }))
        MdiActivation::attach(this, [this] { Form_Activate(); });
}

// Loads the window in a fixed order. The mode comes first because the heading, grid pages, tabs
// and controls are all chosen by it. Init_Taxes precedes Load_SavedReport because
// Load_FinalAssessment may fall back on m_taxKinds. The caption is set again after the load, which
// can change the number and clears IsNewReport.
void MotorReport::Form_Load()
{
    // While busy, fgEditEnded and After_DateEdit return at once, so values filled in by the load
    // do not count as user edits.
    setGridBusy(true);
    m_tabs->setCurrentIndex(MotorTabs::Particulars);
    m_policycode = CurPolicyCode;
    // A kind without its font fails the load, also before a page has a box to take it.
    ControlFont(font(), m_policycode);
    PrintLetterId = 0;
    m_photoTabShown = false;
    Init_ReportHeading();
    Build_ParticularsGrid();
    // From here on m_tabsInit tells that the tabs' part of the load has run, so a page made later
    // has to take its own part then.
    showModeControls();
    // The pages already made take their part now; the others when made.
    m_tabsInit = true;
    for (int tab = MotorTabs::Assessment; tab < MotorTabs::Count; ++tab)
        if (isTabBuilt(tab))
            initTab(tab);
    Init_Taxes();
    Set_ReportCaption();
    if (open_id > 0)
        Load_SavedReport();
    Set_ReportCaption();
    PrintLetterId = 0;
    setGridBusy(false);
}

// Only a report without an open_id gets a proposal: with open_id 0 the numbers are proposed and
// the records opened on them, with open_id 57 that block is skipped and Load_SavedReport sets the
// key and opens the records.
void MotorReport::Init_ReportHeading()
{
    IsNewReport = true;
    m_shiftto = MotorMode::shiftto(m_policycode);
    const QString prefix = ReportHeading::reportNoPrefix(m_policycode);
    if (open_id <= 0) {
        const ReportHeading::NewReportNumbers numbers =
            ReportHeading::propose(m_shiftto, prefix, QDate::currentDate());
        m_heading->showNumbers(numbers.reportDate, QString::number(numbers.reportNo), numbers.reportText);
        m_transactionno = numbers.transactionno;
        // Number and text are kept apart from the heading boxes, which the user can change, so the
        // first save can still tell what was proposed.
        m_proposedReportNo = numbers.reportNo;
        m_proposedReportText = numbers.reportText;
        Open_ReportRecords();
        IsNewReport = true;
    }
    showModeTabs();
}

void MotorReport::showModeTabs()
{
    // A hidden tab is also disabled: the arrow keys, Ctrl+Tab and the wheel pass over a
    // disabled tab but not over a hidden one.
    for (int tab = 0; tab < MotorTabs::Count; ++tab) {
        const bool shown = MotorTabs::shownIn(tab, m_policycode);
        m_tabs->setTabVisible(tab, shown);
        m_tabs->setTabEnabled(tab, shown);
    }
}

// Also sets m_surveytext, which Set_ReportCaption puts into the title, so it has to run before the
// first caption.
void MotorReport::Build_ParticularsGrid()
{
    m_fg->build(MotorMode::pages(m_policycode));
    m_surveytext = MotorMode::surveyText(m_policycode);
}

void MotorReport::showModeControls()
{
    m_tabs->setTabText(MotorTabs::Particulars, MotorMode::firstTabCaption(m_policycode));
    if (MotorMode::isFinal(m_policycode))
        m_exportToReinspection->show();
}

// Reads the key and the mode from the members, so both must be set before the call.
void MotorReport::Open_ReportRecords()
{
    m_records.open(m_transactionno, m_policycode);
}

// Replaces the window's state with the stored report. PolicyMaster is open in either mode, so the
// stored mode can be read from it before m_policycode takes it over. Values missing from the store
// leave m_policycode and m_model as they were.
void MotorReport::Load_SavedReport()
{
    m_transactionno = open_id;
    Open_ReportRecords();
    const SavedReportHeader header = SavedReportHeader::read(m_records.Rspolicymaster, QDate::currentDate());
    const SavedVehicleValues vehicle = SavedVehicleValues::read(m_records, header.policyCode.value_or(0));
    m_heading->showNumbers(header.reportDate, header.reportNo, header.reportText);
    m_shiftto = header.shiftto;
    if (header.policyCode)
        m_policycode = *header.policyCode;
    m_photofolder = header.photofolder;
    IntDep = vehicle.intDep;
    IsNewReport = false;
    ParticularsLoad::Load_ParticularsGrid(*m_fg, m_records);
    if (vehicle.model)
        m_model = *vehicle.model;
    m_fg->setPlVerify(vehicle.plverify);
    // Tested after the stored mode was taken, so the saved report decides and not CurPolicyCode.
    if (MotorMode::isFinal(m_policycode))
        Load_FinalAssessment();
    // The pages already made show the stored report now; the others when made.
    m_savedLoaded = true;
    // Starts one tab after the assessment, because Load_FinalAssessment has already dealt with
    // that page.
    for (int tab = MotorTabs::Assessment + 1; tab < MotorTabs::Count; ++tab)
        if (isTabBuilt(tab))
            loadSavedTab(tab);
    // A report without a model passes 0 as the model key, although m_model keeps its former value.
    Load_DisplayLookups(header.officeKey, vehicle.model.value_or(0));
}

void MotorReport::Load_DisplayLookups(qint32 officeKey, qint32 modelKey)
{
    DisplayLookups::Fill_InsurerAndVehicle(*m_fg, officeKey, modelKey);
}

void MotorReport::Set_IntDep(const QDateTime& accident, const QDateTime& registration)
{
    if (!accident.isValid() || !registration.isValid())
        return;
    // IntDep is set before the headings are written, since the pages below are given this value.
    IntDep = MetalDepByAge(vehicleAgeDays(accident, registration));
    Set_MetalDepHeadings();
}

void MotorReport::Set_MetalDepHeadings()
{
    // The assessment and bill check made later take the rate then.
    m_metalRateSet = true;
    // The test for m_assessment also covers m_summaryPage, so the summary page must exist whenever
    // the assessment does.
    if (m_assessment) {
        m_assessment->sheet().writeMetalHeading();
        m_summaryPage->setMetalRate(IntDep);
    }
    if (m_billCheck)
        m_billCheck->setMetalRate(IntDep);
}

// Hands out callbacks instead of values, so a holder sees the key change when a proposal becomes a
// saved report. During a first save IsNewReport can still be true while m_rowsWritten is set; the
// second callback then gives false, and the pages treat the report as stored.
ReportLink MotorReport::reportLink()
{
    return {[this] { return m_transactionno; }, [this] { return IsNewReport && !m_rowsWritten; }};
}

// A failure is logged (the frame's reactions run before).
void MotorReport::fgEditEnded(int row)
{
    // rowAt can give null, so the row is tested before its key is used.
    const ParticularsRow* edited = m_fg->rowAt(row);
    if (IsGridBusy || !edited)
        return;
    const QVariant model = DependentList::boundKey(edited->key);
    // Only a new report takes the particulars of the chosen model; in a saved one a changed model
    // leaves the other stored values alone. An entry without a bound key copies nothing.
    if (edited->fieldName() == ReportField::Modlno && IsNewReport && !model.isNull())
        runLogged(lcUi(), QStringLiteral("Copy_ModelParticulars"),
                  [&] { Copy_ModelParticulars(*m_fg, model.toInt()); });
}

// DerivedFields works out the dependent rows and gives the two dates back only in some cases;
// without them IntDep stays as it is. A failure is logged and does not reach the grid.
void MotorReport::After_DateEdit(int row)
{
    if (IsGridBusy)
        return;
    runLogged(lcUi(), QStringLiteral("After_DateEdit"), [&] {
        if (const auto dates = DerivedFields::After_DateEdit(*m_fg, row, MotorMode::isFinal(m_policycode)))
            Set_IntDep(dates->accident, dates->registration);
    });
}

// Prepares a final report's figures without needing the assessment page. Clearing m_sheetLoaded
// makes the lines due for reading again, which matters when Load_SavedReport runs a second time.
void MotorReport::Load_FinalAssessment()
{
    // The sheet's lines when the sheet is first shown or asked for.
    m_sheetLoaded = false;
    if (isTabBuilt(MotorTabs::Assessment)) {
        loadSavedAssessment();
    } else {
        // The rates the tax grid shows once made: the stored set, else the tax kinds.
        const QList<TaxRow> stored = TaxStore::assessmentSet(m_transactionno);
        // The stored set is taken whole or not at all: three stored rows give just those three, an
        // empty set gives all of m_taxKinds.
        m_assessmentTaxRows = stored.isEmpty() ? m_taxKinds : stored;
    }
    m_billCheckTaxes->Load_FbcTax();
    m_billCheckTaxes->Set_FbcTaxList();
    m_billCheckTaxes->loadApplyTax();
    // The totals come after the tax steps, because their paintRates callback reads the tax grid or
    // m_assessmentTaxRows, which now belong to this report.
    m_totals->loadPainting();
    m_totals->Query_AssessmentSums(false);
    m_billCheckTaxes->showTaxTypeColumns();
}

void MotorReport::Set_ReportCaption()
{
    setWindowTitle(ReportHeading::caption(IsNewReport, m_surveytext, m_heading->reportno()->text()));
}

void MotorReport::reportTextKeyReleased()
{
    // The typed text replaces the title built from the report number until the number changes or
    // the report is loaded again.
    setWindowTitle(ReportHeading::typedCaption(m_heading->reporttext()->text()));
}

// Refreshes the values that follow the active window, so they match this report after another one
// was in front. With an old database nothing is touched.
void MotorReport::Form_Activate()
{
    runLogged(lcUi(), QStringLiteral("Activating the motor report"), [this] {
        if (IsOldDatabase)
            return;
        ReportTypeNo = MotorMode::reportTypeNo(m_policycode);
        SaveTooltipText = MotorMode::saveTooltip(m_policycode, m_heading->reporttext()->text());
        setProperty("HelpContextID", MotorMode::helpContext(m_policycode));
        // The counterpart of showModeControls, which shows the other export button for final
        // reports.
        if (!MotorMode::isFinal(m_policycode))
            m_exportToFinal->show();
        // SetSaveTooltip is a callback that may be unset, and calling an empty one would throw.
        if (SetSaveTooltip)
            SetSaveTooltip(SaveTooltipText);
        // On the other tabs the keyboard focus stays where the user left it.
        if (m_tabs->currentIndex() == MotorTabs::Particulars)
            m_fg->focusFirstValue();
    });
}

// Goes by the tab that is current, not by an argument. That works from C1Tab1_Click because
// QTabWidget has already switched when it emits currentChanged. The page must have been made.
void MotorReport::Fill_DefaultTexts()
{
    switch (m_tabs->currentIndex()) {
    case MotorTabs::Assessment:
        m_finalSpotHed->fill(*m_fg);
        break;
    case MotorTabs::SpotDamages:
        m_spotDamages->FinalSpotHed2()->fill(*m_fg);
        break;
    case MotorTabs::BillCheck:
        m_billCheck->fillDefaultTexts();
        break;
    default:
        break;
    }
}

// Runs after buildTab, and for the assessment after loadSheet. Some steps are only for final
// reports, while the default texts of the assessment tab are filled in either mode.
void MotorReport::C1Tab1_Click(int tab)
{
    PrintStartTab = MotorTabs::printStartTab(tab);
    // A tab without a topic of its own keeps the help topic set before.
    if (const std::optional<int> topic = MotorTabs::helpTopic(tab, m_policycode))
        m_tabs->setProperty("HelpContextID", *topic);
    switch (tab) {
    case MotorTabs::Assessment:
        if (MotorMode::isFinal(m_policycode)) {
            m_assessment->C1Tab2()->setCurrentIndex(AssessmentPage::AddLessTax);
            m_assessment->sheet().Init_AssessmentTab();
            // Paints go on; keys typed on wait until the page's first field has the keyboard.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // The row count is read only now, after the sheet was set up, and the last row is
            // passed: with 6 rows that is row 5.
            m_assessment->sheet().Set_NextSrno(m_assessment->AssessmentGrid()->rows() - 1);
        }
        Fill_DefaultTexts();
        break;
    case MotorTabs::BillCheck:
        if (MotorMode::isFinal(m_policycode)) {
            Fill_DefaultTexts();
            m_billCheck->tabShown();
        }
        break;
    case MotorTabs::LossBasis:
        if (MotorMode::isFinal(m_policycode))
            m_lossBasis->tabShown();
        break;
    case MotorTabs::SpotDamages:
        Fill_DefaultTexts();
        break;
    case MotorTabs::EndRemark:
        m_endRemark->fillDefaults();
        break;
    case MotorTabs::AttachLetter:
        m_attachLetter->fillDefaults(m_policycode);
        break;
    case MotorTabs::AttachPhotos:
        // Logged here, so a failure to load photos does not reach the guard around the tab change.
        runLogged(lcUi(), QStringLiteral("Attach Photos"), [this] { m_photoTab->LoadPhotos(); });
        break;
    case MotorTabs::SurveyBill:
        m_photoTabShown = true;
        // The sums are queried before the fee bill page is shown, so its estimate and assessed
        // boxes can take current totals through feeBillBoxes.
        if (MotorMode::isFinal(m_policycode))
            m_totals->Query_AssessmentSums(true);
        m_feeBill->tabShown();
        break;
    default:
        break;
    }
}

// Sets the window's flag and the grid's together, so the two cannot differ. It is a plain switch
// and does not count: a nested call with false ends the busy state for the outer caller too.
void MotorReport::setGridBusy(bool busy)
{
    IsGridBusy = busy;
    m_fg->setBusy(busy);
}

} // namespace vesk
