// The theft-opinion window's save: the refusals, then the report in one transaction.
#include "theftopinion/Theft_Opinion.h"

#include "claimreport/ReportFields.h"
#include "claimreport/ReportSave.h"
#include "common/AppState.h"
#include "feebill/FeeBillPage.h"
#include "particulars/ParticularsBusy.h"
#include "particulars/ParticularsGrid.h"
#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/richtext/RichTextBox.h"
#include "theftopinion/OpinionPage.h"

#include <QLineEdit>

namespace vesk {

void Theft_Opinion::Save_data()
{
    // A value still being typed lives in the cell editor; committing it first lets the checks and
    // the save see it.
    m_fg->commitOpenEditor();
    // The office is tested only once the insurer has passed, so a report lacking both is refused
    // for the insurer alone.
    if (ReportSave::refusedWithoutKey(*m_fg, ReportField::Companycode, QStringLiteral("Please Select valid Insurer "),
                                      QStringLiteral("VESK "), this) ||
        ReportSave::refusedWithoutKey(*m_fg, ReportField::Branchautocode,
                                      QStringLiteral("Please Select valid Insurer Address "), QStringLiteral("VESK "), this))
        return;
    {
        // The inner block ends the guard as soon as the save is over, also when Save_Report
        // throws.
        const ParticularsBusy busy(*m_fg, m_busy);
        Save_Report();
    }
    // Reached only after a save that did not throw, and read from the member because a new report
    // can take its final number during the save.
    CurTransactionno = m_transactionno;
}

// Describes the save as a job and lets ReportSave::run carry it out. The callbacks use this
// window's members when they are called, not copies taken here.
void Theft_Opinion::Save_Report()
{
    ReportSaveJob job{.records = m_records,
                      .heading = *m_heading,
                      .rows = m_fg->model(),
                      .transactionno = m_transactionno,
                      .isNewReport = m_isNewReport,
                      .proposedReportNo = m_proposedReportNo,
                      .proposedReportText = m_proposedReportText,
                      .headingCode = m_headingCode,
                      .openRecords = [this] { Open_Report(); }};
    job.header.shiftto = Kind;
    job.header.policyCode = StoredPolicyCode;
    // The four texts go in as RTF, matching the setTextRtf calls in Load_Report, while the amount
    // is turned from text into a whole number.
    job.write.ownValues = [this](ReportRecords& records) {
        Recordset& theft = *records.byTag(QStringLiteral("Tho"));
        theft.setValue(QStringLiteral("Remark"), m_opinion->Remark()->textRtf());
        theft.setValue(QStringLiteral("Enclose"), m_opinion->Enclose()->textRtf());
        theft.setValue(QStringLiteral("AboutOpinion"), m_opinion->AboutOpinion()->textRtf());
        theft.setValue(QStringLiteral("Description"), m_description->textRtf());
        theft.setValue(QStringLiteral("AssessedRs"), wholeOfText(m_opinion->rstxt()->text()));
    };
    job.windowSteps = [this] { m_feeBill->Save_Bill(m_records.main()); };
    ReportSave::run(job);
}

} // namespace vesk
