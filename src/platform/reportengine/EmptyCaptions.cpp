/*
 * Removes empty growing fields from a section together with the captions above them, then closes
 * the gaps. A first pass marks what goes and records the room each field and its caption took. A
 * second works out how far the objects below move up, and a last one rebuilds the object list and
 * both designed lists in step. The designed positions stay unchanged until that rebuild, since
 * both earlier passes measure by them.
 */
#include "platform/reportengine/EmptyCaptions.h"

#include <algorithm>

namespace vesk::report {

namespace {

bool prints(const PlacedObject& o)
{
    return o.picture || !o.text.trimmed().isEmpty();
}

// True when the two share some width. Edges that only touch do not count: 0 to 100 and 100 to 200
// are separate columns.
bool sideBySide(const PlacedObject& a, const PlacedObject& b)
{
    return a.rect.left() < b.rect.left() + b.rect.width() && b.rect.left() < a.rect.left() + a.rect.width();
}

} // namespace

bool dropEmptyCaptions(std::vector<PlacedObject>& objects, std::vector<int>& designedTops,
                       std::vector<int>& designedHeights, const std::vector<bool>& growing, int& designedHeight)
{
    // A section without objects answers false, so it is not reported as one that lost all it had
    // to print.
    if (objects.empty())
        return false;
    std::vector<bool> dropped(objects.size(), false);
    struct Room
    {
        int top, bottom;
    };
    std::vector<Room> rooms;
    const auto bottomOf = [&](size_t i) { return designedTops[i] + designedHeights[i]; };
    for (size_t f = 0; f < objects.size(); ++f) {
        if (!growing[f] || prints(objects[f]))
            continue;
        // The caption: what stands above the field in its column, below the nearest field there.
        int floor = 0;
        // The floor is the lowest bottom among the fields above in this column, whether or not
        // they print; without such a field it stays at the section's top, 0.
        for (size_t i = 0; i < objects.size(); ++i)
            if (i != f && objects[i].kind == ObjectKind::Field && bottomOf(i) <= designedTops[f]
                && sideBySide(objects[i], objects[f]))
                floor = std::max(floor, bottomOf(i));
        std::vector<size_t> caption;
        bool captioned = false;
        for (size_t i = 0; i < objects.size(); ++i)
            if (i != f && designedTops[i] >= floor && bottomOf(i) <= designedTops[f] && sideBySide(objects[i], objects[f])) {
                caption.push_back(i);
                // Boxes and rules are collected too, but only a text object that prints makes this
                // a caption. Without one the field and all above it stay.
                captioned = captioned || (objects[i].kind == ObjectKind::Text && prints(objects[i]));
            }
        if (!captioned)
            continue;
        dropped[f] = true;
        for (size_t i : caption)
            dropped[i] = true;
        // The room runs from the floor, not from the caption's top, so the gap above the caption
        // closes as well.
        rooms.push_back({floor, bottomOf(f)});
    }
    // Nothing was dropped, so the objects and designed sizes are still as they came in.
    if (rooms.empty())
        return false;
    // Each room closes up unless something left in the section stands beside it.
    int closed = 0;
    std::vector<int> shift(objects.size(), 0);
    for (const Room& room : rooms) {
        bool beside = false;
        // Dropped objects do not hold a room open, nor do those that only touch its top or bottom
        // edge.
        for (size_t i = 0; i < objects.size(); ++i)
            if (!dropped[i] && designedTops[i] < room.bottom && bottomOf(i) > room.top)
                beside = true;
        if (beside)
            continue;
        const int height = room.bottom - room.top;
        // With a room from 300 to 850, an object designed at 900 moves up 550 to 350.
        for (size_t i = 0; i < objects.size(); ++i)
            if (designedTops[i] >= room.bottom)
                shift[i] += height;
        closed += height;
    }
    std::vector<PlacedObject> kept;
    std::vector<int> tops, heights;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (dropped[i])
            continue;
        // The placed rectangle and the designed top move by the same amount, so growth measured
        // later against the designed sizes is not disturbed.
        objects[i].rect.translate(0, -shift[i]);
        kept.push_back(std::move(objects[i]));
        tops.push_back(designedTops[i] - shift[i]);
        heights.push_back(designedHeights[i]);
    }
    // Asked before `kept` is moved away. An empty list also counts as nothing left.
    const bool nothingLeft = std::none_of(kept.begin(), kept.end(), prints);
    objects = std::move(kept);
    designedTops = std::move(tops);
    designedHeights = std::move(heights);
    designedHeight = std::max(0, designedHeight - closed);
    return nothingLeft;
}

} // namespace vesk::report
