#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QString>

namespace vesk::report {

// The pages as an RTF document a word processor opens: each page's texts in reading order
// (top to bottom, then left to right) as paragraphs in their fonts, sizes, styles and
// alignment, pictures as PNG, a page break between pages.
QString pagesToRtf(const RenderedReport& report);

// Writes pagesToRtf to a file; raises error 75 when the file cannot be written.
void writeRtf(const RenderedReport& report, const QString& path);

} // namespace vesk::report
