#pragma once

#include "estimateimport/PdfFile.h"

#include <QtPlugin>
#include <memory>

namespace vesk {

// What the PDF module offers the program: PDF files read through poppler. The module carries
// poppler and the libraries it needs, so the program loads it only when a PDF is first opened.
class PdfModule
{
public:
    virtual ~PdfModule() = default;
    // Null when the file is not a PDF file or is damaged.
    virtual std::unique_ptr<PdfFile> load(const QString& path) = 0;
};

} // namespace vesk

#define VESK_PDF_MODULE_IID "vesk.PdfModule/1"
Q_DECLARE_INTERFACE(vesk::PdfModule, VESK_PDF_MODULE_IID)
