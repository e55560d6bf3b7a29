#pragma once

#include "platform/commandbars/ImageReadAhead.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <tuple>

namespace vesk {

class VeskError;

// The command images of one window, keyed by command id: per id one image per size and
// density. Sizes are logical (device-independent) pixels; an image for screens of double
// density has devicePixelRatio 2. A later registration of an id replaces the image of the
// same size and density and keeps the others. A registered file is decoded when one of its
// images is first asked for, and the icons made here decode when they are first drawn.
class ImageManager
{
public:
    ImageManager() = default;
    ImageManager(const ImageManager&) = delete;
    ImageManager& operator=(const ImageManager&) = delete;

    // Registers a file for the ids: one id holds the whole image, n ids split it into n
    // equal images side by side (the first id takes the leftmost). A file "name@2x.ext"
    // beside it brings the same images at double density; for a single image, a file
    // "name_16.ext" (and its "@2x") brings a 16-pixel drawing of it. A 24-bit .bmp file's magenta
    // (#FF00FF) is transparent. Throws a VeskError when a file cannot be read.
    void setIcons(const QString& file, const QList<int>& ids, int state = 0);
    // Registers many files, as one setIcons each in turn: their headers are read on several
    // threads first. Throws at the first file that cannot be read, the earlier ones registered.
    struct IconFile
    {
        QString file;
        QList<int> ids;
    };
    void setIcons(const QList<IconFile>& files);
    // The error of an image file that cannot be read (481).
    static VeskError unreadable(const QString& file);
    void setIcon(int id, const QPixmap& pixmap);

    bool contains(int id) const { return m_images.contains(id); }
    QList<QSize> sizes(int id) const; // logical sizes, each once
    // The image of exactly that logical size and density, or null.
    QPixmap pixmap(int id, const QSize& size, int density = 1) const;
    // An icon of the id with every size and density it holds; a null icon when it has none.
    QIcon icon(int id) const;
    // An icon of the id at one logical height, single and double density (each made when it
    // is first drawn at that density), each taken from the image that fits best (scaled
    // smoothly when none has that size); null when none.
    // With greyedWhenDisabled its disabled state shows the images grey and faded.
    QIcon icon(int id, int height, bool greyedWhenDisabled = false) const;
    // The image that fits the logical height at the density best, made to that height.
    QPixmap fitted(int id, int height, int density) const;
    // The largest single-density image of the id no taller than the height, or the smallest one.
    QPixmap bestPixmap(int id, int height) const;
    void clear()
    {
        m_images.clear();
        m_readAhead.clear();
    }
    // Starts decoding every registered file not decoded yet on other threads, those of double
    // density only when a screen has it; a file's images are taken from there when first asked for.
    void readAhead();

    // A disabled image: grey, and faded, as a desktop program draws it.
    static QPixmap greyed(const QPixmap& source);

    static QString doubleDensityFile(const QString& file) { return withSuffix(file, QStringLiteral("@2x")); }
    static QString smallCompanionFile(const QString& file) { return withSuffix(file, QStringLiteral("_16")); }

private:
    struct SizeKey
    {
        int w, h, density;
        bool operator<(const SizeKey& o) const
        {
            return std::tie(w, h, density) < std::tie(o.w, o.h, o.density);
        }
    };
    // One image: given, or the n-th of the equal parts of a file, read when first asked for.
    struct Image
    {
        QString file;
        int part = 0;
        int parts = 1;
        int density = 1;
        mutable QPixmap pixmap;
        mutable bool read = false;
    };
    using Images = QMap<SizeKey, Image>;

    // What registering a file needs of it: whether it is there, and its PNG or BMP header's size.
    struct FileHead
    {
        bool exists = false;
        QSize size;
    };
    using HeadOf = std::function<FileHead(const QString& file)>;
    static FileHead readHead(const QString& file);
    static QStringList registeredFiles(const QString& file, qsizetype ids);
    void registerFile(const QString& file, const QList<int>& ids, const HeadOf& head);
    void addStrip(const QString& file, const QList<int>& ids, int density, const FileHead& head);
    void insert(int id, const SizeKey& key, const Image& image);
    const QPixmap& imageOf(const Image& image) const;
    void readFile(const QString& file) const;
    using PixmapMaker = std::function<QList<QPixmap>(const ImageManager&, int density)>;
    QIcon deferredIcon(PixmapMaker normal, PixmapMaker disabled) const;
    static QString withSuffix(const QString& file, const QString& tag);

    QHash<int, Images> m_images;
    mutable ImageReadAhead m_readAhead;
    // Held by the deferred icons, which draw nothing once their manager is gone.
    std::shared_ptr<const ImageManager*> m_self = std::make_shared<const ImageManager*>(this);
};

} // namespace vesk
