// The motor report window's tab pages, made when first shown or first asked for: a report
// opens with its first page only.
#include "motor/MotorReport.h"

#include "assessment/AddLessGrid.h"
#include "assessment/AssessmentPage.h"
#include "billcheck/BillCheckPage.h"
#include "claimreport/SavedReportHeader.h"
#include "common/GuardedStep.h"
#include "common/AppState.h"
#include "estimateimport/EstimateImportPage.h"
#include "feebill/FeeBillPage.h"
#include "feebill/FeeBillProfile.h"
#include "lossbasis/LossBasisPage.h"
#include "motor/AttachLetterPage.h"
#include "motor/EndRemarkPage.h"
#include "motor/HeadingTextBox.h"
#include "motor/MotorMode.h"
#include "motor/SpotDamagePage.h"
#include "particulars/ParticularsGrid.h"
#include "photos/PhotoTab.h"
#include "photos/PhotoTabVariant.h"
#include "platform/core/NumberText.h"
#include "platform/richtext/RichTextBox.h"
#include "printpreview/PrintPreview.h"
#include "claimreport/ReportFields.h"
#include "textservices/RtfFieldConvention.h"
#include "totals/PaintingPage.h"
#include "totals/SummaryPage.h"
#include "totals/TotalsEngine.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>

