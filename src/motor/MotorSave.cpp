// The motor report window's save: refusals, the one transaction, the automatic save.
#include "motor/MotorReport.h"

#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "claimreport/ReportFields.h"
#include "claimreport/ReportSave.h"
#include "common/AppState.h"
#include "common/ConfirmDialog.h"
#include "common/GuardedStep.h"
#include "feebill/FeeBillPage.h"
#include "motor/EndRemarkPage.h"
#include "motor/MotorMode.h"
#include "motor/MotorTabs.h"
#include "motor/PlausibilityWarnings.h"
#include "particulars/ParticularsBusy.h"
#include "particulars/ParticularsGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/OpenEdit.h"

#include <QTabWidget>

#include <QScopedValueRollback>
#include <QScopeGuard>

namespace vesk {

// Stores the report shown in the window. Save_data commits the open cell, turns back when the
// insurer or its address has no key, makes the pages the save reads, and leaves the record work to
// Save_ReportRecords. That method describes the save as a ReportSaveJob, whose callbacks add this
// window's own values and then run the tabs' save steps. The plausibility warnings are read from
// the records after the save, so they inform the user but do not stop it. AutoSave_AfterEdit takes
// the same path after an edit.
void MotorReport::Save_data()
{
    Commit_OpenEditors();
    if (refusedWithoutKey(ReportField::Companycode, QStringLiteral("Please Select valid Insurer ")) ||
        refusedWithoutKey(ReportField::Branchautocode, QStringLiteral("Please Select valid Insurer Address ")))
        return;
    // A tab not made yet holds nothing typed; made, it stores what it holds as it always did.
    // A new final report stores its assessment's tax set and add/less values at once.
    if (IsNewReport && MotorMode::isFinal(m_policycode))
        assessmentPage();
    // The steps of the save use m_endRemark, m_attachLetter, m_feeBill and the mode's own pages
    // without a null check, so these must exist before Save_ReportRecords runs.
    buildModeTabs();
    {
        // The mark lives for this block only, so it has ended before the warnings box can open.
        const ParticularsBusy busy(*m_fg, IsGridBusy);
        Save_ReportRecords();
    }
    CurTransactionno = m_transactionno;
    const QString warnings = PlausibilityWarnings::text(PlausibilityWarnings::read(m_records));
    if (!warnings.isEmpty())
        ShowConfirmDialog(warnings);
}

void MotorReport::Commit_OpenEditors()
{
    if (m_tabs->currentIndex() == MotorTabs::Particulars)
        m_fg->commitOpenEditor();
}

bool MotorReport::refusedWithoutKey(const QString& fieldName, const QString& message)
{
    return ReportSave::refusedWithoutKey(*m_fg, fieldName, message, QStringLiteral("VESK "), this);
}

void MotorReport::Save_ReportRecords()
{
    // Kept from before the run: the tax step and the check after the run need the state in which
    // the save began.
    const bool firstSave = IsNewReport;
    ReportSaveJob job{.records = m_records,
                      .heading = *m_heading,
                      .rows = m_fg->model(),
                      .transactionno = m_transactionno,
                      .isNewReport = IsNewReport,
                      .proposedReportNo = m_proposedReportNo,
                      .proposedReportText = m_proposedReportText,
                      .headingCode = m_policycode,
                      .openRecords = [this] { Open_ReportRecords(); }};
    job.header.shiftto = m_shiftto;
    job.header.policyCode = m_policycode;
    job.header.remark = m_endRemark->Remark()->textRtf();
    job.header.enclose = m_endRemark->Enclose()->textRtf();
    // Plverify is stored in both modes, intdep only for a final report whose second page record is
    // open.
    job.write.ownValues = [this](ReportRecords&) {
        m_records.RsSpotFinal.setValue(QStringLiteral("Plverify"), m_fg->plVerify());
        if (MotorMode::isFinal(m_policycode) && m_records.RsFinalPage2.isOpen())
            m_records.RsFinalPage2.setValue(QStringLiteral("intdep"), IntDep);
    };
    // Subject repeats the RegistereNo that RsSpotFinal holds at this moment, not the text in the
    // grid.
    job.write.beforeMainRow = [this](ReportRecords&) {
        m_records.Rspolicymaster.setValue(QStringLiteral("Subject"),
                                          m_records.RsSpotFinal.value(QStringLiteral("RegistereNo")));
    };
    // The rollback clears the mark even when a step raises, so a first save that fails leaves the
    // report new in the eyes of its tabs.
    job.windowSteps = [this, firstSave] {
        // From here the tabs store into the report's rows, also at its first save.
        const QScopedValueRollback<bool> rowsWritten(m_rowsWritten, true);
        Save_Letter();
        // The spot lines at every save of a spot report, whichever tab is shown.
        Save_SpotLines();
        Save_FinalSpotHed();
        Save_FinalTaxes(firstSave);
        Save_BillCheckTexts();
        Save_Bill();
        Save_LossBasis();
    };
    job.photoFolderKind = MotorMode::isFinal(m_policycode) ? QStringLiteral("Final") : QStringLiteral("Spot");
    m_photofolder = ReportSave::run(job);
    // The assessment's lines go under the number just taken.
    if (firstSave && MotorMode::isFinal(m_policycode)) {
        // m_assessment is set here, since Save_data made the page while the report was still new.
        m_assessment->sheet().Open_Assessment();
        m_assessment->sheet().Init_AssessmentTab();
    }
    m_model = m_records.RsSpotFinal.value(QStringLiteral("Modlno")).toInt();
}

void MotorReport::AutoSave_AfterEdit()
{
    // The keys are tested before Save_data is called, because its refusal would put up a message
    // after an edit the user did not ask to save.
    if (!IsAutoSave || OpenEdit::ending() || m_fg->keyOf(ReportField::Companycode).isEmpty() ||
        m_fg->keyOf(ReportField::Branchautocode).isEmpty())
        return;
    if (m_feeBill)
        m_feeBill->setSaveIsAutomatic(true);
    // Takes the mark off again on each way out of the save, a refusal or an error included.
    const auto asked = qScopeGuard([this] {
        if (m_feeBill)
            m_feeBill->setSaveIsAutomatic(false);
    });
    runGuarded(QStringLiteral("VESK ERROR"), this, [this] { Save_data(); });
}

} // namespace vesk
