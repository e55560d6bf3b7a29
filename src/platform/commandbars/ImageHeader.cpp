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

// An icon file of one uncompressed 32-bit picture as Qt's reader gives it, without loading the
// image plug-in; null for any other file, which Qt's reader then reads.
QImage readPlainIco(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    constexpr qint64 DirSize = 6 + 16;
    if (data.size() < DirSize + 40)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    if (qFromLittleEndian<quint16>(bytes) != 0 || qFromLittleEndian<quint16>(bytes + 2) != 1
        || qFromLittleEndian<quint16>(bytes + 4) != 1)
        return {};
    const int width = bytes[6] ? bytes[6] : 256;
    const int height = bytes[7] ? bytes[7] : 256;
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 18);
    if (offset < DirSize || qint64(offset) + 40 > data.size())
        return {};
    const uchar* info = bytes + offset;
    if (qFromLittleEndian<quint32>(info) != 40 || qFromLittleEndian<qint32>(info + 4) != width
        || qFromLittleEndian<qint32>(info + 8) != 2 * height || qFromLittleEndian<quint16>(info + 12) != 1
        || qFromLittleEndian<quint16>(info + 14) != 32 || qFromLittleEndian<quint32>(info + 16) != 0
        || qFromLittleEndian<quint32>(info + 32) != 0)
        return {};
    const qint64 stride = qint64(width) * 4;
    const qint64 maskStride = ((width + 31) / 32) * 4;
    if (qint64(offset) + 40 + (stride + maskStride) * height > data.size())
        return {};
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom up, each pixel as blue, green, red and alpha.
        const uchar* in = info + 40 + stride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 4) {
            out[x] = qRgba(in[2], in[1], in[0], in[3]);
            anyAlpha = anyAlpha || in[3] != 0;
        }
    }
    // A picture without any alpha takes its transparency from the mask: Qt's reader judges it.
    if (!anyAlpha)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    if (suffix == "ico") {
        const QImage image = readPlainIco(file);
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
