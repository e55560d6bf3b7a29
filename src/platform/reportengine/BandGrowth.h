#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <vector>

namespace vesk::report {

// Lays out a band's objects after some grew with their text: each moves down by what grew
// above it, boxes and rules stretch with what they hold, and the band's height follows.
// The designed tops and heights are the objects' own, in the same order.
void growBandObjects(std::vector<PlacedObject>& objects, int& bandHeight, const std::vector<int>& designedTops,
                     const std::vector<int>& designedHeights, int designedHeight);

} // namespace vesk::report
