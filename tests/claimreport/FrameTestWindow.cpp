/*
 * Builds a small report window on the claim-report frame and takes it through loading and saving.
 * load() either proposes numbers for a new report or takes open_id, then opens the records under
 * that number. Save_data() passes the same records, heading and grid rows to the save routine, so
 * load() has to run first.
 */
#include "FrameTestWindow.h"

#include "claimreport/ParticularsLoad.h"
#include "claimreport/ReportHeading.h"
#include "claimreport/ReportHeadingLine.h"
#include "claimreport/ReportSave.h"
#include "claimreport/SavedReportHeader.h"
#include "particulars/ParticularsGrid.h"
#include "particulars/ParticularsPolicy.h"

#include <QVBoxLayout>

namespace vesk::test {

namespace {

ParticularsPolicy framePolicy()
{
    ParticularsPolicy policy = ParticularsPolicy::reinspection();
    // The grid finds its table under the same key, TST, that the window's records use.
    policy.recordTables.insert(QStringLiteral("TST"), QStringLiteral("FrameSheet"));
    return policy;
}

} // namespace

FrameTestWindow::FrameTestWindow(QWidget* parent) : ReportWindow(parent)
{
    m_heading = new ReportHeadingLine(this);
    m_fg = new ParticularsGrid(framePolicy(), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_fg, 1);
    resize(800, 500);
}

void FrameTestWindow::load()
{
    m_fg->setBusy(true);
    m_fg->build({});
    if (open_id <= 0) {
        const ReportHeading::NewReportNumbers numbers =
            ReportHeading::propose(Kind, ReportHeading::reportNoPrefix(HeadingCode), QDate::currentDate());
        m_heading->showNumbers(numbers.reportDate, QString::number(numbers.reportNo), numbers.reportText);
        m_transactionno = numbers.transactionno;
        m_proposedReportNo = numbers.reportNo;
        m_proposedReportText = numbers.reportText;
        m_isNewReport = true;
    } else {
        m_transactionno = open_id;
        m_isNewReport = false;
    }
    // Needs the transaction number set by either branch above; the saved header is read from these
    // records, so it can only follow.
    m_records.openAll(m_transactionno);
    if (!m_isNewReport) {
        const SavedReportHeader header = SavedReportHeader::read(m_records.main(), QDate::currentDate());
        m_heading->showNumbers(header.reportDate, header.reportNo, header.reportText);
        ParticularsLoad::Load_ParticularsGrid(*m_fg, m_records);
    }
    m_fg->setBusy(false);
}

void FrameTestWindow::Save_data()
{
    // Puts a cell still being edited into the model, from which the save takes its rows.
    m_fg->commitOpenEditor();
    // The proposed numbers go along with the job. The callback reads the window's transaction
    // number when it is called, not when the job is built.
    ReportSaveJob job{.records = m_records,
                      .heading = *m_heading,
                      .rows = m_fg->model(),
                      .transactionno = m_transactionno,
                      .isNewReport = m_isNewReport,
                      .proposedReportNo = m_proposedReportNo,
                      .proposedReportText = m_proposedReportText,
                      .headingCode = HeadingCode,
                      .openRecords = [this] { m_records.openAll(m_transactionno); }};
    job.header.shiftto = Kind;
    job.header.policyCode = HeadingCode;
    ReportSave::run(job);
}

} // namespace vesk::test
