// The motor report window's save: refusals, the one transaction, the automatic save.
#include "motor/MotorReport.h"

#include "assessment/AssessmentController.h"
#include "assessment/AssessmentPage.h"
#include "common/AppState.h"
#include "common/ConfirmDialog.h"
#include "common/GuardedStep.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "common/RowWrite.h"
#include "motor/EndRemarkPage.h"
#include "claimreport/ReportFields.h"
#include "motor/MotorMode.h"
#include "motor/MotorTabs.h"
#include "motor/PlausibilityWarnings.h"
#include "claimreport/ReportHeading.h"
#include "claimreport/ReportHeadingLine.h"
#include "claimreport/ReportWrite.h"
#include "particulars/ParticularsGrid.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/db/Transaction.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/ui/MessageBox.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

#include <QScopedValueRollback>

namespace vesk {

void MotorReport::Save_data()
{
    Commit_OpenEditors();
    if (refusedWithoutKey(MotorField::Companycode, QStringLiteral("Please Select valid Insurer ")) ||
        refusedWithoutKey(MotorField::Branchautocode, QStringLiteral("Please Select valid Insurer Address ")))
        return;
    const bool wasBusy = IsGridBusy;
    setGridBusy(true);
    try {
        Save_ReportRecords();
    } catch (const VeskError&) {
        setGridBusy(wasBusy);
        throw;
    }
    setGridBusy(wasBusy);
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
    if (leadingNumber(m_fg->keyOf(fieldName)) != 0)
        return false;
    if (StopSaveProgress)
        StopSaveProgress();
    messageBox(message, QStringLiteral("VESK "), MsgIcon::Critical, MsgButtons::OkOnly, this);
    return true;
}

void MotorReport::Save_ReportRecords()
{
    const bool firstSave = IsNewReport;
    const qint32 before = m_transactionno;
    QString reportNo = m_heading->reportno()->text();
    QString reportText = m_heading->reporttext()->text();
    QString folder;
    try {
        Transaction tx;
        if (firstSave) {
            // Taken again here, so that two windows never store the same numbers.
            m_transactionno = GetNextTransactionno();
            retakeReportNumber(reportNo, reportText);
            m_records.open(m_transactionno, m_policycode);
        }
        ReportHeaderValues header;
        header.transactionno = m_transactionno;
        header.reportDate = m_heading->ReportDate()->date();
        header.reportNo = reportNo;
        header.reportText = reportText;
        header.shiftto = m_shiftto;
        header.policyCode = m_policycode;
        header.remark = m_endRemark->Remark()->textRtf();
        header.enclose = m_endRemark->Enclose()->textRtf();
        header.plverify = m_fg->plVerify();
        header.intDep = IntDep;
        ReportWrite::write(m_records, header, m_fg->model());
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
        // Made once the rows are written; a failure up to the commit leaves no row behind.
        folder = MakePhotoFolder(MotorMode::isFinal(m_policycode) ? QStringLiteral("Final") : QStringLiteral("Spot"),
                                 m_transactionno);
        Recordset& policy = m_records.Rspolicymaster;
        if (policy.text(QStringLiteral("Photofolder")) != folder)
            updateRow(policy, [&] { policy.setValue(QStringLiteral("Photofolder"), folder); });
        tx.commit();
    } catch (const VeskError&) {
        // The rows are back as they were: so are the window's number and records.
        m_transactionno = before;
        runLogged(lcDb(), QStringLiteral("Reopening a motor report's rows after a failed save"),
                  [this] { m_records.open(m_transactionno, m_policycode); });
        throw;
    }
    m_photofolder = folder;
    if (firstSave) {
        // The caption follows the number while the report is still new.
        m_heading->reportno()->setText(reportNo);
        m_heading->reporttext()->setText(reportText);
        IsNewReport = false;
        // The assessment's lines go under the number just taken.
        if (MotorMode::isFinal(m_policycode)) {
            m_assessment->sheet().Open_Assessment();
            m_assessment->sheet().Init_AssessmentTab();
        }
    }
    m_model = m_records.RsSpotFinal.value(QStringLiteral("Modlno")).toInt();
}

void MotorReport::retakeReportNumber(QString& reportNo, QString& reportText)
{
    // A number the user changed is stored as typed.
    if (reportNo != QString::number(m_proposedReportNo) || reportText != m_proposedReportText)
        return;
    const int next = GetNextReportNo(m_shiftto);
    if (next == m_proposedReportNo)
        return;
    reportNo = QString::number(next);
    reportText =
        ReportHeading::reportText(ReportHeading::reportNoPrefix(m_policycode), next, m_heading->ReportDate()->date());
}

void MotorReport::AutoSave_AfterEdit()
{
    if (!IsAutoSave || m_fg->keyOf(MotorField::Companycode).isEmpty() ||
        m_fg->keyOf(MotorField::Branchautocode).isEmpty())
        return;
    runGuarded(QStringLiteral("VESK ERROR"), this, [this] { Save_data(); });
}

} // namespace vesk
