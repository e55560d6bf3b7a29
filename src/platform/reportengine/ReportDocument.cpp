/*
 * Holds the parts of a layout and finds them by name in any letter case. The finders return null,
 * or nullopt for a formula, on a miss and leave the error to the caller.
 */
#include "platform/reportengine/ReportDocument.h"

namespace vesk::report {

ReportDocument::ReportDocument(QString name)
    : m_name(std::move(name))
{
}

std::optional<QString> ReportDocument::formulaText(const QString& name) const
{
    // The loop runs to the end, so of names that differ only in letter case the last in the map's
    // order wins.
    std::optional<QString> text;
    for (auto f = m_formulas.begin(); f != m_formulas.end(); ++f)
        if (f.key().compare(name, Qt::CaseInsensitive) == 0)
            text = f.value();
    return text;
}

bool ReportDocument::readsTable(const QString& table) const
{
    for (const ReportTable& t : m_tables)
        if (t.name.compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ReportSection& ReportDocument::addSection(SectionKind kind, const QString& name, int height)
{
    // Each section is allocated on its own, so references to it stay good when the list grows.
    // Subreports are held the same way.
    m_sections.push_back(std::make_unique<ReportSection>(kind, name, height));
    return *m_sections.back();
}

ReportSection* ReportDocument::findSection(const QString& name) const
{
    for (const auto& section : m_sections)
        if (section->name().compare(name, Qt::CaseInsensitive) == 0)
            return section.get();
    return nullptr;
}

void ReportDocument::setLink(const QString& parentField, const QString& field)
{
    m_linkParent = parentField;
    m_linkField = field;
}

ReportDocument& ReportDocument::addSubreport(const QString& name)
{
    m_subreports.push_back(std::make_unique<ReportDocument>(name));
    return *m_subreports.back();
}

ReportDocument* ReportDocument::findSubreport(const QString& name) const
{
    for (const auto& sub : m_subreports)
        if (sub->name().compare(name, Qt::CaseInsensitive) == 0)
            return sub.get();
    return nullptr;
}

} // namespace vesk::report
