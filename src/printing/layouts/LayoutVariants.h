#pragma once

#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportErrors.h"
#include "printing/layouts/LayoutDocument.h"

#include <QStringList>

namespace vesk {

// A family's row for a layout name, from its table of variants (each with a `name`).
template <class Variant, size_t N> const Variant& findVariant(const Variant (&table)[N], const QString& name)
{
    for (const Variant& v : table)
        if (name == QLatin1String(v.name))
            return v;
    throw VeskError(report::ReportErrNo::NoSuchItem, QStringLiteral("No layout %1").arg(name));
}

template <class Variant, size_t N> QStringList variantNames(const Variant (&table)[N])
{
    QStringList names;
    for (const Variant& v : table)
        names << QString::fromLatin1(v.name);
    return names;
}

} // namespace vesk
