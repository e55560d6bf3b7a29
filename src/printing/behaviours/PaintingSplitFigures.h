#pragma once

#include "totals/PaintingSummary.h"

#include <QString>
#include <array>

namespace vesk::report {
class Report;
class ReportObject;
class ReportSection;
} // namespace vesk::report

namespace vesk {

// The eighteen lines of a painting split behind a summary's labour figure (the part
// PaintingSplitFigures.vlay in the section PaintSplitSection, or BcPaintSplitSection in a
// bill check, of the summary's subreport): the Painting Calc. page's lines, each named on the
// page so that no caption stands before two figures.
class PaintingSplitFigures
{
public:
    // A bill check splits the bill's one labour amount: its split prints no estimates.
    enum class Columns { EstimatedAndAssessed, AssessedOnly };

    // The part's objects and its section within one subreport ("" the main report's own); a
    // missing name raises 9 here, at the layout's load.
    PaintingSplitFigures(const report::Report& layout, const QString& subreport, const QString& section,
                         Columns columns = Columns::EstimatedAndAssessed);

    // The section prints only while painting is split and some line of the split has an
    // amount; set before the section is formatted.
    void show(const PaintingSummary::Lines& lines, const PaintPercentages& percent);
    // Fills the lines show() was given.
    void format() const;

    static QString sectionName(const QString& subreport, const QString& section);

private:
    struct Row
    {
        report::ReportObject* caption;
        report::ReportObject* estimated;
        report::ReportObject* assessed;
    };

    report::ReportSection& m_section;
    std::array<Row, PaintingSummary::LineCount> m_rows{};
    PaintingSummary::Lines m_lines{};
    PaintPercentages m_percent;
};

} // namespace vesk
