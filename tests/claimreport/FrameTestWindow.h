#pragma once

#include "claimreport/ReportRecords.h"
#include "common/ReportWindow.h"

namespace vesk {
class ParticularsGrid;
class ReportHeadingLine;
}

namespace vesk::test {

// A report window of a kind of its own, built on the claim-report frame alone: the heading
// line, a particulars grid of the re-inspection design whose definition rows the test
// writes, and the records PolicyMaster ("Pol") and FrameSheet ("TST"), the kind's table.
class FrameTestWindow : public ReportWindow
{
public:
    static inline const QString Kind = QStringLiteral("RIN");
    static constexpr int HeadingCode = 3;

    explicit FrameTestWindow(QWidget* parent = nullptr);

    // A new report when open_id is 0, else the saved report of open_id.
    void load();
    void Save_data() override;

    ReportHeadingLine* heading() const { return m_heading; }
    ParticularsGrid* fg() const { return m_fg; }
    qint32 transactionno() const { return m_transactionno; }
    bool isNewReport() const { return m_isNewReport; }

private:
    ReportHeadingLine* m_heading;
    ParticularsGrid* m_fg;
    ReportRecords m_records{{{QStringLiteral("Pol"), QStringLiteral("PolicyMaster")},
                             {QStringLiteral("TST"), QStringLiteral("FrameSheet")}}};
    qint32 m_transactionno = 0;
    bool m_isNewReport = true;
    int m_proposedReportNo = 0;
    QString m_proposedReportText;
};

} // namespace vesk::test
