#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <memory>
#include <vector>

namespace vesk::report {

// A group header repeated where its table goes on to the next page, as it was laid out in
// its band (from the band's top, before the page's margin).
struct RepeatedHeading
{
    std::vector<PlacedObject> objects;
    std::vector<size_t> continued; // the texts that read "<text> (continued)" where repeated
    int height = 0;
};

// The headers of the groups open at a band, the outermost first.
using OpenHeadings = std::vector<std::shared_ptr<const RepeatedHeading>>;

// The repeating group headers of a formatting pass that are open while its bands are made:
// a group opens with its header and closes with its footer, or when a new group of its level
// or an outer one opens.
class OpenTables
{
public:
    void clear();
    void open(const void* document, size_t level, RepeatedHeading heading); // an empty heading opens nothing
    void close(const void* document, size_t level); // the groups of that level and those within it
    // What is open now, shared by the bands made while it stays so; null when nothing is.
    const std::shared_ptr<const OpenHeadings>& headings() const { return m_shared; }

    // The headings placed one under the other from the point (left, top) of the next page.
    static std::vector<PlacedObject> placedHeadings(const OpenHeadings& open, int left, int top);
    static int height(const OpenHeadings& open);
    // The rule that closes the table's frame at y on the page it leaves, as wide as the rules
    // of its outermost heading; none when that heading has no rules.
    static std::vector<PlacedObject> frameFoot(const OpenHeadings& open, int left, int y);

private:
    struct Group
    {
        const void* document = nullptr;
        size_t level = 0;
        std::shared_ptr<const RepeatedHeading> heading;
    };
    void share();

    std::vector<Group> m_groups;
    std::shared_ptr<const OpenHeadings> m_shared;
};

} // namespace vesk::report
