#include "platform/reportengine/Picture.h"

#include "platform/core/Log.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/PictureCache.h"
#include "platform/reportengine/ReportErrors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QThread>
#include <QThreadPool>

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

struct Decoded
{
    QSize size;
    Picture::Pixels pixels;
};

// A file decoded for a box of that size in twips: a photograph as JPEG bytes, its own when
// it is upright and no larger than it prints; any other picture decoded.
Decoded decodeFile(const QString& path, QSize boxTwips)
{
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
    const QSize wanted = Picture::printPixels(natural, boxTwips);

    Decoded out;
    if (jpeg && natural.isValid() && wanted == natural && reader.transformation() == QImageIOHandler::TransformationNone) {
        // Upright and no larger than it prints: the file's own bytes serve, once they decode.
        const QImage check = reader.read();
        if (check.isNull())
            throw invalidPicture(path);
        out.size = check.size();
        out.pixels.jpeg = bytes;
        return out;
    }
    const QImage image = wanted.isValid() ? readScaled(reader, wanted) : reader.read();
    if (image.isNull())
        throw invalidPicture(path);
    out.size = image.size();
    if (jpeg)
        out.pixels.jpeg = jpegBytes(image);
    else
        out.pixels.image = image;
    return out;
}

std::shared_future<Picture::Pixels> ready(Picture::Pixels pixels)
{
    std::promise<Picture::Pixels> promise;
    promise.set_value(std::move(pixels));
    return promise.get_future().share();
}

qint64 keptBytes(const Picture& picture)
{
    return picture.isPhotograph() ? picture.jpeg().size() : qint64(picture.image().sizeInBytes());
}

// The workers that decode the report's photographs; stopped before the application goes.
QThreadPool& decodePool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        qAddPostRoutine([] {
            decodePool().clear();
            decodePool().waitForDone();
        });
        return p;
    }();
    return *pool;
}

} // namespace

const Picture::Pixels& Picture::pixels() const
{
    const Pixels& p = m_pixels.get();
    if (!p.failure.isEmpty() && !m_failureLogged.exchange(true))
        qCWarning(lcReport).noquote() << p.failure;
    return p;
}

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
    const QString key = PictureCache::keyOf(path, boxTwips);
    if (PicturePtr kept = PictureCache::find(key))
        return kept;

    auto picture = std::make_shared<Picture>();
    QImageReader header(path);
    header.setAutoTransform(true);
    QSize natural = header.canRead() ? header.size() : QSize();
    if (!natural.isValid()) {
        // Only decoding tells what the file holds.
        Decoded decoded = decodeFile(path, boxTwips);
        picture->m_size = decoded.size;
        picture->m_pixels = ready(std::move(decoded.pixels));
        PictureCache::insert(key, picture, keptBytes(*picture));
        return picture;
    }
    if (qint64(natural.width()) * natural.height() > MaxPixels)
        throw VeskError(ReportErrNo::InvalidPicture,
                        QStringLiteral("The picture %1 is too large to print: %2 x %3 pixels, over 100 megapixels.")
                            .arg(path)
                            .arg(natural.width())
                            .arg(natural.height()));
    if (swapsSides(header.transformation()))
        natural.transpose();
    const QSize wanted = printPixels(natural, boxTwips);
    const bool jpeg = header.format() == "jpeg";
    picture->m_size = wanted;
    auto promise = std::make_shared<std::promise<Pixels>>();
    picture->m_pixels = promise->get_future().share();
    decodePool().start([promise, path, boxTwips] {
        Pixels pixels;
        // A worker never logs: the failure is logged by the thread that asks for the pixels,
        // so no message is written while the application (or a test run) is ending.
        try {
            pixels = decodeFile(path, boxTwips).pixels;
        } catch (const VeskError& e) {
            pixels.failure = QStringLiteral("Picture %1 not decoded: %2").arg(path, e.description());
        } catch (const std::exception& e) {
            pixels.failure = QStringLiteral("Picture %1 not decoded: %2").arg(path, QString::fromLocal8Bit(e.what()));
        }
        promise->set_value(std::move(pixels));
    });
    // A photograph is held as JPEG, about a quarter of a byte a pixel; others as pixels.
    const qint64 pixelsHeld = qint64(wanted.width()) * wanted.height();
    PictureCache::insert(key, picture, jpeg ? pixelsHeld / 4 : pixelsHeld * 4);
    return picture;
}

std::shared_ptr<const Picture> Picture::fromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    auto picture = std::make_shared<Picture>();
    picture->m_size = image.size();
    picture->m_pixels = ready({QByteArray(), image, QString()});
    return picture;
}

QImage Picture::image(QSize atMost) const
{
    const bool smaller = atMost.isValid() && !atMost.isEmpty()
                         && (atMost.width() < m_size.width() || atMost.height() < m_size.height());
    const Pixels& p = pixels();
    if (p.jpeg.isEmpty())
        return smaller && !p.image.isNull() ? p.image.scaled(atMost, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                            : p.image;
    QBuffer buffer;
    buffer.setData(p.jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    if (smaller)
        return readScaled(reader, m_size.scaled(atMost, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace vesk::report
