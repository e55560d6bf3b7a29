#include "platform/commandbars/ImageManager.h"

#include "platform/core/VeskError.h"

#include <QFileInfo>
#include <QImage>

namespace vesk {

void ImageManager::setIcons(const QString& file, const QList<int>& ids, int state)
{
    Q_UNUSED(state);
    if (ids.isEmpty())
        return;
    QImage image;
    if (!QFileInfo(file).isFile() || !image.load(file))
        throw VeskError(481, QStringLiteral("Invalid picture: the image file '%1' cannot be read.").arg(file));
    if (file.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb magenta = qRgb(255, 0, 255);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] & 0x00ffffff) == (magenta & 0x00ffffff))
                    line[x] = 0;
        }
    }
    const int n = int(ids.size());
    const int width = image.width() / n;
    if (width <= 0)
        throw VeskError(481, QStringLiteral("Invalid picture: '%1' is too narrow for %2 images.").arg(file).arg(n));
    for (int i = 0; i < n; ++i)
        setIcon(ids.at(i), QPixmap::fromImage(image.copy(i * width, 0, width, image.height())));
}

void ImageManager::setIcon(int id, const QPixmap& pixmap)
{
    m_images[id].insert({pixmap.width(), pixmap.height()}, pixmap);
}

QList<QSize> ImageManager::sizes(int id) const
{
    QList<QSize> out;
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd())
        return out;
    for (auto s = it->keyBegin(); s != it->keyEnd(); ++s)
        out.append(QSize(s->w, s->h));
    return out;
}

QPixmap ImageManager::pixmap(int id, const QSize& size) const
{
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd())
        return {};
    return it->value({size.width(), size.height()});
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

QPixmap ImageManager::bestPixmap(int id, int height) const
{
    const auto it = m_images.constFind(id);
    if (it == m_images.constEnd() || it->isEmpty())
        return {};
    QPixmap best;
    for (const QPixmap& p : *it)
        if (p.height() <= height && (best.isNull() || p.height() > best.height()))
            best = p;
    return best.isNull() ? it->first() : best;
}

} // namespace vesk
