/*
 * Builds a notice page as layout text, reads it like any other layout and keeps it by the name
 * asked for. layoutOrUnavailable() falls back to it when the catalog has no such layout.
 */
#include "printing/UnavailableLayout.h"

#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/Report.h"
#include "printing/LayoutCatalog.h"

#include <map>
#include <memory>

namespace vesk {

namespace {

// isUnavailableLayout() knows a notice by this prefix alone, so a real layout's name must not
// start with it.
const QString prefix = QStringLiteral("Unavailable_");

std::unique_ptr<report::Report> makeNotice(const QString& layoutName)
{
    QString safeName = layoutName;
    // The name goes into the report line and into quoted text, where a blank or quote would upset
    // the reading: "Bill-1 A" becomes "Bill_1_A".
    for (QChar& c : safeName)
        if (!c.isLetterOrNumber() && c != u'_')
            c = u'_';
    const QString text = QStringLiteral(
        "report %1%2\n"
        "page width=11906 height=16838 margins=1080,720,1080,720\n"
        "font name=\"Arial\" size=10\n"
        "section reportheader Section1 height=1600\n"
        "  text Notice left=0 top=600 width=9746 height=500 align=center size=14 bold \"The layout %2 is not yet available.\"\n")
                             .arg(prefix, safeName);
    auto made = std::make_unique<report::Report>(report::readLayout(text));
    made->initialize();
    return made;
}

} // namespace

report::Report& unavailableLayout(const QString& layoutName)
{
    // Keyed by the name as given, so names that end up with the same cleaned text still have
    // separate pages.
    static std::map<QString, std::unique_ptr<report::Report>> kept;
    auto found = kept.find(layoutName);
    if (found == kept.end())
        found = kept.emplace(layoutName, makeNotice(layoutName)).first;
    return *found->second;
}

bool isUnavailableLayout(const report::Report& layout)
{
    return layout.name().startsWith(prefix);
}

report::Report& layoutOrUnavailable(const QString& layoutName)
{
    if (report::Report* built = LayoutCatalog::layout(layoutName))
        return *built;
    return unavailableLayout(layoutName);
}

} // namespace vesk
