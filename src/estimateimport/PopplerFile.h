#pragma once

#include "estimateimport/PdfFile.h"

#include <memory>

namespace Poppler {
class Document;
}

namespace vesk {

// A PDF file read through poppler, rendered with antialiased shapes and text.
class PopplerFile : public PdfFile
{
public:
    explicit PopplerFile(std::unique_ptr<Poppler::Document> doc);
    ~PopplerFile() override;

    bool isLocked() const override;
    int pageCount() const override;
    QSizeF pageSize(int page) const override;
    QImage render(int page, double dpi) const override;
    QList<PdfWord> words(int page) const override;

private:
    std::unique_ptr<Poppler::Document> m_doc;
};

} // namespace vesk
