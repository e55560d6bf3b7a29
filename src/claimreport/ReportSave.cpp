#include "claimreport/ReportSave.h"

#include "claimreport/ReportHeading.h"
#include "claimreport/ReportHeadingLine.h"
#include "claimreport/ReportRecords.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "common/Numbering.h"
#include "common/PhotoFolder.h"
#include "common/RowWrite.h"
#include "particulars/ParticularsGrid.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/db/Transaction.h"
#include "platform/grid/DatePicker.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>

#include <optional>

namespace vesk::ReportSave {

namespace {

// A number the user changed is stored as typed; an untouched proposal takes the kind's next
// number if another window took the proposed one meanwhile.
void retakeReportNumber(const ReportSaveJob& job, QString& reportNo, QString& reportText)
{
    if (reportNo != QString::number(job.proposedReportNo) || reportText != job.proposedReportText)
        return;
    const int next = GetNextReportNo(job.header.shiftto);
    if (next == job.proposedReportNo)
        return;
    reportNo = QString::number(next);
    reportText = ReportHeading::reportText(ReportHeading::reportNoPrefix(job.headingCode), next,
                                           job.heading.ReportDate()->date());
}

// The report's rows written once each at the end of a save, whichever steps set their fields;
// forgotten when the save fails, as the rollback forgets what was written.
class HeldRows
{
public:
    explicit HeldRows(ReportRecords& records) : m_records(records.openRecords()), m_main(&records.main())
    {
        for (Recordset* rs : m_records)
            rs->holdUpdates();
    }
    ~HeldRows()
    {
        for (Recordset* rs : m_records)
            rs->dropHeld();
    }
    HeldRows(const HeldRows&) = delete;
    HeldRows& operator=(const HeldRows&) = delete;

    // In the order the rows are written without holding: the main row last.
    void write()
    {
        for (Recordset* rs : m_records)
            if (rs != m_main)
                rs->writeHeld();
        m_main->writeHeld();
    }

private:
    QList<Recordset*> m_records;
    Recordset* m_main;
};

} // namespace

QString run(ReportSaveJob& job)
{
    const bool firstSave = job.isNewReport;
    const qint32 before = job.transactionno;
    QString reportNo = job.heading.reportno()->text();
    QString reportText = job.heading.reporttext()->text();
    QString folder;
    try {
        Transaction tx;
        if (firstSave) {
            job.transactionno = GetNextTransactionno();
            retakeReportNumber(job, reportNo, reportText);
            job.openRecords();
        }
        // A saved report's rows; a new one's are added and written as the steps go.
        std::optional<HeldRows> held;
        if (!firstSave)
            held.emplace(job.records);
        ReportHeaderValues header = job.header;
        header.transactionno = job.transactionno;
        header.reportDate = job.heading.ReportDate()->date();
        header.reportNo = reportNo;
        header.reportText = reportText;
        ReportWrite::write(job.records, header, job.rows, job.write);
        if (job.windowSteps)
            job.windowSteps();
        if (!job.photoFolderKind.isEmpty()) {
            // Made once the rows are written; a failure up to the commit leaves no row behind.
            folder = MakePhotoFolder(job.photoFolderKind, job.transactionno);
            Recordset& policy = job.records.main();
            if (policy.text(QStringLiteral("Photofolder")) != folder)
                updateRow(policy, [&] { policy.setValue(QStringLiteral("Photofolder"), folder); });
        }
        if (held)
            held->write();
        tx.commit();
    } catch (const VeskError&) {
        // The rows are back as they were: so are the window's number and records.
        job.transactionno = before;
        runLogged(lcDb(), QStringLiteral("Reopening a report's rows after a failed save"), [&] { job.openRecords(); });
        throw;
    }
    if (firstSave) {
        // The caption follows the number while the report is still new.
        job.heading.reportno()->setText(reportNo);
        job.heading.reporttext()->setText(reportText);
        job.isNewReport = false;
    }
    return folder;
}

bool refusedWithoutKey(const ParticularsGrid& fg, const QString& fieldName, const QString& message,
                       const QString& title, QWidget* parent)
{
    if (leadingNumber(fg.keyOf(fieldName)) != 0)
        return false;
    if (StopSaveProgress)
        StopSaveProgress();
    messageBox(message, title, MsgIcon::Critical, MsgButtons::OkOnly, parent);
    return true;
}

} // namespace vesk::ReportSave
