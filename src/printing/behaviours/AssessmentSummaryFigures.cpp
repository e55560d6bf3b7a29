#include "printing/behaviours/AssessmentSummaryFigures.h"

#include "platform/core/NumberText.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/FieldValues.h"
#include "totals/PaintingSummary.h"
#include "totals/TotalsFigures.h"

namespace vesk {

namespace {

using L = TotalLines::Line;

QVariant assessedOf(const TotalsFigures& f, L line)
{
    return f.totals.line[std::size_t(line)].assessed;
}

QString shareText(double percent)
{
    return QStringLiteral(" (") + QString::number(percent) + QStringLiteral(" % share)");
}

// A line of the split as the page names it: the tab's caption, with the share of the material
// and labour lines and the material of a depreciation, so that no caption names two figures.
QString splitCaption(const TotalsFigures& f, int line, const QString& caption)
{
    switch (line) {
    case 2:
        return caption + shareText(f.percent.paintMaterial);
    case 4:
        return caption + QStringLiteral(" on painting material");
    case 6:
        return caption + shareText(f.percent.paintLabour);
    case 10:
        return caption + shareText(f.percent.dentMaterial);
    case 12:
        return caption + QStringLiteral(" on denting material");
    case 14:
        return caption + shareText(f.percent.dentLabour);
    default:
        return caption;
    }
}

// The painting split's section beside the summary's, within the same subreport.
QString splitSectionOf(const QString& subreport)
{
    const QString section = QStringLiteral("PaintSplitSection");
    if (subreport.isEmpty())
        return section;
    return QString(subreport + u'_' + section);
}

} // namespace

AssessmentSummaryFigures::AssessmentSummaryFigures(const report::Report& layout, const QString& subreport)
    : m_transactionno(layout.object(subreport, QStringLiteral("SumTransactionno"))),
      m_splitSection(splitSectionOf(subreport)),
      m_paintSplit(layout.section(m_splitSection)),
      m_figuresShown(std::make_shared<TotalsFigures>())
{
    const auto add = [&](const char* name, std::function<QVariant(const TotalsFigures&)> value) {
        m_figures.push_back({&layout.object(subreport, QString::fromLatin1(name)), std::move(value)});
    };
    add("SumPartsCaption", [](const TotalsFigures& f) {
        return f.applyTax ? QStringLiteral("Spares with taxes") : QStringLiteral("Spares");
    });
    add("SumLabCaption", [](const TotalsFigures& f) {
        return f.applyTax ? QStringLiteral("Labour charges with taxes") : QStringLiteral("Labour charges");
    });
    add("SumPartsEstF", [](const TotalsFigures& f) { return f.totals.line[L::Parts].estimate; });
    add("SumPartsAssF", [](const TotalsFigures& f) { return assessedOf(f, L::Parts); });
    add("SumLabEstF", [](const TotalsFigures& f) { return f.totals.line[L::Labour].estimate; });
    add("SumLabAssF", [](const TotalsFigures& f) { return assessedOf(f, L::Labour); });
    add("SumLabPartsF", [](const TotalsFigures& f) { return assessedOf(f, L::LabourFromParts); });
    add("SumDepF", [](const TotalsFigures& f) { return assessedOf(f, L::Depreciation); });
    add("SumShareF", [](const TotalsFigures& f) { return assessedOf(f, L::InsuredShare); });
    add("SumGrossF", [](const TotalsFigures& f) {
        return roundHalfEven(f.totals.sum[AssessmentTotals::TotalRow].assessed(), 2);
    });
    add("SumExcessF", [](const TotalsFigures& f) { return assessedOf(f, L::LessExcess); });
    add("SumImposedF", [](const TotalsFigures& f) { return assessedOf(f, L::ImposedExcess); });
    add("SumVoluntaryF", [](const TotalsFigures& f) { return assessedOf(f, L::ValontryExcess); });
    add("SumSalvageF", [](const TotalsFigures& f) { return assessedOf(f, L::LessSalvage); });
    add("SumTowingF", [](const TotalsFigures& f) { return assessedOf(f, L::AddTowing); });
    add("SumSpotF", [](const TotalsFigures& f) { return assessedOf(f, L::AddSpotRepair); });
    add("NetLiability", [](const TotalsFigures& f) { return f.totals.net; });
    for (int n = 1; n <= PaintingSummary::LineCount; ++n) {
        const auto line = [n](const TotalsFigures& f) -> const PaintSummaryLine& { return f.painting[std::size_t(n - 1)]; };
        const auto name = [n](const char* field) -> QString { return QString::fromLatin1(field) + QString::number(n); };
        m_splitFigures.push_back({&layout.object(subreport, name("PaintSplitCaption")),
                                  [line, n](const TotalsFigures& f) { return QVariant(splitCaption(f, n, line(f).caption)); }});
        m_splitFigures.push_back({&layout.object(subreport, name("PaintSplitEstF")),
                             [line](const TotalsFigures& f) { return QVariant(line(f).estimated); }});
        m_splitFigures.push_back({&layout.object(subreport, name("PaintSplitAssF")),
                             [line](const TotalsFigures& f) { return QVariant(line(f).assessed); }});
    }
}

void AssessmentSummaryFigures::format() const
{
    TotalsFigures& figures = *m_figuresShown;
    figures = TotalsFigures::ofSavedReport(qint32(amountValue(m_transactionno.value())));
    for (const Figure& f : m_figures)
        f.object->setValue(f.value(figures));
    const PaintSummaryLine& net = figures.painting[PaintingSummary::NetLabourLine - 1];
    m_paintSplit.setSuppress(!figures.percent.paintingSplit() || (net.assessed == 0 && net.estimated == 0));
}

void AssessmentSummaryFigures::formatSplit() const
{
    for (const Figure& f : m_splitFigures)
        f.object->setValue(f.value(*m_figuresShown));
}

} // namespace vesk
