// The investigation report's save: the refusals and the one transaction.
#include "investigation/Investigation.h"

#include "claimreport/HeadingChooser.h"
#include "claimreport/ReportFields.h"
#include "claimreport/ReportSave.h"
#include "common/AppState.h"
#include "feebill/FeeBillPage.h"
#include "particulars/ParticularsBusy.h"
#include "particulars/ParticularsGrid.h"
#include "platform/richtext/RichTextBox.h"

#include <QScopedValueRollback>

namespace vesk {

// The order is fixed: the open cell editor is committed, the two keys are tested, the report is
// saved, and its number is published. The || stops at the first refusal, so the user gets at most
// one of the two messages.
void Investigation::Save_data()
{
    m_fg->commitOpenEditor();
    if (refusedWithoutKey(ReportField::Companycode, QStringLiteral("Please Select valid Insurer ")) ||
        refusedWithoutKey(ReportField::Branchautocode, QStringLiteral("Please Select valid Insurer Address ")))
        return;
    {
        // The inner block ends the busy object's life as soon as the save returns or throws.
        const ParticularsBusy busy(*m_fg, IsLoading);
        Save_Report();
    }
    // Copied only after a finished save: a refusal or an exception leaves the shared number as it
    // was.
    CurTransactionno = m_transactionno;
}

bool Investigation::refusedWithoutKey(const QString& fieldName, const QString& message)
{
    return ReportSave::refusedWithoutKey(*m_fg, fieldName, message, QStringLiteral("VESK "), this);
}

// Gathers the window's state into one job for ReportSave::run. The callbacks capture this window,
// so they may run only while it lives.
void Investigation::Save_Report()
{
    ReportSaveJob job{.records = m_records,
                      .heading = *m_heading,
                      .rows = m_fg->model(),
                      .transactionno = m_transactionno,
                      .isNewReport = IsNewReport,
                      .proposedReportNo = m_proposedReportNo,
                      .proposedReportText = m_proposedReportText,
                      .headingCode = HeadingCode,
                      .openRecords = [this] { Open_Report(); }};
    job.header.shiftto = KindCode;
    job.header.policyCode = m_headingList->policyCode();
    job.header.remark = m_reportText->textRtf();
    // The description goes to the record tagged INV, apart from the report text, which travels as
    // the header's remark.
    job.write.ownValues = [this](ReportRecords& records) {
        records.byTag(QStringLiteral("INV"))->setValue(QStringLiteral("Description"), m_description->textRtf());
    };
    // The flag gets its earlier value back on return and on an exception alike.
    job.windowSteps = [this] {
        // From here the bill stores into the report's rows, also at its first save; an
        // addressee typed stays, an empty one is composed by the bill.
        const QScopedValueRollback<bool> rowsWritten(m_rowsWritten, true);
        m_feeBill->Save_Bill(m_records.main());
    };
    ReportSave::run(job);
}

} // namespace vesk
