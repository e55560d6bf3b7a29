/*
 * Opens photographs in two stages: openChecked refuses a missing, unreadable or oversized file by
 * its header, then decoded reads the pixels. checkPhoto stops after the first; the read functions
 * differ in the size they set between the two. That size applies to the picture as stored, before
 * it is turned upright, so a sideways photograph needs its target transposed.
 */
#include "photos/PhotoImage.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

#include <QFileInfo>
#include <QImageReader>

#include <mutex>

namespace vesk {

namespace {

bool turnsSideways(const QImageReader& reader)
{
    // The turns by 90 and 270 degrees, mirrored or not, all contain this bit, so one test covers
    // them.
    return reader.transformation() & QImageIOHandler::TransformationRotate90;
}

// Qt's own limit on one decoded picture (128 MB) is below a photograph of MaxPhotoPixels
// decoded whole; the size check above it is what keeps a photograph from taking the memory.
void allowWholePhotos()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Four bytes a pixel, rounded up: 50 million pixels would be 190.7 MB and give 191.
        const int wholePhotoMb = int(MaxPhotoPixels * 4 / (1024 * 1024)) + 1;
        // A limit of 0 means none in Qt, so it is left alone, and a higher one is not lowered.
        if (QImageReader::allocationLimit() > 0 && QImageReader::allocationLimit() < wholePhotoMb)
            QImageReader::setAllocationLimit(wholePhotoMb);
    });
}

// A reader of the checked photograph, turning it the right way round.
QSize openChecked(QImageReader& reader, const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("File not found: ") + path);
    allowWholePhotos();
    reader.setFileName(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        throw VeskError(ErrNo::InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    const QSize size = reader.size();
    refuseOversize(path, size);
    return size;
}

QImage decoded(QImageReader& reader, const QString& path)
{
    // canRead has looked only at the start of the file; damage further on shows up here as a null
    // image.
    const QImage image = reader.read();
    if (image.isNull())
        throw VeskError(ErrNo::InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return image;
}

} // namespace

QString oversizeRefusal(const QString& path, QSize size)
{
    // Adding half a million rounds to the nearest: 4032 x 3024 is 12,192,768 pixels and reads 12.
    const qint64 megapixels = (qint64(size.width()) * size.height() + 500'000) / 1'000'000;
    return QStringLiteral("The photograph %1 is too large to open: %2 x %3 pixels (%4 megapixels); a photograph "
                          "of up to %5 megapixels can be opened.")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(megapixels)
        .arg(MaxPhotoPixels / 1'000'000);
}

void refuseOversize(const QString& path, QSize size)
{
    // Widened before multiplying, as the product of two ints could overflow. Exactly
    // MaxPhotoPixels passes, and so does a size the header does not tell.
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPhotoPixels)
        throw VeskError(ErrNo::OutOfMemory, oversizeRefusal(path, size));
}

QSize checkPhoto(const QString& path)
{
    QImageReader reader;
    return openChecked(reader, path);
}

QImage readThumbnail(const QString& path, QSize size)
{
    QImageReader reader;
    openChecked(reader, path);
    if (turnsSideways(reader))
        size.transpose();
    reader.setScaledSize(size);
    return decoded(reader, path);
}

QImage readPhoto(const QString& path, QSize atMost)
{
    QImageReader reader;
    const QSize natural = openChecked(reader, path);
    if (natural.isValid()) {
        if (turnsSideways(reader))
            atMost.transpose();
        // Only shrinks. A sideways 4000 x 3000 photograph under 1920 x 1440 meets a limit turned
        // to 1440 x 1920, is decoded at 1440 x 1080 and comes out 1080 x 1440.
        if (natural.width() > atMost.width() || natural.height() > atMost.height())
            reader.setScaledSize(natural.scaled(atMost, Qt::KeepAspectRatio));
    }
    return decoded(reader, path);
}

QImage readWholePhoto(const QString& path)
{
    QImageReader reader;
    openChecked(reader, path);
    return decoded(reader, path);
}

} // namespace vesk
