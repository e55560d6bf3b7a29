/*
 * Keeps a window's command pictures by id, size and density, and makes icons and pixmaps from
 * them. Registering goes from setIcons through registerFile and addStrip to insert and needs the
 * pixel size of a file, so the decoding waits where the header gives one. imageOf is the gate to
 * the pixels: on a first request it calls readFile, which takes the picture from the read-ahead or
 * decodes it, then fills every waiting part of that file. The icons hold functions that come back
 * to the manager when a picture is wanted, so they pass through the same gate.
 */
#include "platform/commandbars/ImageManager.h"

#include "platform/commandbars/DeferredIconEngine.h"
#include "platform/commandbars/ImageHeader.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace vesk {

// Shared by the registering and the decoding code, so a missing file and a damaged one give the
// same error number.
VeskError ImageManager::unreadable(const QString& file)
{
    return VeskError(481, QStringLiteral("Invalid picture: the image file '%1' cannot be read.").arg(file));
}

namespace {

// Also runs on the reading threads, as readAhead hands it over, so it works on QImage alone and
// touches no member of the manager.
QImage readImage(const QString& file)
{
    QImage image = readImageFile(file);
    if (image.isNull())
        throw ImageManager::unreadable(file);
    // A picture that brings its own alpha keeps its magenta pixels. The others need a 32-bit
    // format first, as the loop reads a line as whole QRgb values and a cleared pixel needs an
    // alpha to clear.
    if (file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) && !image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb magenta = qRgb(255, 0, 255);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0x00ffffff) == (magenta & 0x00ffffff))
                    line[x] = 0;
        }
    }
    return image;
}

// The pixel size of a file that is not PNG or BMP, from the image plug-ins; invalid when its
// format keeps the size from the header.
QSize pluginHeaderSize(const QString& file)
{
    // canRead looks at the content and loads the plug-ins, the cost that the PNG and BMP path
    // avoids. A file that no reader knows fails here, while it is being registered.
    QImageReader reader(file);
    if (!reader.canRead())
        throw ImageManager::unreadable(file);
    return reader.size();
}

// Runs work(i) for i from 0 to n - 1 on the threads of the global pool and this one.
void onThreads(qsizetype n, const std::function<void(qsizetype)>& work)
{
    // The calling thread counts as one of at most four, so a pool of one thread gets no task and
    // the work runs right here.
    const int threads = std::max(1, std::min<int>(4, QThreadPool::globalInstance()->maxThreadCount()));
    std::atomic<qsizetype> next{0};
    const auto run = [&] {
        // The shared counter hands out each index once, whichever thread is quicker, so work may
        // write to element i without a lock.
        for (qsizetype i = next++; i < n; i = next++)
            work(i);
    };
    QSemaphore done;
    for (int t = 1; t < threads; ++t)
        QThreadPool::globalInstance()->start([&] {
            run();
            done.release();
        });
    run();
    // The tasks use next, work and done by reference: leaving before each has released would let
    // them touch variables that are gone.
    done.acquire(threads - 1);
}

// The n-th of the equal parts of a strip side by side, at the density.
QPixmap partOf(const QImage& strip, int part, int parts, int density)
{
    // The division drops a rest: a strip 50 pixels wide in 3 parts gives 16 each, and its last 2
    // columns belong to no part.
    const int width = strip.width() / parts;
    QPixmap p = QPixmap::fromImage(strip.copy(part * width, 0, width, strip.height()));
    p.setDevicePixelRatio(density);
    return p;
}

} // namespace

QString ImageManager::withSuffix(const QString& file, const QString& tag)
{
    const QString suffix = QFileInfo(file).suffix();
    if (suffix.isEmpty())
        return file + tag;
    return file.left(file.size() - suffix.size() - 1) + tag + QLatin1Char('.') + suffix;
}

// An invalid size with exists set means another format or a bad header; addStrip then asks the
// plug-ins. It uses no member, so several threads may call it at once.
ImageManager::FileHead ImageManager::readHead(const QString& file)
{
    FileHead head;
    head.exists = QFileInfo(file).isFile();
    if (head.exists)
        head.size = pngOrBmpHeaderSize(file);
    return head;
}