namespace vesk {

// Makes the tab pages on demand and brings each one up to the state the window has reached.
// buildTab does this once for a tab: makeTab creates and connects the page, placeTab puts it into
// the strip, initTab prepares it if m_tabsInit is set, and loadSavedTab fills it if m_savedLoaded
// is set. The accessors at the end, apart from totals, go through buildTab or loadSheet, so a
// caller can use a page that was never shown. The lines of the assessment sheet are loaded apart
// from their page, by loadSheet.
bool MotorReport::isTabBuilt(int tab) const
{
    return tab >= 0 && tab < MotorTabs::Count && m_built[std::size_t(tab)];
}

void MotorReport::buildTab(int tab)
{
    if (tab < 0 || tab >= MotorTabs::Count || m_built[std::size_t(tab)])
        return;
    // Set before the page is made, because the steps below can ask for the same tab again: loading
    // a saved assessment may call loadSheet, which calls buildTab. That inner call must find the
    // tab built, or a second page would be made.
    m_built[std::size_t(tab)] = true;
    placeTab(tab, makeTab(tab));
    // A page made late catches up here. The preparation comes before the load, so that the stored
    // values land in grids that are set up and are not cleared afterwards.
    if (m_tabsInit)
        initTab(tab);
    if (m_savedLoaded)
        loadSavedTab(tab);
}

// Makes the pages that the save's steps write from. With the table in MotorTabs.cpp these are tabs
// 0, 2, 3, 5, 6 and 9 for a final report, and 0, 4, 5, 6 and 9 for a spot report; those built
// already are passed over.
void MotorReport::buildModeTabs()
{
    // The assessment, the estimate import and the photos store their work as they go; not
    // made, they have none, and the save writes nothing of theirs.
    for (int tab = 0; tab < MotorTabs::Count; ++tab)
        if (tab != MotorTabs::Assessment && tab != MotorTabs::ImportEstimate && tab != MotorTabs::AttachPhotos &&
            MotorTabs::shownIn(tab, m_policycode))
            buildTab(tab);
}

// Creates the page and keeps it in its member. The loss basis, bill check, photo and fee bill
// pages get callbacks instead of values, so they see the transaction number, the mode and the
// new-report state as these are when they ask, also after a first save has changed them.
QWidget* MotorReport::makeTab(int tab)
{
    switch (tab) {
    case MotorTabs::Assessment: {
        m_assessment = new AssessmentPage(m_assessmentHost, m_tabs);
        // Its zoom offers no earlier headings.
        m_finalSpotHed = new HeadingTextBox(QStringLiteral("FinalSpotHed"), QStringLiteral("Instruction Of survey report"),
                                            QStringLiteral("FinalSpotHed"), RtfFieldOptions{}, m_assessment);
        m_finalSpotHed->box()->setToolTip(QStringLiteral("Press F2 key Zoom OR Press F5 key to Modify default setting"));
        m_assessment->setHeadingBox(m_finalSpotHed);
        m_finalSpotHed->setReport(reportLink());
        m_summaryPage = new SummaryPage(m_assessment);
        m_paintingPage = new PaintingPage(PaintSheet::Assessment, m_assessment);
        connect(m_paintingPage->Command2(), &QPushButton::clicked, this,
                [this] { runGuarded(QStringLiteral("VESK ERROR"), this, [this] { printPaintingSummary(); }); });
        m_assessment->setSubTabPage(AssessmentPage::Summary, m_summaryPage);
        m_assessment->setSubTabPage(AssessmentPage::PaintingCalc, m_paintingPage);
        // The totals engine is not made here and can exist without this page; from now on it has
        // the two sub pages to show its figures on.
        m_totals->showOn(*m_summaryPage, *m_paintingPage);
        return m_assessment;
    }
    case MotorTabs::LossBasis: {
        m_lossBasis = new LossBasisPage(m_tabs);
        LossBasisReport loss;
        loss.transactionno = [this] { return m_transactionno; };
        // While the save's window steps run, m_rowsWritten makes a new report count as stored.
        // Without it the page would still take the report for a new one during its first save. The
        // fee bill below is told the same.
        loss.isNewReport = [this] { return IsNewReport && !m_rowsWritten; };
        loss.finalPage2 = [this] { return &m_records.RsFinalPage2; };
        loss.policy = [this] { return &m_records.Rspolicymaster; };
        loss.spotFinal = [this] { return &m_records.RsSpotFinal; };
        // Null while the engine holds no totals, otherwise a pointer to the engine's own value,
        // which the page should read at once and not keep.
        loss.totals = [this]() -> const AssessmentTotals* { return m_totals->totals() ? &*m_totals->totals() : nullptr; };
        m_lossBasis->setReport(loss);
        return m_lossBasis;
    }
    case MotorTabs::BillCheck: {
        BillCheckSource source;
        // The tax and add/less callbacks go through assessmentPage(), so the first question from
        // the bill check makes the assessment page if it is missing. addendumShown looks at
        // m_assessment directly and makes nothing.
        source.taxGrid = [this]() -> const VeskGrid* { return assessmentPage()->Fgtax(); };
        source.applyTax = [this] { return assessmentPage()->Addtax()->isChecked(); };
        source.addLessGrid = [this]() -> const VeskGrid* { return assessmentPage()->addLess().Fgaddless(); };
        // A sheet not made shows its main rows.
        source.addendumShown = [this] { return m_assessment && m_assessment->sheet().isAddendum(); };
        m_billCheck = new BillCheckPage(m_assessmentHost, *m_billCheckTaxes, source, m_tabs);
        return m_billCheck;
    }
    case MotorTabs::SpotDamages:
        m_spotDamages = new SpotDamagePage(m_tabs);
        m_spotDamages->setReport(reportLink());
        return m_spotDamages;
    case MotorTabs::EndRemark:
        m_endRemark = new EndRemarkPage(m_tabs);
        return m_endRemark;
    case MotorTabs::AttachLetter:
        m_attachLetter = new AttachLetterPage(m_tabs);
        m_attachLetter->setReport(reportLink());
        return m_attachLetter;
    case MotorTabs::ImportEstimate:
        // The import adds to the lines the sheet shows.
        loadSheet();
        // loadSheet has made the assessment page by now, so m_assessment can be dereferenced even
        // if its tab was never shown.
        m_importEstimate = new EstimateImportPage(m_assessmentHost, m_assessment->sheet(), m_tabs);
        return m_importEstimate;
    case MotorTabs::AttachPhotos:
        m_photoTab = new PhotoTab(PhotoTabVariant::motor(), m_tabs);
        // IsNewReport stands alone here, as the save's window steps include none for the photos.
        m_photoTab->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport; },
                             [this] { return PhotoFolderPrefixes::motor(MotorMode::isFinal(m_policycode)); },
                             [](report::Report& sheet, qint32 transactionno) {
                                 PrintPreview::showFor(&sheet, transactionno, QString(), 0);
                             }});
        return m_photoTab;
    case MotorTabs::SurveyBill:
        m_feeBill = new FeeBillPage(FeeBillProfile::motor(), m_tabs);
        m_feeBill->setHost({[this] { return m_transactionno; }, [this] { return IsNewReport && !m_rowsWritten; },
                            [this] {
                                // Both keys are read from the grid when asked for, so a choice of
                                // insurer or address counts before it is saved.
                                return std::pair{wholeOfText(m_fg->keyOf(ReportField::Companycode)),
                                                 wholeOfText(m_fg->keyOf(ReportField::Branchautocode))};
                            },
                            [this] { return MotorMode::isFinal(m_policycode); }});
        return m_feeBill;
    // The particulars tab has no case here; the null makes placeTab leave its page as it is.
    default:
        return nullptr;
    }
}

