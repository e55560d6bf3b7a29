// The miscellaneous report window's save: the refusals and the one transaction.
#include "miscreport/Macelepolicy.h"

#include "claimreport/ReportFields.h"
#include "claimreport/ReportSave.h"
#include "common/AppState.h"
#include "feebill/FeeBillPage.h"
#include "claimreport/HeadingChooser.h"
#include "miscreport/LossPage.h"
#include "miscreport/MiscKind.h"
#include "miscreport/NarrativePage.h"
#include "particulars/ParticularsBusy.h"
#include "particulars/ParticularsGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace vesk {

// Up to the run nothing is stored: the steps before it only commit editors, check the two keys and
// fill the job.
void Macelepolicy::Save_data()
{
    // Has to come first, or text still in an open editor would be missing from the key checks and
    // from the stored values.
    Commit_OpenEditor();
    // The second key is not checked once the first is refused, so the user gets one message at a
    // time.
    if (refusedWithoutKey(ReportField::Companycode, QStringLiteral("Please Select Company Name ")) ||
        refusedWithoutKey(ReportField::Branchautocode, QStringLiteral("Please Select Insurance Company Address ")))
        return;
    const ParticularsBusy busy(*m_fg, IsBusy);
    ReportSaveJob job{.records = m_records,
                      .heading = *m_heading,
                      .rows = m_fg->model(),
                      .transactionno = m_transactionno,
                      .isNewReport = IsNewReport,
                      .proposedReportNo = m_proposedReportNo,
                      .proposedReportText = m_proposedReportText,
                      .headingCode = m_headingCode,
                      .openRecords = [this] { Open_ReportRecords(); }};
    job.header.shiftto = m_shiftto;
    job.header.policyCode = m_headings->policyCode();
    job.header.remark = m_remark->textRtf();
    job.write.ownValues = [this](ReportRecords& records) { Save_OwnValues(records); };
    // The flag is true just while the tab steps run. The rollback object restores its former value
    // on an exception too, so a failed first save does not leave the window believing its rows
    // exist.
    job.windowSteps = [this] {
        // From here the tabs store into the report's rows, also at its first save.
        const QScopedValueRollback<bool> rowsWritten(m_rowsWritten, true);
        Save_TabSteps();
    };
    ReportSave::run(job);
    // Read after the run, since a new report gets its number there. If the run throws, this line
    // is not reached and CurTransactionno keeps its value.
    CurTransactionno = m_transactionno;
}

void Macelepolicy::Commit_OpenEditor()
{
    m_fg->commitOpenEditor();
    m_narrative->commitOpenEditor();
    m_loss->commitOpenEditor();
}

bool Macelepolicy::refusedWithoutKey(const QString& fieldName, const QString& message)
{
    return ReportSave::refusedWithoutKey(*m_fg, fieldName, message, QStringLiteral("Save Cancel"), this);
}

// Relies on the "MEM" tag being listed in the initializer of m_records, because the record found
// by tag is dereferenced directly.
void Macelepolicy::Save_OwnValues(ReportRecords& records)
{
    Recordset& policy = records.main();
    policy.setValue(QStringLiteral("CompID"), 1);
    policy.setValue(QStringLiteral("Subject"), m_subject->text());
    m_loss->writeValues(policy, *records.byTag(QStringLiteral("MEM")));
}

// Needs the report's number in m_transactionno, so it can run only after a new report has been
// given one.
void Macelepolicy::Save_TabSteps()
{
    m_feeBill->Save_Bill(m_records.main());
    m_narrative->Save_Narrative(m_transactionno, m_headings->policyCode());
    m_loss->Save_Lines(m_transactionno, m_headings->policyCode());
}

} // namespace vesk
