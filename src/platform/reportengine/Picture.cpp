#include "platform/reportengine/Picture.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/ReportErrors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace vesk::report {

namespace {

constexpr int TwipsPerInch = 1440;
constexpr int KeptJpegQuality = 90;

bool swapsSides(QImageIOHandler::Transformations t)
{
    return t.testFlag(QImageIOHandler::TransformationRotate90);
}

// Decodes at `wanted` (the size after the orientation is applied). The reader scales
// before it turns the picture, so the scaled size is given in the file's own orientation.
QImage readScaled(QImageReader& reader, QSize wanted)
{
    reader.setAutoTransform(true);
    const bool swapped = swapsSides(reader.transformation());
    reader.setScaledSize(swapped ? wanted.transposed() : wanted);
    return reader.read();
}

QByteArray jpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(KeptJpegQuality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image))
        throw VeskError(ReportErrNo::InvalidPicture, QStringLiteral("Invalid picture: %1").arg(writer.errorString()));
    return bytes;
}

VeskError invalidPicture(const QString& path)
{
    return VeskError(ReportErrNo::InvalidPicture, QStringLiteral("Invalid picture: %1").arg(path));
}

} // namespace

QSize Picture::printPixels(QSize natural, QSize boxTwips)
{
    if (natural.isEmpty() || boxTwips.isEmpty())
        return natural;
    const QSize box(std::max(1, boxTwips.width() * PrintDpi / TwipsPerInch),
                    std::max(1, boxTwips.height() * PrintDpi / TwipsPerInch));
    if (natural.width() <= box.width() && natural.height() <= box.height())
        return natural;
    return natural.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

std::shared_ptr<const Picture> Picture::fromFile(const QString& path, QSize boxTwips)
{
    if (!QFileInfo(path).isFile())
        throw VeskError(ReportErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw invalidPicture(path);
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const bool jpeg = reader.format() == "jpeg";
    QSize natural = reader.size();
    if (natural.isValid() && swapsSides(reader.transformation()))
        natural.transpose();
    const QSize wanted = printPixels(natural, boxTwips);

    auto picture = std::make_shared<Picture>();
    if (jpeg && natural.isValid() && wanted == natural && reader.transformation() == QImageIOHandler::TransformationNone) {
        // Upright and no larger than it prints: the file's own bytes serve, once they decode.
        const QImage check = reader.read();
        if (check.isNull())
            throw invalidPicture(path);
        picture->m_size = check.size();
        picture->m_jpeg = bytes;
        return picture;
    }
    const QImage image = wanted.isValid() ? readScaled(reader, wanted) : reader.read();
    if (image.isNull())
        throw invalidPicture(path);
    picture->m_size = image.size();
    if (jpeg)
        picture->m_jpeg = jpegBytes(image);
    else
        picture->m_image = image;
    return picture;
}

std::shared_ptr<const Picture> Picture::fromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->m_size = image.size();
    picture->m_image = image;
    return picture;
}

QImage Picture::image(QSize atMost) const
{
    const bool smaller = atMost.isValid() && !atMost.isEmpty()
                         && (atMost.width() < m_size.width() || atMost.height() < m_size.height());
    if (!isPhotograph())
        return smaller ? m_image.scaled(atMost, Qt::KeepAspectRatio, Qt::SmoothTransformation) : m_image;
    QBuffer buffer;
    buffer.setData(m_jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    if (smaller)
        return readScaled(reader, m_size.scaled(atMost, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace vesk::report
