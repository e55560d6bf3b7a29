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

// An uncompressed 24-bit BMP file as Qt's reader gives it, with one loop over its bytes rather
// than a pixel at a time; null for any other file, which Qt's reader then reads.
QImage readPlainBmp(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    if (data.size() < 54 || !data.startsWith("BM"))
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 planes = qFromLittleEndian<quint16>(bytes + 26);
    const quint16 bits = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (infoSize != 40 || planes != 1 || bits != 24 || compression != 0 || width <= 0 || height == 0
        || width > 32767 || height > 32767 || height < -32767)
        return {};
    const int rows = height < 0 ? -height : height;
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    if (offset < 54 || qint64(offset) + stride * rows > data.size())
        return {};
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < rows; ++y) {
        // Rows are stored bottom up unless the height is negative.
        const uchar* in = bytes + offset + stride * (height < 0 ? y : rows - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    image.setDotsPerMeterX(qFromLittleEndian<qint32>(bytes + 38));
    image.setDotsPerMeterY(qFromLittleEndian<qint32>(bytes + 42));
    return image;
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
    if (suffix == "bmp") {
        const QImage image = readPlainBmp(file);
        if (!image.isNull())
            return image;
    }
    if (suffix == "png" || suffix == "bmp") {
        const QImage image = readAs(file, suffix);
        if (!image.isNull())
            return image;
    }
    return readAs(file, {});
}

} // namespace vesk
