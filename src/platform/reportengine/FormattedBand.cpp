/*
 * Decides which neighbouring bands belong together when a section is laid on pages. One function
 * marks bands backwards as kept with what follows; another looks forward for the last band of a
 * row. Both depend on whether a band shows anything, each with its own test.
 */
#include "platform/reportengine/FormattedBand.h"

#include <algorithm>

namespace vesk::report {

void keepWithPrinted(std::vector<FormattedBand>& bands, size_t at)
{
    // Rules and empty bands between do not count as what is kept.
    for (size_t b = at + 1; b-- > 0;) {
        bands[b].withNext = true;
        if (printsSomething(bands[b]))
            return;
    }
}

bool printsSomething(const FormattedBand& band)
{
    return std::any_of(band.objects.begin(), band.objects.end(),
                       [](const PlacedObject& o) { return !o.text.trimmed().isEmpty() || o.picture; });
}

size_t rowEnd(const std::vector<FormattedBand>& bands, size_t first, size_t count)
{
    // Text is not trimmed here: a band holding only spaces ends the row, though printsSomething
    // counts it as empty.
    const auto showsText = [](const FormattedBand& band) {
        return std::any_of(band.objects.begin(), band.objects.end(),
                           [](const PlacedObject& o) { return !o.text.isEmpty() || o.picture; });
    };
    // Needs `count` to be at least 1, as `count - 1` would wrap at 0.
    size_t end = std::min(count - 1, first + size_t(bands[first].span));
    while (end + 1 < count && !bands[end].heads && !bands[end].withNext) {
        // A following section is taken whole or not at all. From a row ending at band 3, a section
        // at 4 with span 1 moves the end to 5 only if neither 4 nor 5 shows text or heads.
        const size_t next = std::min(count - 1, end + 1 + size_t(bands[end + 1].span));
        for (size_t b = end + 1; b <= next; ++b)
            if (showsText(bands[b]) || bands[b].heads)
                return end;
        end = next;
    }
    return end;
}

} // namespace vesk::report