// The file and the companions that registering it for that many ids looks for, in turn:
// its @2x, then for a single image its _16 and that one's @2x. Every second one is of double
// density.
QStringList ImageManager::registeredFiles(const QString& file, qsizetype ids)
{
    QStringList files{file, doubleDensityFile(file)};
    if (ids == 1) {
        const QString small = smallCompanionFile(file);
        files << small << doubleDensityFile(small);
    }
    return files;
}

void ImageManager::setIcons(const QString& file, const QList<int>& ids, int state)
{
    Q_UNUSED(state);
    registerFile(file, ids, &ImageManager::readHead);
}

void ImageManager::setIcons(const QList<IconFile>& files)
{
    // A few hundred small reads: they wait on the disk more than on the processor.
    QStringList names;
    // The names come from the same function that registerFile uses, with the same count of ids, so
    // every name it asks for below has a head in the table.
    for (const IconFile& f : files)
        if (!f.ids.isEmpty())
            names << registeredFiles(f.file, f.ids.size());
    names.removeDuplicates();
    QList<FileHead> heads(names.size());
    // The list has its full length before the threads start; growing it while they write would
    // move the elements under them.
    onThreads(names.size(), [&](qsizetype i) { heads[i] = readHead(names.at(i)); });
    QHash<QString, FileHead> headOf;
    for (qsizetype i = 0; i < names.size(); ++i)
        headOf.insert(names.at(i), heads.at(i));
    // The registering itself stays on this thread and in the given order, so a later file replaces
    // an earlier one's image of the same id, size and density.
    for (const IconFile& f : files)
        registerFile(f.file, f.ids, [&](const QString& file) { return headOf.value(file); });
}

// The file itself must exist, or addStrip throws; a companion that is absent is passed over.
// Companions come later, so a _16 file replaces a main image that has the same size.
void ImageManager::registerFile(const QString& file, const QList<int>& ids, const HeadOf& head)
{
    if (ids.isEmpty())
        return;
    const QStringList files = registeredFiles(file, ids.size());
    addStrip(files.at(0), ids, 1, head(files.at(0)));
    for (qsizetype i = 1; i < files.size(); ++i) {
        const FileHead companion = head(files.at(i));
        // Positions 1 and 3 are the @2x files and get density 2; position 2, the _16 file, gets 1.
        if (companion.exists)
            addStrip(files.at(i), ids, i % 2 == 1 ? 2 : 1, companion);
    }
}

// All checks come before the first insert, so a file that throws here leaves none of its own
// images behind.
void ImageManager::addStrip(const QString& file, const QList<int>& ids, int density, const FileHead& head)
{
    if (!head.exists)
        throw unreadable(file);
    const int n = int(ids.size());
    QSize size = head.size.isValid() ? head.size : pluginHeaderSize(file);
    // The size is part of the key, so a format that does not tell it from the header has to be
    // decoded at once.
    const bool readNow = !size.isValid();
    QImage image;
    if (readNow) {
        image = readImage(file);
        size = image.size();
    }
    // Fewer pixels than ids give 0 here, which is refused below, as the parts would be empty.
    const int width = size.width() / n;
    if (width <= 0)
        throw VeskError(481, QStringLiteral("Invalid picture: '%1' is too narrow for %2 images.").arg(file).arg(n));
    for (int i = 0; i < n; ++i) {
        Image part{file, i, n, density, QPixmap(), false};
        if (readNow) {
            part.pixmap = partOf(image, i, n, density);
            part.read = true;
        }
        // Keys hold logical sizes: a 64 x 32 strip at density 2 for two ids has parts of 32 x 32
        // pixels, each kept as 16 x 16 at density 2.
        insert(ids.at(i), {width / density, size.height() / density, density}, part);
    }
}

void ImageManager::setIcon(int id, const QPixmap& pixmap)
{
    // Keys need a whole density of at least 1: a ratio of 1.25 counts as 1 and one of 1.5 as 2.
    // The size below is divided by it because a pixmap's width and height are device pixels.
    const int density = qMax(1, qRound(pixmap.devicePixelRatio()));
    Image image;
    image.density = density;
    image.pixmap = pixmap;
    // There is no file behind this image, so it must count as read, or imageOf would try to read
    // an empty name.
    image.read = true;
    insert(id, {pixmap.width() / density, pixmap.height() / density, density}, image);
}

