/*
 * Works out zoom figures with whole-number arithmetic; a command without a case, such as
 * ThumbPosition, leaves the zoom as it is.
 */
#include "printpreview/ZoomRules.h"

#include <algorithm>

namespace vesk::ZoomRules {

int sliderZoom(int z, int command, int position)
{
    switch (command) {
    // The division drops the units first: 105 steps down to 90 and up to 110.
    case LineLeft:
        return std::max((z / 10 - 1) * 10, SliderMin);
    case LineRight:
        return std::min((z / 10 + 1) * 10, SliderMax);
    case PageLeft:
        return std::max(z - 20, SliderMin);
    case PageRight:
        return std::min(z + 20, SliderMax);
    case ThumbTrack:
        return position;
    case ToLeft:
        return SliderMin;
    case ToRight:
        return SliderMax;
    default:
        return z;
    }
}

int leadingZoom(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    // Nine digits at most, so toInt cannot overflow.
    while (end < trimmed.size() && trimmed.at(end).isDigit() && end < 9)
        ++end;
    return end == 0 ? 0 : trimmed.left(end).toInt();
}

} // namespace vesk::ZoomRules
