#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vesk::report {
class Report;
class ReportObject;
} // namespace vesk::report

namespace vesk {

class PaintingSplitFigures;
struct TotalsFigures;

// The figures of a layout's assessment summary (the part SummaryFigures.vlay) from the
// report's totals, the same the Summary page shows: parts, labour, labour on parts lines,
// depreciation, the insured's share, the total, the six add/less lines and the net
// liability, set on its Prepared fields; while painting is split, the eighteen lines of the
// split behind the labour figure (the part PaintingSplitFigures.vlay, in the section
// PaintSplitSection beside the summary's), which print only then.
class AssessmentSummaryFigures
{
public:
    // The summary's objects within one subreport ("" the main report's own); a missing
    // name raises 9 here, at the layout's load.
    AssessmentSummaryFigures(const report::Report& layout, const QString& subreport);

    // Fills the figures of the report whose Transactionno the section holds, and prints the
    // painting split's section only while painting is split.
    void format() const;
    // The split's lines of the figures format() filled, in the split's own section.
    void formatSplit() const;
    const QString& splitSection() const { return m_splitSection; }

private:
    struct Figure
    {
        report::ReportObject* object;
        std::function<QVariant(const TotalsFigures&)> value;
    };

    const report::ReportObject& m_transactionno;
    QString m_splitSection;
    std::vector<Figure> m_figures;
    std::shared_ptr<PaintingSplitFigures> m_split; // shared by the copies a layout's steps hold
};

} // namespace vesk