void ImageManager::insert(int id, const SizeKey& key, const Image& image)
{
    m_images[id].insert(key, image);
}

// The image must be the element inside m_images and not a copy: readFile fills the elements of the
// map, and a copy would stay empty. The result refers to that element, so it must be used or
// copied before the next registration or clear.
const QPixmap& ImageManager::imageOf(const Image& image) const
{
    if (!image.read)
        readFile(image.file);
    return image.pixmap;
}

void ImageManager::readFile(const QString& file) const
{
    QImage image;
    try {
        // The take stands inside the try because it throws what the reader threw on its thread. It
        // is empty for a file that was not started, which is then decoded here.
        const std::optional<QImage> readAhead = m_readAhead.take(file);
        image = readAhead ? *readAhead : readImage(file);
    } catch (const VeskError& e) {
        // Its header read well when it was registered; its images stay empty.
        logError(lcUi(), e, QStringLiteral("Command images"));
    }
    // Every image of the file gets its part at once, so the file is read once.
    for (const Images& images : m_images)
        for (const Image& part : images) {
            if (part.read || part.file != file)
                continue;
            // Set even when the decoding failed, so a bad file is tried and logged once and not at
            // every drawing.
            part.read = true;
            if (!image.isNull())
                part.pixmap = partOf(image, part.part, part.parts, part.density);
        }
}

void ImageManager::readAhead()
{
    // Plain-density files first; double-density ones only when a screen has that density, as
    // plain screens never draw them.
    QList<int> densities{1};
    if (const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()); app && app->devicePixelRatio() > 1)
        densities << 2;
    QStringList files;
    for (int density : std::as_const(densities))
        for (const Images& images : std::as_const(m_images))
            for (const Image& part : images)
                if (!part.read && !part.file.isEmpty() && (part.density == 1) == (density == 1))
                    files.append(part.file);
    // A strip is listed once for each of its parts. Removing duplicates keeps the first place of a
    // name, so the plain files still lead.
    files.removeDuplicates();
    m_readAhead.start(files, readImage);
}

QList<QSize> ImageManager::sizes(int id) const
{
    QList<QSize> out;
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd())
        return out;
    // A size held at both densities has two keys but is listed once. The order is that of the map:
    // by width, then by height.
    for (auto s = it->keyBegin(); s != it->keyEnd(); ++s)
        if (!out.contains(QSize(s->w, s->h)))
            out.append(QSize(s->w, s->h));
    return out;
}

QPixmap ImageManager::pixmap(int id, const QSize& size, int density) const
{
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd())
        return {};
    const auto image = it->constFind({size.width(), size.height(), density});
    return image == it->constEnd() ? QPixmap() : imageOf(*image);
}

// An icon may outlive its manager, so it holds a weak pointer. Locking it keeps only the pointer
// to the manager alive, not the manager, so icons must be drawn on the thread that destroys it.
QIcon ImageManager::deferredIcon(PixmapMaker normal, PixmapMaker disabled) const
{
    const std::weak_ptr<const ImageManager*> self = m_self;
    const auto bind = [self](PixmapMaker make) -> DeferredIconEngine::Maker {
        // An absent maker stays absent, so that the engine can tell it from one that returns no
        // pictures.
        if (!make)
            return {};
        return [self, make](int density) {
            const auto manager = self.lock();
            return manager ? make(**manager, density) : QList<QPixmap>();
        };
    };
    return QIcon(new DeferredIconEngine(bind(std::move(normal)), bind(std::move(disabled))));
}

QIcon ImageManager::icon(int id) const
{
    if (!contains(id))
        return {};
    return deferredIcon(
        [id](const ImageManager& m, int density) {
            QList<QPixmap> pixmaps;
            // The id is looked up when the picture is wanted, not when the icon is made: a clear
            // in between gives an empty list.
            const auto it = m.m_images.constFind(id);
            if (it == m.m_images.constEnd())
                return pixmaps;
            // An id with double-density images only shows them on a plain screen too.
            const bool anyDensity = density == 1 && std::none_of(it->keyBegin(), it->keyEnd(), [](const SizeKey& k) {
                return k.density == 1;
            });
            // The density is tested first, so images of the other density are not decoded for
            // nothing. imageOf must run before the pixmap is read, as it fills it.
            for (auto image = it->constKeyValueBegin(); image != it->constKeyValueEnd(); ++image)
                if ((anyDensity || image->first.density == density) && !m.imageOf(image->second).isNull())
                    pixmaps.append(image->second.pixmap);
            return pixmaps;
        },
        {});
}

