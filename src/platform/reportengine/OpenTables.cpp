/*
 * Tracks which group headers are open while a formatting pass makes its bands, and gives those
 * bands a read-only list of them. Each change to the open groups builds a new list, so a band
 * keeps the one it was given. The static functions turn such a list into objects for the next page
 * and a closing rule for the page left.
 */
#include "platform/reportengine/OpenTables.h"

#include <algorithm>
#include <climits>

namespace vesk::report {

void OpenTables::clear()
{
    m_groups.clear();
    m_shared.reset();
}

void OpenTables::open(const void* document, size_t level, RepeatedHeading heading)
{
    if (heading.height <= 0)
        return;
    // Groups are only appended, so the outer level must be opened first and an earlier group of
    // this level closed before, or its heading would stay in the list.
    m_groups.push_back({document, level, std::make_shared<const RepeatedHeading>(std::move(heading))});
    share();
}

void OpenTables::close(const void* document, size_t level)
{
    // The list is rebuilt only when a group went, so bands made in between share one list.
    const size_t before = m_groups.size();
    std::erase_if(m_groups, [&](const Group& g) { return g.document == document && g.level >= level; });
    if (m_groups.size() != before)
        share();
}

void OpenTables::share()
{
    if (m_groups.empty()) {
        m_shared.reset();
        return;
    }
    OpenHeadings open;
    for (const Group& g : m_groups)
        open.push_back(g.heading);
    m_shared = std::make_shared<const OpenHeadings>(std::move(open));
}

std::vector<PlacedObject> OpenTables::placedHeadings(const OpenHeadings& open, int left, int top)
{
    std::vector<PlacedObject> placed;
    int y = top;
    for (const auto& heading : open) {
        for (size_t i = 0; i < heading->objects.size(); ++i) {
            PlacedObject o = heading->objects[i];
            if (std::find(heading->continued.begin(), heading->continued.end(), i) != heading->continued.end()
                && !o.text.isEmpty())
                o.text += QStringLiteral(" (continued)");
            o.rect.translate(left, y);
            placed.push_back(std::move(o));
        }
        // With top 720 and heights 300 and 240, the headings start at 720 and 1020.
        y += heading->height;
    }
    return placed;
}

int OpenTables::height(const OpenHeadings& open)
{
    int height = 0;
    for (const auto& heading : open)
        height += heading->height;
    return height;
}

std::vector<PlacedObject> OpenTables::frameFoot(const OpenHeadings& open, int left, int y)
{
    if (open.empty())
        return {};
    int from = INT_MAX, to = INT_MIN, weight = 0;
    QString section;
    for (const PlacedObject& o : open.front()->objects)
        if (o.kind == ObjectKind::Line || o.kind == ObjectKind::Box) {
            section = o.section;
            from = std::min(from, o.rect.left());
            // Left plus width, since QRect::right() is one less than that.
            to = std::max(to, o.rect.left() + o.rect.width());
            if (o.kind == ObjectKind::Line)
                weight = std::max(weight, o.lineWidth);
        }
    // True when no rule was found, as the starting values then stand, and when the rules span no
    // width.
    if (from >= to)
        return {};
    PlacedObject rule;
    rule.kind = ObjectKind::Line;
    rule.name = QStringLiteral("FrameFoot");
    rule.section = section;
    rule.rect = QRect(left + from, y, to - from, 0);
    rule.lineWidth = weight > 0 ? weight : 5;
    return {rule};
}

} // namespace vesk::report
