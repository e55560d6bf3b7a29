#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace vesk::report {
class Report;
class ReportObject;
} // namespace vesk::report

namespace vesk {

struct TotalsFigures;

// The figures of a layout's assessment summary (the part SummaryFigures.vlay) from the
// report's totals, the same the Summary page shows: parts, labour, labour on parts lines,
// depreciation, the insured's share, the total, the six add/less lines and the net
// liability, set on its Prepared fields.
class AssessmentSummaryFigures
{
public:
    // The summary's objects within one subreport ("" the main report's own); a missing
    // name raises 9 here, at the layout's load.
    AssessmentSummaryFigures(const report::Report& layout, const QString& subreport);

    // Fills the figures of the report whose Transactionno the section holds.
    void format() const;

private:
    struct Figure
    {
        report::ReportObject* object;
        std::function<QVariant(const TotalsFigures&)> value;
    };

    const report::ReportObject& m_transactionno;
    std::vector<Figure> m_figures;
};

} // namespace vesk
