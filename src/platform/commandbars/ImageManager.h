#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>

namespace vesk {

// The command images of one window, keyed by command id: per id one image per pixel size.
// A later registration of an id replaces the image of the same size and keeps the others.
class ImageManager
{
public:
    // Registers a file for the ids: one id holds the whole image, n ids split it into n
    // equal images side by side (the first id takes the leftmost). A .bmp file's magenta
    // (#FF00FF) is transparent. Throws a VeskError when the file cannot be read.
    void setIcons(const QString& file, const QList<int>& ids, int state = 0);
    void setIcon(int id, const QPixmap& pixmap);

    bool contains(int id) const { return m_images.contains(id); }
    QList<QSize> sizes(int id) const;
    QPixmap pixmap(int id, const QSize& size) const; // the exact size, or null
    // An icon of the id with every size it holds; a null icon when it has none.
    QIcon icon(int id) const;
    // The largest image of the id no taller than the height, or the smallest one.
    QPixmap bestPixmap(int id, int height) const;
    void clear() { m_images.clear(); }

private:
    struct SizeKey
    {
        int w, h;
        bool operator<(const SizeKey& o) const { return w != o.w ? w < o.w : h < o.h; }
    };
    QHash<int, QMap<SizeKey, QPixmap>> m_images;
};

} // namespace vesk
