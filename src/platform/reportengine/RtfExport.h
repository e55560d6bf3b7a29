#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QString>

namespace vesk::report {

class PageStore;

// The pages as an RTF document a word processor lays out as the report: each page a section
// of the page's size and margins, its page header and footer as the section's header and
// footer, the objects beside one another as table rows (columns as cells, lines and boxes as
// their borders) at their heights on the page, texts in their fonts, sizes, styles and
// alignment, pictures embedded.
QString pagesToRtf(const RenderedReport& report);

// Writes pagesToRtf to a file as writePdf does: whole or not at all, error 75 saying why.
void writeRtf(const RenderedReport& report, const QString& path);
// The same document of the stored pages, read back one at a time.
void writeRtf(const PageStore& pages, const QString& path);

} // namespace vesk::report
