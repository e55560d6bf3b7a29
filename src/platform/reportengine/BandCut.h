#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <vector>

namespace vesk::report {

// Where a band that runs over the page foot is cut, at `limit` or above it, after `from`
// (twips from the band's top): between two lines of every text the cut would cross; a
// picture, box or rule crossing it moves on whole.
int cutPosition(const std::vector<PlacedObject>& objects, int from, int limit);

} // namespace vesk::report