// For height 16 at density 2, 32 pixels are wanted: a 16-high image of density 2 wins over a
// 32-high one of density 1. With only 24 and 48 pixels there, the 48 is scaled down.
QPixmap ImageManager::fitted(int id, int height, int density) const
{
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd() || it->isEmpty())
        return {};
    // Exact pixels first, drawn for this logical height when two images have them; then the
    // smallest larger image (scaled down), last the largest smaller one (scaled up).
    const int wanted = height * density;
    const Image* exact = nullptr;
    const Image* larger = nullptr;
    const Image* smaller = nullptr;
    int largerHeight = 0, smallerHeight = 0;
    for (auto s = it->constKeyValueBegin(); s != it->constKeyValueEnd(); ++s) {
        const int pixels = s->first.h * s->first.density;
        if (pixels == wanted) {
            if (!exact || s->first.h == height)
                exact = &s->second;
        } else if (pixels > wanted) {
            if (!larger || pixels < largerHeight) {
                larger = &s->second;
                largerHeight = pixels;
            }
        } else if (!smaller || pixels > smallerHeight) {
            smaller = &s->second;
            smallerHeight = pixels;
        }
    }
    // The choice is made from the keys alone, so just the chosen file is decoded. The map is not
    // empty, so one of the three is set.
    QPixmap out = imageOf(exact ? *exact : larger ? *larger : *smaller);
    if (out.isNull())
        return out;
    if (out.height() != wanted)
        out = out.scaledToHeight(wanted, Qt::SmoothTransformation);
    // The ratio asked for replaces the stored one: a 32-pixel plain image used for height 16 at
    // density 2 must draw 16 high. The stored pixmap keeps its own, as out is a copy.
    out.setDevicePixelRatio(density);
    return out;
}

QIcon ImageManager::icon(int id, int height, bool greyedWhenDisabled) const
{
    if (!contains(id))
        return {};
    const auto make = [id, height](bool grey) -> PixmapMaker {
        // Both states go through fitted, so the grey picture has the same size as the normal one.
        return [id, height, grey](const ImageManager& m, int density) {
            const QPixmap p = m.fitted(id, height, density);
            if (p.isNull())
                return QList<QPixmap>();
            return QList<QPixmap>{grey ? greyed(p) : p};
        };
    };
    return deferredIcon(make(false), greyedWhenDisabled ? make(true) : PixmapMaker());
}

// The image keeps its own size. With 16, 24 and 32 there, height 20 gives 16, and height 12 gives
// 16 too, as the smallest.
QPixmap ImageManager::bestPixmap(int id, int height) const
{
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd() || it->isEmpty())
        return {};
    const Image* best = nullptr;
    const Image* smallest = nullptr;
    int bestHeight = 0, smallestHeight = 0;
    for (auto s = it->constKeyValueBegin(); s != it->constKeyValueEnd(); ++s) {
        if (s->first.density > 1)
            continue;
        const int h = s->first.h;
        if (!smallest || h < smallestHeight) {
            smallest = &s->second;
            smallestHeight = h;
        }
        if (h <= height && (!best || h > bestHeight)) {
            best = &s->second;
            bestHeight = h;
        }
    }
    // An id that has only double-density images falls back to the first in the map, the narrowest.
    return imageOf(best ? *best : smallest ? *smallest : it->first());
}

QPixmap ImageManager::greyed(const QPixmap& source)
{
    // This format keeps the colour unmultiplied, so the grey and the alpha can be set apart from
    // each other.
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Dark tones are lifted and white stays: grey 0 becomes 96 and 255 becomes 96 + 159 =
            // 255. The alpha falls to 45 percent, 255 to 114, and a clear pixel stays clear.
            const int grey = 96 + qGray(line[x]) * 5 / 8;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 9 / 20);
        }
    }
    QPixmap out = QPixmap::fromImage(image);
    out.setDevicePixelRatio(source.devicePixelRatio());
    return out;
}

} // namespace vesk
