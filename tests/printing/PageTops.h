#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QString>

namespace vesk::report {
class Report;
}

namespace vesk::test {

// What a page of a pass over pages begins with.

// The letterhead's left block with that many lines more, so that everything under it moves
// down a line at a time and each of the report's bands in turn meets the page foot.
void letterheadLines(int lines);
// What is wrong with the top of the page: a table's total, a signature parted from what it
// signs, a caption whose text is empty, or nothing at all; empty when it begins as a page may.
QString pageTopFault(const report::Report& layout, const report::RenderedPage& page);
// The first page after the first that begins wrongly ("page 3 begins with ..."); empty when none.
QString pagesTopFault(const report::Report& layout, const report::RenderedReport& r);

} // namespace vesk::test
