#pragma once

#include "estimateimport/PdfFile.h"

#include <QStringList>

#include <memory>

namespace vesk {

// A PDF estimate opened through poppler (the PDF module, loaded on the first open): its pages
// rendered, and its words as lines in which a gap wider than a blank becomes a pair of spaces,
// so the line splitter finds the estimate's columns. Sizes and rectangles are in points.
class PdfDocument
{
public:
    PdfDocument();
    ~PdfDocument();

    // Refuses a missing, damaged or password-protected file with a VeskError, and so does a
    // program folder whose PDF module is missing or does not load.
    void open(const QString& path);
    void close();
    bool isOpen() const { return m_doc != nullptr; }

    int pageCount() const;
    QSizeF pageSize(int page) const;
    // The page at the given scale (pixels per point).
    QImage render(int page, double scale) const;

    // Every line of the page, top to bottom.
    QStringList lines(int page) const;
    // The lines of the words that the rectangle touches, joined by CR LF.
    QString textIn(int page, const QRectF& rect) const;

    // One word of a page with its box.
    using Word = PdfWord;
    // Words grouped into lines by their vertical overlap, each line ordered left to right.
    static QStringList linesOf(QList<Word> words);

private:
    QList<Word> words(int page) const;

    std::unique_ptr<PdfFile> m_doc;
};

} // namespace vesk
