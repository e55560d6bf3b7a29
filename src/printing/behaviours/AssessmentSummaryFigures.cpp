/*
 * Looks up the summary's report objects once, at construction, and pairs each with a function that
 * picks its value out of a TotalsFigures. format() reads the saved totals by the section's
 * Transactionno, runs the pairs over them and hands the painting lines and percentages to the
 * shared split object. formatSplit() then writes those lines, so it has to follow format() for the
 * same report.
 */
#include "printing/behaviours/AssessmentSummaryFigures.h"

#include "platform/core/NumberText.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportObject.h"
#include "printing/behaviours/FieldValues.h"
#include "printing/behaviours/PaintingSplitFigures.h"
#include "totals/TotalsFigures.h"

namespace vesk {

namespace {

using L = TotalLines::Line;

QVariant assessedOf(const TotalsFigures& f, L line)
{
    return f.totals.line[std::size_t(line)].assessed;
}

} // namespace

AssessmentSummaryFigures::AssessmentSummaryFigures(const report::Report& layout, const QString& subreport)
    : m_transactionno(layout.object(subreport, QStringLiteral("SumTransactionno"))),
      m_splitSection(PaintingSplitFigures::sectionName(subreport, QStringLiteral("PaintSplitSection"))),
      m_split(std::make_shared<PaintingSplitFigures>(layout, subreport, QStringLiteral("PaintSplitSection")))
{
    // Binds one object to its value function. A new figure needs a line here and an object of that
    // name in the layout, or the load fails.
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
    // The total is the one assessed figure taken from a sum row and not from a line, and it is
    // rounded to two places here.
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
}

// A Null or non-numeric Transactionno raises in amountValue before any object is set. The totals
// are read once per call, so the figures and the split agree.
void AssessmentSummaryFigures::format() const
{
    const TotalsFigures figures = TotalsFigures::ofSavedReport(qint32(amountValue(m_transactionno.value())));
    for (const Figure& f : m_figures)
        f.object->setValue(f.value(figures));
    m_split->show(figures.painting, figures.percent);
}

// Prints what the last show() stored. Copies of this object point at the same split, so format()
// on one copy serves formatSplit() on another.
void AssessmentSummaryFigures::formatSplit() const
{
    m_split->format();
}

} // namespace vesk
