/*
 * Gives the bill layouts their wiring helpers. The heading, words and row helpers look their
 * objects up by name at once, while the layout is being made, and leave a closure with addFormat
 * that reads the values when the section formats. Several helpers may serve the same section,
 * because addFormat keeps a list for each section name.
 */
#include "printing/layouts/BillLayout.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "platform/reportengine/TwipsText.h"
#include "printing/behaviours/AmountInWordsText.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/behaviours/SideBySidePair.h"

#include <memory>

namespace vesk {

namespace {

// "Subreport1" and "Section3" give "Subreport1_Section3"; with an empty subreport the name stays
// "Section3".
QString qualified(const QString& subreport, const QString& section)
{
    return subreport.isEmpty() ? section : subreport + u'_' + section;
}

} // namespace

void BillLayout::addFormat(const QString& section, std::function<void()> handler)
{
    auto& handlers = m_handlers[section];
    // Only a section's first handler calls onFormat; later ones are just added to its list.
    if (handlers.empty())
        onFormat(section, [&handlers] {
            for (const auto& run : handlers)
                run();
        });
    handlers.push_back(std::move(handler));
}

void BillLayout::addHeadingPair(const QString& section, const QString& subreport, const QString& left,
                                const QString& right, const QString& alone)
{
    report::ReportObject& a = object(subreport, left);
    report::ReportObject& b = object(subreport, right);
    report::ReportObject& decides = object(subreport, alone);
    addFormat(qualified(subreport, section), [&a, &b, &decides] {
        // The flag must be set before formatSideBySide reads it. A right block of nothing but
        // spaces or formatting gives True, one with visible text False.
        decides.setValue(report::richPlainText(b.value().toString()).trimmed().isEmpty());
        formatSideBySide(a, b, decides);
    });
}

void BillLayout::addBillCheckSummary(const QString& subreport, const BillCheckSummaryFigures::Sections& sections)
{
    // The handlers share this one object, and each holds a shared_ptr to it, so it lives as long
    // as they do.
    auto figures = std::make_shared<BillCheckSummaryFigures>(*this, subreport, sections);
    // The position in sections picks the part: sections[0] is formatted as Part(0), and so on.
    for (int part = 0; part < BillCheckSummaryFigures::PartCount; ++part)
        addFormat(qualified(subreport, sections[std::size_t(part)]),
                  [figures, part] { figures->format(BillCheckSummaryFigures::Part(part)); });
    // The split's section name comes from the figures object, so layouts do not list it.
    addFormat(figures->splitSection(), [figures] { figures->formatSplit(); });
}

void BillLayout::addAmountInWords(const QString& section, const QString& subreport, const QString& amount,
                                  const QString& text)
{
    const report::ReportObject& field = object(subreport, amount);
    report::ReportObject& words = object(subreport, text);
    addFormat(qualified(subreport, section), [&field, &words] { formatAmountInWords(field, words); });
}

void BillLayout::addShownWithRows(const QString& section, const QString& subreport, const QString& rowCount)
{
    const report::ReportObject& count = object(subreport, rowCount);
    report::ReportSection& shown = this->section(qualified(subreport, section));
    // The section is fetched and the handler registered under the same qualified name, so the
    // handler suppresses the section it runs for.
    addFormat(qualified(subreport, section), [&shown, &count] { formatSectionWithRows(shown, count); });
}

} // namespace vesk
