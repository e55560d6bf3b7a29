// The re-inspection window's save: the refusals and the one transaction.
#include "reinspection/ReinspectionReport.h"

#include "claimreport/ReportFields.h"
#include "claimreport/ReportSave.h"
#include "common/AppState.h"
#include "feebill/FeeBillPage.h"
#include "particulars/ParticularsBusy.h"
#include "particulars/ParticularsGrid.h"
#include "platform/richtext/RichTextBox.h"
#include "reinspection/PartFindingsPage.h"

#include <QScopedValueRollback>

namespace vesk {

// Describes the save as a job whose lambdas ReportSave::run calls back at its own steps; this
// method itself stores nothing before run.
void ReinspectionReport::Save_data()
{
    // Values still in an open cell editor must reach the grids first, or the checks and the save
    // would miss what was just typed.
    m_fg->commitOpenEditor();
    m_findings->FgPD()->finishEditing();
    const QString title = QStringLiteral("error save");
    // The insurer is tested before the office, so a report lacking both shows one message. Nothing
    // has been written at this point.
    if (ReportSave::refusedWithoutKey(*m_fg, ReportField::Companycode,
                                      QStringLiteral("Please select Insured name and address then click save button "),
                                      title, this) ||
        ReportSave::refusedWithoutKey(*m_fg, ReportField::Branchautocode,
                                      QStringLiteral("Please select and address then click save button "), title, this))
        return;

    // Lives until the method returns or throws, so the busy state covers the whole run and ends on
    // either path.
    const ParticularsBusy busy(*m_fg, IsLoading);
    ReportSaveJob job{.records = m_records,
                      .heading = *m_heading,
                      .rows = m_fg->model(),
                      .transactionno = m_transactionno,
                      .isNewReport = IsNewReport,
                      .proposedReportNo = m_proposedReportNo,
                      .proposedReportText = m_proposedReportText,
                      .headingCode = m_headingCode,
                      .openRecords = [this] { Open_Report(); }};
    job.header.shiftto = Kind;
    job.header.policyCode = PolicyCode;
    job.header.remark = m_remark->textRtf();
    job.write.ownValues = [this](ReportRecords& records) {
        records.byTag(QStringLiteral("RIN"))->setValue(QStringLiteral("ReinspectionHeading"), m_headingText->textRtf());
    };
    job.write.beforeMainRow = [](ReportRecords& records) {
        // The registers and lists name a report by its vehicle.
        records.main().setValue(QStringLiteral("Subject"),
                                records.byTag(QStringLiteral("RIN"))->value(QStringLiteral("RegistereNo")));
    };
    // The flag turns the pages' new-report callback false while IsNewReport is still true. The
    // rollback restores it when the step ends, also by an exception, so a failed first save leaves
    // the report new.
    job.windowSteps = [this] {
        // From here the tabs store into the report's rows, also at its first save.
        const QScopedValueRollback<bool> rowsWritten(m_rowsWritten, true);
        m_feeBill->Save_Bill(m_records.main());
        // The parts go under the number the report has just taken.
        m_findings->Save_PartFindings();
    };
    ReportSave::run(job);
    // Reached only when run has not thrown, so a refused or failed save leaves CurTransactionno
    // unchanged.
    CurTransactionno = m_transactionno;
}

} // namespace vesk
