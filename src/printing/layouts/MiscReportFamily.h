#pragma once

#include "platform/reportengine/Report.h"
#include "printing/behaviours/LossAdjustmentFigures.h"
#include "printing/behaviours/SubreportRowsFlag.h"

#include <QStringList>
#include <memory>

namespace vesk {

// The layouts of the miscellaneous, engineering and fire reports (EleMach, MachiNaryReport,
// FireReport): one class over one document, each layout its title, the name of its
// photograph section and its section rules. The handlers number the particulars that have a
// value and leave out the rest, leave out blank texts, fill the loss adjustment from the
// stored report, and show the photographs only on request. In FireReport and EleMach the
// note after the narrative (Section7) prints only when the narrative printed a text: the
// narrative's header sets the flag behind it again on every pass, so nothing carries over
// from an earlier print.
class MiscReportFamily : public report::Report
{
public:
    explicit MiscReportFamily(const QString& name);

    static QStringList layoutNames();

protected:
    void Report_Initialize() override;

private:
    void numberRow(report::ReportSection& row, const report::ReportObject& value, report::ReportObject& number);

    SubreportRowsFlag HideSection7;
    std::unique_ptr<LossAdjustmentFigures> m_figures;
    int m_rowNumber = 0;
};

} // namespace vesk