// The made page takes the place of the tab's empty one, with the tab's caption, visibility,
// enabled state and the current tab as they were; no switch is signalled.
void MotorReport::placeTab(int tab, QWidget* content)
{
    if (!content)
        return;
    // Taking a tab out and putting one in can change the current index, and each change would send
    // currentChanged to the window as if the user had switched tabs.
    const QSignalBlocker blocker(m_tabs);
    QWidget* empty = m_tabs->widget(tab);
    const int current = m_tabs->currentIndex();
    const QString caption = m_tabs->tabText(tab);
    const bool visible = m_tabs->isTabVisible(tab);
    const bool enabled = m_tabs->isTabEnabled(tab);
    // At once the size the empty page had, so that it shows laid out at its first show.
    content->setGeometry(empty->geometry());
    // removeTab takes the page out of the strip without deleting it, which is why the empty page
    // is deleted at the end.
    m_tabs->removeTab(tab);
    m_tabs->insertTab(tab, content, caption);
    m_tabs->setTabVisible(tab, visible);
    m_tabs->setTabEnabled(tab, enabled);
    // Comes after the visibility and the enabled state, since hiding or disabling a tab can itself
    // move the current one.
    m_tabs->setCurrentIndex(current);
    delete empty;
}

// Prepares a new page for the report's mode, before any stored value is loaded. It also hands on
// what the window learned while the page did not exist, such as the tax kinds and the metal rate.
void MotorReport::initTab(int tab)
{
    const bool final = MotorMode::isFinal(m_policycode);
    switch (tab) {
    case MotorTabs::Assessment: {
        ApplyControlFont(*m_finalSpotHed->box(), m_policycode);
        // The sheet starts as the window's load starts it, before the report's load: a saved
        // report's stored taxes stay as they are.
        const QScopedValueRollback<bool> beforeLoad(IsNewReport, true);
        if (final) {
            m_assessment->sheet().Init_NewSheet();
            // With an open_id above 0 the opening is left to loadSheet, which calls
            // Open_Assessment itself before it loads the lines.
            if (open_id <= 0)
                m_assessment->sheet().Open_Assessment();
        }
        // Init_Taxes does the same when it runs with the page already made. Between the two, the
        // page gets its taxes whichever comes first.
        if (m_taxesInit)
            initAssessmentTaxes();
        // A rate set while the page was missing is written to the heading and the summary now;
        // otherwise the new page would not show it.
        if (m_metalRateSet) {
            m_assessment->sheet().writeMetalHeading();
            m_summaryPage->setMetalRate(IntDep);
        }
        break;
    }
    case MotorTabs::LossBasis:
        if (final)
            m_lossBasis->Build_LossGrid();
        break;
    case MotorTabs::BillCheck:
        if (final)
            m_billCheck->Init_BillCheck();
        if (m_metalRateSet)
            m_billCheck->setMetalRate(IntDep);
        break;
    case MotorTabs::SpotDamages:
        for (RichTextBox* box : {m_spotDamages->Txt(), m_spotDamages->FinalSpotHed2()->box()})
            ApplyControlFont(*box, m_policycode);
        if (!final)
            m_spotDamages->Load_SpotHeadings();
        break;
    case MotorTabs::EndRemark:
        for (RichTextBox* box : {m_endRemark->Remark(), m_endRemark->Enclose()})
            ApplyControlFont(*box, m_policycode);
        m_endRemark->loadStockRemarks();
        break;
    case MotorTabs::AttachLetter:
        for (RichTextBox* box : {m_attachLetter->address(), m_attachLetter->LetterDesc(), m_attachLetter->Subject()})
            ApplyControlFont(*box, m_policycode);
        break;
    case MotorTabs::SurveyBill:
        m_feeBill->Init_BillGrids();
        break;
    default:
        break;
    }
}

