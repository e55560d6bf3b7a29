#include "photos/PhotoImage.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

#include <QFileInfo>
#include <QImageReader>

namespace vesk {

namespace {


bool turnsSideways(const QImageReader& reader)
{
    return reader.transformation() & QImageIOHandler::TransformationRotate90;
}

} // namespace

QImage readThumbnail(const QString& path, QSize size)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (turnsSideways(reader))
        size.transpose();
    reader.setScaledSize(size);
    return reader.read();
}

QImage readPhoto(const QString& path, QSize atMost)
{
    if (!QFileInfo(path).isFile())
        throw VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("File not found: ") + path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize natural = reader.size();
    if (natural.isValid()) {
        if (turnsSideways(reader))
            atMost.transpose();
        if (natural.width() > atMost.width() || natural.height() > atMost.height())
            reader.setScaledSize(natural.scaled(atMost, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull())
        throw VeskError(ErrNo::InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return image;
}

} // namespace vesk
