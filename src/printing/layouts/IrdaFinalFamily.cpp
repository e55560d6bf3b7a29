#include "IrdaFinalFamily.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/LayoutParts.h"
#include "printing/behaviours/AmountInWordsText.h"
#include "printing/behaviours/AssessmentSummaryFigures.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/behaviours/SideBySidePair.h"

namespace vesk {

IrdaFinalFamily::IrdaFinalFamily(const QString& name)
    : MotorFinalLayout(readComposedLayout(QStringLiteral(":/layouts/%1.vlay").arg(name)))
    , m_design(irdaFinalDesign(name))
{
    Handlers handlers;
    addPrintedSections(handlers);
    addPair(handlers);
    addLossAndPhotos(handlers);
    addSummaryFigures(handlers);
    addAmountInWords(handlers);
    for (auto& [sectionName, steps] : handlers)
        onFormat(sectionName, [steps = std::move(steps)] {
            for (const auto& step : steps)
                step();
        });
}

void IrdaFinalFamily::addPrintedSections(Handlers& handlers)
{
    for (const QString& name : m_design.alwaysPrinted) {
        report::ReportSection& s = section(name);
        handlers[name].push_back([&s] { formatSectionToPrint(s); });
    }
}

void IrdaFinalFamily::addPair(Handlers& handlers)
{
    if (!m_design.pair)
        return;
    const SideBySideRule& rule = *m_design.pair;
    section(rule.section); // raises at load when the document lacks it
    report::ReportObject& first = object(QString(), rule.first);
    report::ReportObject& second = object(QString(), rule.second);
    report::ReportObject& deciding = object(QString(), rule.deciding);
    handlers[rule.section].push_back([&first, &second, &deciding] { formatSideBySide(first, second, deciding); });
}

void IrdaFinalFamily::addLossAndPhotos(Handlers& handlers)
{
    if (!m_design.lossAndPhotos)
        return;
    report::ReportSection& loss = section(QStringLiteral("Section20"));
    handlers[QStringLiteral("Section20")].push_back([this, &loss] { formatLossSection(loss, IsLossHide); });
    report::ReportSection& attach = section(QStringLiteral("Section21"));
    handlers[QStringLiteral("Section21")].push_back([&attach] { formatPhotoAttachSection(attach); });
    const QString photos = QStringLiteral("Subreport4");
    report::ReportSection& row = section(QStringLiteral("Subreport4_Section10"));
    const report::ReportObject& folder = object(photos, QStringLiteral("Pathname"));
    const report::ReportObject& file = object(photos, QStringLiteral("Filename1"));
    report::ReportObject& picture = object(photos, QStringLiteral("Picture1"));
    const PhotoLoadVariant variant = m_design.photoRows;
    handlers[QStringLiteral("Subreport4_Section10")].push_back(
        [variant, &row, &folder, &file, &picture] { LoadSectionPhoto(variant, row, folder, file, picture); });
}

void IrdaFinalFamily::addSummaryFigures(Handlers& handlers)
{
    const AmountWordsRule& rule = m_design.words;
    const AssessmentSummaryFigures figures(*this, rule.subreport);
    handlers[rule.section].push_back([figures] { figures.format(); });
}

void IrdaFinalFamily::addAmountInWords(Handlers& handlers)
{
    const AmountWordsRule& rule = m_design.words;
    const report::ReportObject& amount = object(rule.subreport, rule.amount);
    report::ReportObject& words = object(rule.subreport, rule.words);
    handlers[rule.section].push_back([&amount, &words] { formatAmountInWords(amount, words); });
}

} // namespace vesk