// Fills a page from the stored report. The assessment, loss basis and bill check load only for a
// final report and the spot lines only for a spot report, while remarks, letters and the fee bill
// load in both modes.
void MotorReport::loadSavedTab(int tab)
{
    const bool final = MotorMode::isFinal(m_policycode);
    switch (tab) {
    case MotorTabs::Assessment:
        if (final)
            loadSavedAssessment();
        break;
    case MotorTabs::LossBasis:
        if (final)
            m_lossBasis->Load_LossAssess();
        break;
    case MotorTabs::BillCheck:
        if (final)
            m_billCheck->Load_SavedBillCheck(m_records.RsFinalPage2);
        break;
    case MotorTabs::SpotDamages:
        if (!final) {
            m_spotDamages->Load_SpotGrid();
            m_spotDamages->Set_SpotHeadingList();
        }
        break;
    case MotorTabs::EndRemark: {
        // Remark and enclosures are read from the policy record, as the counterpart of the two
        // header texts that Save_ReportRecords hands to the save.
        const SavedReportHeader header = SavedReportHeader::read(m_records.Rspolicymaster, QDate::currentDate());
        m_endRemark->Enclose()->setTextRtf(header.enclose);
        m_endRemark->Remark()->setTextRtf(header.remark);
        break;
    }
    case MotorTabs::AttachLetter:
        m_attachLetter->loadSavedLetters();
        break;
    case MotorTabs::SurveyBill:
        m_feeBill->Open_Bill();
        m_feeBill->Init_Bill(m_records.Rspolicymaster);
        // The assessment's totals in its boxes, as the load puts them there.
        if (final)
            m_totals->setNetTotals();
        break;
    default:
        break;
    }
}

// Loads the add/less values and the taxes, but the sheet's lines only if loadSheet has been asked
// for them. A page made just for its taxes is so spared the loading of its lines.
void MotorReport::loadSavedAssessment()
{
    m_assessment->addLess().load();
    m_assessment->taxes().Load_AssTax();
    m_assessment->taxes().loadApplyTax();
    if (m_sheetWanted)
        loadSheet();
}

void MotorReport::loadSheet()
{
    // Set first, because building the page can lead back here: buildTab calls loadSavedTab,
    // loadSavedAssessment sees the flag and calls loadSheet again, and that inner call loads the
    // lines. The outer call then finds m_sheetLoaded set and returns, so the lines are loaded
    // once.
    m_sheetWanted = true;
    buildTab(MotorTabs::Assessment);
    if (m_sheetLoaded)
        return;
    m_sheetLoaded = true;
    m_assessment->sheet().Open_Assessment();
    m_assessment->sheet().Load_AssessmentGrid();
}

// Makes the page without asking for the sheet's lines, which is enough for the taxes and the
// add/less grid. Callers that work on the lines need assessment() instead.
AssessmentPage* MotorReport::assessmentPage()
{
    buildTab(MotorTabs::Assessment);
    return m_assessment;
}

// Gives the page with its lines loaded. Like the accessors below, it is const for its callers and
// reaches the building methods, which change the window, through self().
AssessmentPage* MotorReport::assessment() const
{
    self()->loadSheet();
    return m_assessment;
}

// This box and the summary and painting pages are made together with the assessment page, so
// asking for one of them makes them all.
HeadingTextBox* MotorReport::finalSpotHed() const
{
    self()->buildTab(MotorTabs::Assessment);
    return m_finalSpotHed;
}

// Builds nothing, as the engine does not depend on a page being made.
TotalsEngine* MotorReport::totals() const
{
    return m_totals;
}

SummaryPage* MotorReport::summaryPage() const
{
    self()->buildTab(MotorTabs::Assessment);
    return m_summaryPage;
}

PaintingPage* MotorReport::paintingPage() const
{
    self()->buildTab(MotorTabs::Assessment);
    return m_paintingPage;
}

BillCheckPage* MotorReport::billCheck() const
{
    self()->buildTab(MotorTabs::BillCheck);
    return m_billCheck;
}

EndRemarkPage* MotorReport::endRemark() const
{
    self()->buildTab(MotorTabs::EndRemark);
    return m_endRemark;
}

AttachLetterPage* MotorReport::attachLetter() const
{
    self()->buildTab(MotorTabs::AttachLetter);
    return m_attachLetter;
}

// buildTab does not check the mode, so asking makes this page for a final report too; placeTab
// then keeps the tab as visible or hidden as it was.
SpotDamagePage* MotorReport::spotDamages() const
{
    self()->buildTab(MotorTabs::SpotDamages);
    return m_spotDamages;
}

// The first call does more than make this page: makeTab also builds the assessment and loads its
// lines.
EstimateImportPage* MotorReport::importEstimate() const
{
    self()->buildTab(MotorTabs::ImportEstimate);
    return m_importEstimate;
}

FeeBillPage* MotorReport::feeBill() const
{
    self()->buildTab(MotorTabs::SurveyBill);
    return m_feeBill;
}

LossBasisPage* MotorReport::lossBasis() const
{
    self()->buildTab(MotorTabs::LossBasis);
    return m_lossBasis;
}

PhotoTab* MotorReport::photoTab() const
{
    self()->buildTab(MotorTabs::AttachPhotos);
    return m_photoTab;
}

} // namespace vesk
