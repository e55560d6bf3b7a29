#include "printing/layouts/LayoutDocument.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/LayoutReader.h"

#include <QFile>

namespace vesk {

std::unique_ptr<report::ReportDocument> readLayoutDocument(const QString& file, const QHash<QString, QString>& fills)
{
    QFile source(QStringLiteral(":/layouts/") + file);
    if (!source.open(QIODevice::ReadOnly))
        throw VeskError(report::ReportErrNo::FileNotFound, QStringLiteral("Layout document not found: %1").arg(file));
    QString text = QString::fromUtf8(source.readAll());
    for (auto fill = fills.cbegin(); fill != fills.cend(); ++fill)
        text.replace(QStringLiteral("${") + fill.key() + u'}', fill.value());
    return report::readLayout(text);
}

} // namespace vesk
