#pragma once

#include "platform/reportengine/ReportObject.h"

#include <QFont>
#include <QString>
#include <QTextDocument>
#include <memory>

namespace vesk::report {

// Text is laid out in twips: fonts carry their size as a pixel size of 20 per point, so
// that a painter scaled from twips to its device draws them at their size on any device.
// A design font's text is measured and painted in the family mapped to it.
QFont twipsFont(const ObjectFont& font);

// The height in twips that a plain text needs in the given width.
int plainTextHeight(const QString& text, const ObjectFont& font, int width);

// Whether a line may break inside the text (not at its ends): at a space, or where the
// rules of line breaking allow it. A text without stays one line however narrow its box.
bool breaksInside(const QString& text);

// The text with every word wider than the width broken into lines that fit it, after a
// "/", "-" or "," where one falls in the line, else after its last character that fits; a
// text without such a word as it is.
QString brokenToWidth(const QString& text, const ObjectFont& font, int width);

// Whether the text is a figure: digits with their signs and separators (an amount, a rate,
// a date), which never breaks across lines.
bool isFigure(const QString& text);

// The font a figure prints in so that it fits the width on one line: the font made smaller
// by whole points, down to 4 points; any other text, and a figure that fits, keep the font.
ObjectFont fittedFont(const QString& text, const ObjectFont& font, int width);

// A memo field's RTF (or plain text) as a document laid out in twips at the given width; in
// the font's own family throughout when ownFace is set.
std::shared_ptr<QTextDocument> richDocument(const QString& rtfOrText, const ObjectFont& font, int width,
                                            bool ownFace = false);

// The RTF text as plain text.
QString richPlainText(const QString& rtfOrText);

} // namespace vesk::report
