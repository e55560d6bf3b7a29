#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <vector>

namespace vesk::report {

// A caption over a text that prints nothing is left out with it: a field that can grow and
// is empty takes with it the captions, boxes and rules standing directly above it in its
// column (up to the next field above), when they hold a caption's text; what lies below
// moves up into the room they leave, from the field above them or the section's top. The
// objects are a whole section's, with their designed tops and heights and whether each is a
// field that can grow, in the same order; the section's designed height follows. True when
// nothing of the section is left to print.
bool dropEmptyCaptions(std::vector<PlacedObject>& objects, std::vector<int>& designedTops,
                       std::vector<int>& designedHeights, const std::vector<bool>& growing, int& designedHeight);

} // namespace vesk::report
