#pragma once

#include "platform/reportengine/OpenTables.h"
#include "platform/reportengine/RenderedReport.h"

#include <QString>
#include <memory>
#include <vector>

namespace vesk::report {

// A part of a formatted section on its way to a page, with what it is kept with.
struct FormattedBand
{
    QString section;
    int height = 0;
    bool newPageAfter = false;
    int span = 0;          // on the first band of a section: how many bands of it follow
    bool kept = false;     // on the first band of a section kept together or with the next
    bool withNext = false; // on the last band of a section kept with the next
    bool heads = false;    // and so on the last band of a heading: it goes on with two of its rows
    bool printsNothing = false; // a section of empty captioned texts only
    int row = -1; // the main report's record whose details it prints
    std::vector<PlacedObject> objects;
    std::vector<size_t> continued;           // objects that mark a repeated heading continued
    std::shared_ptr<const OpenHeadings> open; // the repeating headers open at the band
};

// The band at `at` goes on to its page with what follows it, and so do the bands before it
// back to the last that prints something.
void keepWithPrinted(std::vector<FormattedBand>& bands, size_t at);
bool printsSomething(const FormattedBand& band);
// The last band of the row that starts at `first`: its section's, and those of the sections
// after it that print no text (a rule under the row).
size_t rowEnd(const std::vector<FormattedBand>& bands, size_t first, size_t count);

} // namespace vesk::report
