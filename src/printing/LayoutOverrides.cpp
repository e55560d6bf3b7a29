/*
 * Holds the table of layouts that tests put in place of the catalog's own; the pointers are stored
 * without taking ownership.
 */
#include "printing/LayoutOverrides.h"

#include "printing/LayoutCatalog.h"

#include <QHash>

namespace vesk {

namespace {

QHash<QString, report::Report*>& overrides()
{
    static QHash<QString, report::Report*> map;
    return map;
}

} // namespace

report::Report* testLayout(const QString& name)
{
    return overrides().value(name, nullptr);
}

void LayoutCatalog::registerForTest(const QString& name, report::Report* layout)
{
    // Registering a name again replaces its earlier layout.
    overrides().insert(name, layout);
}

void LayoutCatalog::clearTestLayouts()
{
    overrides().clear();
}

} // namespace vesk
