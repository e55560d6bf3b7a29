#include "LayoutCatalog.h"

#include "platform/reportengine/Report.h"
#include "printing/layouts/IrdaFinalFamily.h"

#include <map>
#include <vector>

namespace vesk {

namespace {

struct Entry
{
    const char* name;
    LayoutCatalog::Maker make;
};

Entry irdaFinal(const char* name)
{
    return {name, [name] { return std::make_unique<IrdaFinalFamily>(QString::fromLatin1(name)); }};
}

// One row per built layout; a family adds one row per variant.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> table = {
        irdaFinal("MotorFinalReportIRDA1"),
        irdaFinal("MotorFinalReportIRDA2"),
        irdaFinal("MotorFinalReportIRDA3"),
        irdaFinal("TATAAIG"),
        irdaFinal("PaintingFinalReportIRDA1"),
        irdaFinal("PaintingFinalReportIRDA2"),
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
