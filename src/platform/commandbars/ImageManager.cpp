#include "platform/commandbars/ImageManager.h"

#include "platform/core/VeskError.h"

#include <QFileInfo>
#include <QImage>

namespace vesk {

namespace {

QImage readImage(const QString& file)
{
    QImage image;
    if (!QFileInfo(file).isFile() || !image.load(file))
        throw VeskError(481, QStringLiteral("Invalid picture: the image file '%1' cannot be read.").arg(file));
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

int logicalHeight(const QPixmap& p)
{
    return qRound(p.height() / p.devicePixelRatio());
}

} // namespace

QString ImageManager::withSuffix(const QString& file, const QString& tag)
{
    const QString suffix = QFileInfo(file).suffix();
    if (suffix.isEmpty())
        return file + tag;
    return file.left(file.size() - suffix.size() - 1) + tag + QLatin1Char('.') + suffix;
}

void ImageManager::setIcons(const QString& file, const QList<int>& ids, int state)
{
    Q_UNUSED(state);
    if (ids.isEmpty())
        return;
    addStrip(file, ids, 1);
    addOptional(doubleDensityFile(file), ids, 2);
    if (ids.size() == 1) {
        const QString small = smallCompanionFile(file);
        addOptional(small, ids, 1);
        addOptional(doubleDensityFile(small), ids, 2);
    }
}

void ImageManager::addOptional(const QString& file, const QList<int>& ids, int density)
{
    if (QFileInfo(file).isFile())
        addStrip(file, ids, density);
}

void ImageManager::addStrip(const QString& file, const QList<int>& ids, int density)
{
    const QImage image = readImage(file);
    const int n = int(ids.size());
    const int width = image.width() / n;
    if (width <= 0)
        throw VeskError(481, QStringLiteral("Invalid picture: '%1' is too narrow for %2 images.").arg(file).arg(n));
    for (int i = 0; i < n; ++i) {
        QPixmap p = QPixmap::fromImage(image.copy(i * width, 0, width, image.height()));
        p.setDevicePixelRatio(density);
        setIcon(ids.at(i), p);
    }
}

void ImageManager::setIcon(int id, const QPixmap& pixmap)
{
    const int density = qMax(1, qRound(pixmap.devicePixelRatio()));
    m_images[id].insert({pixmap.width() / density, pixmap.height() / density, density}, pixmap);
}

QList<QSize> ImageManager::sizes(int id) const
{
    QList<QSize> out;
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd())
        return out;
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
    return it->value({size.width(), size.height(), density});
}

QIcon ImageManager::icon(int id) const
{
    QIcon icon;
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd())
        return icon;
    for (const QPixmap& p : *it)
        icon.addPixmap(p);
    return icon;
}

QPixmap ImageManager::fitted(int id, int height, int density) const
{
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd() || it->isEmpty())
        return {};
    // Exact pixels first, drawn for this logical height when two images have them; then the
    // smallest larger image (scaled down), last the largest smaller one (scaled up).
    const int wanted = height * density;
    QPixmap exact, larger, smaller;
    for (const QPixmap& p : *it) {
        if (p.height() == wanted) {
            if (exact.isNull() || logicalHeight(p) == height)
                exact = p;
        } else if (p.height() > wanted) {
            if (larger.isNull() || p.height() < larger.height())
                larger = p;
        } else if (smaller.isNull() || p.height() > smaller.height()) {
            smaller = p;
        }
    }
    QPixmap out = !exact.isNull() ? exact : !larger.isNull() ? larger : smaller;
    if (out.height() != wanted)
        out = out.scaledToHeight(wanted, Qt::SmoothTransformation);
    out.setDevicePixelRatio(density);
    return out;
}

QIcon ImageManager::icon(int id, int height) const
{
    QIcon icon;
    for (int density : {1, 2}) {
        const QPixmap p = fitted(id, height, density);
        if (!p.isNull())
            icon.addPixmap(p);
    }
    return icon;
}

QPixmap ImageManager::bestPixmap(int id, int height) const
{
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd() || it->isEmpty())
        return {};
    QPixmap best, smallest;
    for (const QPixmap& p : *it) {
        if (p.devicePixelRatio() > 1)
            continue;
        if (smallest.isNull() || p.height() < smallest.height())
            smallest = p;
        if (p.height() <= height && (best.isNull() || p.height() > best.height()))
            best = p;
    }
    if (!best.isNull())
        return best;
    return smallest.isNull() ? it->first() : smallest;
}

} // namespace vesk
