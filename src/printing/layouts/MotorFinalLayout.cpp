/*
 * Gathers the section rules of a final layout as lists of steps, one list per section, and turns
 * each list into a single format handler. The add functions look up sections and objects at
 * construction, and the steps keep references to them for use while the report prints. A derived
 * constructor first adds its rules and then calls installRules, as steps have no effect until
 * then.
 */
#include "printing/layouts/MotorFinalLayout.h"

#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"
#include "printing/behaviours/AmountInWordsText.h"
#include "printing/behaviours/AssessmentSummaryFigures.h"
#include "printing/behaviours/PaintingSplitTables.h"
#include "printing/behaviours/SectionBehaviours.h"
#include "printing/behaviours/SideBySidePair.h"

namespace vesk {

void MotorFinalLayout::addSectionsToPrint(const QStringList& sections)
{
    for (const QString& name : sections) {
        report::ReportSection& s = section(name);
        // The step is appended, so a section may appear in several rules and keeps the steps of
        // them all.
        m_steps[name].push_back([&s] { formatSectionToPrint(s); });
    }
}

void MotorFinalLayout::addPair(const SideBySideRule& rule)
{
    section(rule.section); // raises at load when the document lacks it
    report::ReportObject& first = object(QString(), rule.first);
    report::ReportObject& second = object(QString(), rule.second);
    report::ReportObject& deciding = object(QString(), rule.deciding);
    m_steps[rule.section].push_back([&first, &second, &deciding] { formatSideBySide(first, second, deciding); });
}

void MotorFinalLayout::addLossAndPhotos(const LossAndPhotoRule& rule)
{
    report::ReportSection& loss = section(rule.lossSection);
    // The step captures this and reads IsLossHide when the section is formatted, so a value set
    // after construction but before printing still counts.
    m_steps[rule.lossSection].push_back([this, &loss] { formatLossSection(loss, IsLossHide); });
    report::ReportSection& attach = section(rule.photoAttachSection);
    m_steps[rule.photoAttachSection].push_back([&attach] { formatPhotoAttachSection(attach); });
    // The photo rows are expected in Section10 of the subreport: Subreport1 gives
    // Subreport1_Section10.
    const QString rows = rule.photoSubreport + QStringLiteral("_Section10");
    report::ReportSection& row = section(rows);
    const report::ReportObject& folder = object(rule.photoSubreport, QStringLiteral("Pathname"));
    const report::ReportObject& file = object(rule.photoSubreport, QStringLiteral("Filename1"));
    report::ReportObject& picture = object(rule.photoSubreport, QStringLiteral("Picture1"));
    // Copied out because the rule is only borrowed for this call, while the step runs later.
    const PhotoLoadVariant variant = rule.photoRows;
    m_steps[rows].push_back(
        [variant, &row, &folder, &file, &picture] { LoadSectionPhoto(variant, row, folder, file, picture); });
}

void MotorFinalLayout::addPaintingSplit(const PaintingSplitRule& rule)
{
    section(rule.section);
    const report::ReportObject& transactionno = object(QString(), rule.transactionno);
    // The step takes its own copy of this list. The pointers in it refer to the report's objects,
    // not to the rule.
    std::vector<report::ReportObject*> split;
    for (const QString& table : rule.splitTables)
        split.push_back(&object(QString(), table));
    report::ReportObject& plain = object(QString(), rule.plainTable);
    m_steps[rule.section].push_back(
        [&transactionno, split, &plain] { formatPaintingSplitTables(transactionno, split, plain); });
}

void MotorFinalLayout::addSummary(const AmountWordsRule& rule)
{
    const AssessmentSummaryFigures figures(*this, rule.subreport);
    // Each of the two steps holds its own copy of the figures object, which therefore need not
    // outlive this function.
    m_steps[rule.section].push_back([figures] { figures.format(); });
    m_steps[figures.splitSection()].push_back([figures] { figures.formatSplit(); });
    const report::ReportObject& amount = object(rule.subreport, rule.amount);
    report::ReportObject& words = object(rule.subreport, rule.words);
    // Added after the figures' step of the same section, so the words are written from the amount
    // as that step leaves it.
    m_steps[rule.section].push_back([&amount, &words] { formatAmountInWords(amount, words); });
}

// Call once, after the last add function. Subreport3_Section5, for example, gets one handler that
// runs the figures first and the words after them.
void MotorFinalLayout::installRules()
{
    for (auto& [sectionName, steps] : m_steps)
        onFormat(sectionName, [steps = std::move(steps)] {
            for (const auto& step : steps)
                step();
        });
    // The lists were moved into the handlers, so the entries left behind are dropped.
    m_steps.clear();
}

} // namespace vesk
