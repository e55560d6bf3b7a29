#pragma once

#include <QString>

class QTextDocument;

namespace vesk {

// Rich text is stored as RTF. These read and write it without a window.

// Fills the document from RTF; text that is not RTF goes in as plain text.
// Damaged RTF gives as much text as can be read; it never fails.
void rtfToDocument(const QString& rtf, QTextDocument* document);

// The document as RTF: fonts, sizes, bold, italic, underline, colours, alignment,
// indents, paragraphs, line breaks and tabs.
QString documentToRtf(const QTextDocument* document);

// The plain text of RTF (paragraphs and line breaks as "\n"); not-RTF text as it is.
QString rtfToPlainText(const QString& rtf);

} // namespace vesk
