#pragma once

#include "estimateimport/PdfModule.h"

#include <QObject>

namespace vesk {

// The entry of the PDF module: opens PDF files through poppler.
class PdfPlugin : public QObject, public PdfModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VESK_PDF_MODULE_IID)
    Q_INTERFACES(vesk::PdfModule)
public:
    std::unique_ptr<PdfFile> load(const QString& path) override;
};

} // namespace vesk
