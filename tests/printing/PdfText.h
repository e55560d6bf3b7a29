#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vesk::test {

// The text poppler reads back from each page of a PDF file; blank lines dropped and each
// line trimmed, so the comparison is not upset by how poppler spaces its lines.
QStringList pdfPageTexts(const QString& path);

// An image object of a PDF file as its dictionary gives it.
struct PdfImage
{
    int width = 0;
    int height = 0;
    QString filter; // "DCTDecode" (JPEG), "FlateDecode", ...
};

// Every image object of a PDF file (one written without object streams), in file order.
QList<PdfImage> pdfImages(const QString& path);

// Copies a PDF into the folder VESK_REPORT_OUT names, when it is set, for a person to look at.
void keepForViewing(const QString& pdf, const QString& name);

// Compares a text with the checked-in golden file of that name; VESK_UPDATE_GOLDEN=1
// writes the file instead. Returns an empty text when they match, else the difference.
QString compareWithGolden(const QString& name, const QString& actual);

} // namespace vesk::test
