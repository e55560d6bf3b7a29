#include "platform/reportengine/ReportObject.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportErrors.h"

#include <QFileInfo>
#include <QImageReader>

namespace vesk::report {

ReportObject::ReportObject(ObjectKind kind, QString name)
    : m_kind(kind)
    , m_name(std::move(name))
{
}

void ReportObject::setDesignedRect(const QRect& rect)
{
    m_designed = rect;
    m_rect = rect;
}

void ReportObject::setPictureFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw VeskError(ReportErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        throw VeskError(ReportErrNo::InvalidPicture, QStringLiteral("Invalid picture: %1").arg(path));
    m_picture = image;
}

} // namespace vesk::report
