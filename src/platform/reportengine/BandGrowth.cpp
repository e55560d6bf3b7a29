#include "platform/reportengine/BandGrowth.h"

#include <algorithm>

namespace vesk::report {

void growBandObjects(std::vector<PlacedObject>& objects, int& bandHeight, const std::vector<int>& designedTops,
                     const std::vector<int>& designedHeights, int designedHeight)
{
    // An object moves down by what the objects above it grew, each grown object counting with
    // how far it was moved itself; the band's foot moves by the most.
    std::vector<size_t> order(objects.size());
    bool grew = false;
    for (size_t i = 0; i < objects.size(); ++i) {
        order[i] = i;
        grew = grew || objects[i].rect.height() > designedHeights[i];
    }
    if (grew) {
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return designedTops[a] != designedTops[b] ? designedTops[a] < designedTops[b] : designedHeights[a] < designedHeights[b];
        });
        std::vector<int> shift(objects.size(), 0);
        int footShift = 0;
        for (size_t k = 0; k < order.size(); ++k) {
            const size_t j = order[k];
            for (size_t m = 0; m < k; ++m) {
                const size_t i = order[m];
                const int growth = objects[i].rect.height() - designedHeights[i];
                if (growth > 0 && designedTops[i] + designedHeights[i] <= designedTops[j])
                    shift[j] = std::max(shift[j], shift[i] + growth);
            }
            const int growth = objects[j].rect.height() - designedHeights[j];
            if (growth > 0)
                footShift = std::max(footShift, shift[j] + growth);
        }
        const auto ruled = [&](size_t j) {
            return (objects[j].kind == ObjectKind::Line || objects[j].kind == ObjectKind::Box) && designedHeights[j] > 0;
        };
        for (size_t j = 0; j < objects.size(); ++j) {
            PlacedObject& o = objects[j];
            o.rect.translate(0, shift[j]);
            if (!ruled(j))
                continue;
            // Rules and boxes down to the section's foot reach its grown foot; a box grows with
            // what it holds, a rule with what stands beside it.
            const int designedBottom = designedTops[j] + designedHeights[j];
            int growth = designedBottom >= designedHeight ? footShift - shift[j] : 0;
            const bool box = o.kind == ObjectKind::Box;
            for (size_t i = 0; i < objects.size(); ++i)
                if (!ruled(i) && designedTops[i] >= designedTops[j] && designedTops[i] + designedHeights[i] <= designedBottom
                    && (!box || (objects[i].rect.left() >= o.rect.left() && objects[i].rect.right() <= o.rect.right())))
                    growth = std::max(growth, shift[i] + objects[i].rect.height() - designedHeights[i] - shift[j]);
            o.rect.setHeight(o.rect.height() + growth);
        }
        bandHeight += footShift;
    }
    for (const PlacedObject& o : objects)
        bandHeight = std::max(bandHeight, o.rect.bottom() + 1);
}

} // namespace vesk::report
