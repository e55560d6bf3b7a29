#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace vesk {

// One word of a PDF page with its box, in points.
struct PdfWord
{
    QString text;
    QRectF box;
};

// A PDF file as the PDF module reads it. Pages are counted from 0 and are valid here.
class PdfFile
{
public:
    virtual ~PdfFile() = default;

    virtual bool isLocked() const = 0;
    virtual int pageCount() const = 0;
    virtual QSizeF pageSize(int page) const = 0;
    virtual QImage render(int page, double dpi) const = 0;
    virtual QList<PdfWord> words(int page) const = 0;
};

} // namespace vesk
