/*
 * Builds sections, which own their objects through unique pointers, so a reference from addObject
 * stays valid as the list grows.
 */
#include "platform/reportengine/ReportSection.h"

namespace vesk::report {

ReportSection::ReportSection(SectionKind kind, QString name, int height)
    : m_kind(kind)
    , m_name(std::move(name))
    , m_height(height)
{
}

ReportObject& ReportSection::addObject(ObjectKind kind, const QString& name)
{
    m_objects.push_back(std::make_unique<ReportObject>(kind, name));
    return *m_objects.back();
}

ReportObject* ReportSection::findObject(const QString& name) const
{
    // Case is ignored, and of two objects with the same name the first added wins.
    for (const auto& object : m_objects)
        if (object->name().compare(name, Qt::CaseInsensitive) == 0)
            return object.get();
    return nullptr;
}

} // namespace vesk::report
