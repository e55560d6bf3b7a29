#pragma once

#include <QByteArray>
#include <QString>

namespace vesk {

// Text sources of an estimate and the import's text work files.
namespace TextSource {

// The text of bytes: UTF-8 (a byte-order mark is dropped), or Windows-1252 when they are
// no valid UTF-8; UTF-16 with its byte-order mark. Bytes holding a NUL outside UTF-16 are
// no text: VeskError BadFileFormat.
QString decode(const QByteArray& bytes, const QString& fileName);

// The text of a file, refused with a VeskError when it is missing, unreadable or no text.
QString readFile(const QString& path);

// Writes the text, each line ended by CR LF, in UTF-8, replacing the file.
void writeFile(const QString& path, const QString& text);

} // namespace TextSource
} // namespace vesk
