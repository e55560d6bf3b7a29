#include "platform/commandbars/ImageHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace vesk {

namespace {

QSize positive(qint64 width, qint64 height)
{
    return width > 0 && height > 0 ? QSize(int(width), int(height)) : QSize();
}

QImage readAs(const QString& file, const QByteArray& format)
{
    QImageReader reader(file, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    return reader.read();
}

} // namespace

QSize pngOrBmpHeaderSize(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = f.read(26);
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    // PNG: the signature, then the IHDR chunk with width and height, big-endian.
    if (head.size() >= 24 && head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR")
        return positive(qFromBigEndian<quint32>(bytes + 16), qFromBigEndian<quint32>(bytes + 20));
    if (head.size() < 26 || !head.startsWith("BM"))
        return {};
    // BMP: the info header's size tells the old core header (16-bit sizes) from the later ones;
    // a negative height stands for rows stored top down.
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    if (infoSize == 12)
        return positive(qFromLittleEndian<quint16>(bytes + 18), qFromLittleEndian<quint16>(bytes + 20));
    if (infoSize < 40)
        return {};
    const qint64 height = qFromLittleEndian<qint32>(bytes + 22);
    return positive(qFromLittleEndian<qint32>(bytes + 18), height < 0 ? -height : height);
}

QImage readImageFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return {};
    const QByteArray suffix = info.suffix().toLower().toLatin1();
    if (suffix == "png" || suffix == "bmp") {
        const QImage image = readAs(file, suffix);
        if (!image.isNull())
            return image;
    }
    return readAs(file, {});
}

} // namespace vesk
