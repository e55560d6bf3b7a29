/*
 * Answers page queries from a poppler document, fetching the page anew for each call; a page
 * poppler does not deliver gives an empty result, not an error.
 */
#include "estimateimport/PopplerFile.h"

#include <poppler-qt6.h>

namespace vesk {

// The document must not be null: it is used at once to set the hints for later renderings.
PopplerFile::PopplerFile(std::unique_ptr<Poppler::Document> doc) : m_doc(std::move(doc))
{
    m_doc->setRenderHint(Poppler::Document::Antialiasing);
    m_doc->setRenderHint(Poppler::Document::TextAntialiasing);
}

// Defined here because destroying the document needs its full type, which the header only
// declares.
PopplerFile::~PopplerFile() = default;

bool PopplerFile::isLocked() const
{
    return m_doc->isLocked();
}

int PopplerFile::pageCount() const
{
    return m_doc->numPages();
}

QSizeF PopplerFile::pageSize(int page) const
{
    std::unique_ptr<Poppler::Page> p = m_doc->page(page);
    return p ? p->pageSizeF() : QSizeF();
}

QImage PopplerFile::render(int page, double dpi) const
{
    std::unique_ptr<Poppler::Page> p = m_doc->page(page);
    return p ? p->renderToImage(dpi, dpi) : QImage();
}

QList<PdfWord> PopplerFile::words(int page) const
{
    QList<PdfWord> words;
    std::unique_ptr<Poppler::Page> p = m_doc->page(page);
    if (!p)
        return words;
    for (const std::unique_ptr<Poppler::TextBox>& box : p->textList())
        words.append({box->text(), box->boundingBox()});
    return words;
}

} // namespace vesk
