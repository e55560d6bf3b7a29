/*
 * Builds report objects and sets both their geometries at once; later moves change the current
 * one.
 */
#include "platform/reportengine/ReportObject.h"

namespace vesk::report {

ReportObject::ReportObject(ObjectKind kind, QString name)
    : m_kind(kind)
    , m_name(std::move(name))
{
}

void ReportObject::setDesignedRect(const QRect& rect)
{
    m_designed = rect;
    m_rect = rect;
}

} // namespace vesk::report
