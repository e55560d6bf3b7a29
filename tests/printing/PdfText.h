#pragma once

#include <QString>
#include <QStringList>

namespace vesk::test {

// The text poppler reads back from each page of a PDF file; blank lines dropped and each
// line trimmed, so the comparison is not upset by how poppler spaces its lines.
QStringList pdfPageTexts(const QString& path);

// Compares a text with the checked-in golden file of that name; VESK_UPDATE_GOLDEN=1
// writes the file instead. Returns an empty text when they match, else the difference.
QString compareWithGolden(const QString& name, const QString& actual);

} // namespace vesk::test
