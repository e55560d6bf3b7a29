#pragma once

#include "platform/reportengine/PdfReportWriter.h"

#include <functional>

class QGlyphRun;
class QTextDocument;

namespace vesk::report {

// A line in a script that shapes characters into other glyphs (joined, reordered) than one
// glyph per character: Indian scripts, Arabic and the like. Its text goes into the page as
// an ActualText string (pdfTextString) around its glyphs.
bool shapedOtherwise(QStringView text);
// A PDF text string in UTF-16BE, as hex.
QByteArray pdfTextString(const QString& text);

// A rich field's document as the PDF writer draws it: the glyph runs of its lines as Qt laid
// them out, a line in a script shaped into other glyphs than its characters carrying its
// text. The writer draws a document of paragraphs in black, in any font, size, weight and
// alignment, underlined or not; one with tables, lists, pictures or colours goes to Qt's
// engine (drawnAsGlyphs).
bool drawnAsGlyphs(const QTextDocument& doc);

// The runs of the lines that show in `shown`, the part of the document on the page (all of
// it unless sliced); `font` gives the writer's index of a run's font (-1: it cannot be
// embedded), takes note of the glyphs and the characters they stand for, and says whether
// the glyphs read back as characters one by one.
using RunFont = std::function<int(const QGlyphRun& run, const QString& text, bool* readsBack)>;
PdfReportWriter::Shaped shapeRichText(const QTextDocument& doc, const QRectF& shown, bool sliced, const RunFont& font);

} // namespace vesk::report
