#include "LayoutCatalog.h"

#include "platform/reportengine/Report.h"

#include <map>
#include <vector>

namespace vesk {

namespace {

struct Entry
{
    const char* name;
    LayoutCatalog::Maker make;
};

// One row per built layout; a family adds one row per variant.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table = {
    };
    return table;
}

const Entry* find(const QString& name)
{
    for (const Entry& entry : entries())
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

} // namespace

report::Report* LayoutCatalog::layout(const QString& name)
{
    static std::map<QString, std::unique_ptr<report::Report>> instances;
    auto kept = instances.find(name);
    if (kept != instances.end())
        return kept->second.get();
    std::unique_ptr<report::Report> made = makeFresh(name);
    if (!made)
        return nullptr;
    return instances.emplace(name, std::move(made)).first->second.get();
}

bool LayoutCatalog::has(const QString& name)
{
    return find(name) != nullptr;
}

QStringList LayoutCatalog::names()
{
    QStringList all;
    for (const Entry& entry : entries())
        all << QString::fromLatin1(entry.name);
    return all;
}

std::unique_ptr<report::Report> LayoutCatalog::makeFresh(const QString& name)
{
    const Entry* entry = find(name);
    if (!entry)
        return nullptr;
    std::unique_ptr<report::Report> made = entry->make();
    made->initialize();
    return made;
}

} // namespace vesk
