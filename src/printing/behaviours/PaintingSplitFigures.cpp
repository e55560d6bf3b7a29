/*
 * Prints the painting split in two steps. show() stores a copy of the lines and percentages and
 * decides whether the section appears; format() later writes the stored lines into the row objects
 * found at construction. Line numbers count from 1 in the object names and captions, and from 0 in
 * the arrays.
 */
#include "printing/behaviours/PaintingSplitFigures.h"

#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"

namespace vesk {

namespace {

// A share of 12.5 gives " (12.5 % share)"; whole numbers print without decimals.
QString shareText(double percent)
{
    return QStringLiteral(" (") + QString::number(percent) + QStringLiteral(" % share)");
}

// A line as the page names it: the tab's caption, with the share of the material and labour
// lines and the material a depreciation is taken on.
QString pageCaption(int line, const QString& caption, const PaintPercentages& percent)
{
    // These are line numbers counted from 1, as format() passes them.
    switch (line) {
    case 2:
        return caption + shareText(percent.paintMaterial);
    case 4:
        return caption + QStringLiteral(" (painting)");
    case 6:
        return caption + shareText(percent.paintLabour);
    case 10:
        return caption + shareText(percent.dentMaterial);
    case 12:
        return caption + QStringLiteral(" (denting)");
    case 14:
        return caption + shareText(percent.dentLabour);
    default:
        return caption;
    }
}

} // namespace

// A subreport "Bill" gives "Bill_PaintSplitSection"; the main report's empty name adds no prefix.
QString PaintingSplitFigures::sectionName(const QString& subreport, const QString& section)
{
    if (subreport.isEmpty())
        return section;
    return QString(subreport + u'_' + section);
}

PaintingSplitFigures::PaintingSplitFigures(const report::Report& layout, const QString& subreport, const QString& section,
                                           Columns columns)
    : m_section(layout.section(sectionName(subreport, section)))
{
    const bool estimates = columns == Columns::EstimatedAndAssessed;
    // The estimate heading and fields are hidden once here, since the choice of columns holds for
    // the object's life.
    layout.object(subreport, QStringLiteral("PaintSplitH2")).setSuppress(!estimates);
    for (int n = 1; n <= PaintingSummary::LineCount; ++n) {
        const auto object = [&](const char* field) {
            return &layout.object(subreport, QString::fromLatin1(field) + QString::number(n));
        };
        // All three objects are looked up even when only assessed amounts print, so the layout
        // must contain the estimate fields too.
        m_rows[std::size_t(n - 1)] = {object("PaintSplitCaption"), object("PaintSplitEstF"), object("PaintSplitAssF")};
        m_rows[std::size_t(n - 1)].estimated->setSuppress(!estimates);
    }
}

void PaintingSplitFigures::show(const PaintingSummary::Lines& lines, const PaintPercentages& percent)
{
    m_lines = lines;
    m_percent = percent;
    // NetLabourLine counts from 1, hence the step back.
    const PaintSummaryLine& net = lines[PaintingSummary::NetLabourLine - 1];
    // One non-zero net labour amount, estimated or assessed, is enough to print the section while
    // painting is split.
    m_section.setSuppress(!percent.paintingSplit() || (net.assessed == 0 && net.estimated == 0));
}

// Works from the copies show() stored, so the caller's lines need not exist any longer.
void PaintingSplitFigures::format() const
{
    for (int n = 1; n <= PaintingSummary::LineCount; ++n) {
        const Row& row = m_rows[std::size_t(n - 1)];
        const PaintSummaryLine& line = m_lines[std::size_t(n - 1)];
        row.caption->setValue(pageCaption(n, line.caption, m_percent));
        row.estimated->setValue(line.estimated);
        row.assessed->setValue(line.assessed);
    }
}

} // namespace vesk
