/*
 * Lets poppler open the file and wraps the result; a null result is passed on for the caller to
 * report.
 */
#include "estimateimport/PdfPlugin.h"

#include "estimateimport/PopplerFile.h"

#include <poppler-qt6.h>

namespace vesk {

std::unique_ptr<PdfFile> PdfPlugin::load(const QString& path)
{
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc)
        return nullptr;
    return std::make_unique<PopplerFile>(std::move(doc));
}

} // namespace vesk
