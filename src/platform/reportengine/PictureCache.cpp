/*
 * Holds pictures in one process-wide QCache, so that formatting passes share what was already
 * read. A caller takes a key from keyOf, asks find, and after a miss hands its picture to insert
 * under that same key. The functions that touch the cache hold its mutex while they do.
 */
#include "platform/reportengine/PictureCache.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <filesystem>
#include <system_error>

namespace vesk::report::PictureCache {

namespace {

constexpr qint64 DefaultLimit = 128LL * 1024 * 1024;
constexpr qint64 CostUnit = 1024; // QCache counts its costs in an int

struct Kept
{
    QMutex mutex;
    QCache<QString, PicturePtr> pictures{qsizetype(DefaultLimit / CostUnit)};
};

Kept& kept()
{
    static Kept k;
    return k;
}

} // namespace

QString keyOf(const QString& path, QSize boxTwips)
{
    std::error_code error;
    const std::filesystem::path file(QFile::encodeName(path).toStdString());
    const auto size = std::filesystem::file_size(file, error);
    // The error_code overloads do not throw; a file that cannot be examined gets an empty key,
    // which insert refuses.
    if (error)
        return {};
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error)
        return {};
    return QStringLiteral("%1|%2|%3|%4x%5")
        .arg(QFileInfo(path).absoluteFilePath())
        .arg(qulonglong(size))
        .arg(qlonglong(modified.time_since_epoch().count()))
        .arg(boxTwips.width())
        .arg(boxTwips.height());
}

PicturePtr find(const QString& key)
{
    Kept& k = kept();
    QMutexLocker lock(&k.mutex);
    const PicturePtr* found = k.pictures.object(key);
    // Copied under the lock, since a later insert may delete the cache's own pointer; the copy
    // keeps the picture alive.
    return found ? *found : nullptr;
}

void insert(const QString& key, const PicturePtr& picture, qint64 bytes)
{
    if (key.isEmpty() || !picture)
        return;
    Kept& k = kept();
    QMutexLocker lock(&k.mutex);
    // Whole KiB, at least 1: 500 bytes cost 1 and 10,000 cost 9. QCache owns the new pointer and
    // deletes it at once if it costs more than the limit.
    k.pictures.insert(key, new PicturePtr(picture), qsizetype(std::max<qint64>(1, bytes / CostUnit)));
}

void clear()
{
    Kept& k = kept();
    QMutexLocker lock(&k.mutex);
    k.pictures.clear();
}

qint64 limit()
{
    Kept& k = kept();
    QMutexLocker lock(&k.mutex);
    return qint64(k.pictures.maxCost()) * CostUnit;
}

void setLimit(qint64 bytes)
{
    Kept& k = kept();
    QMutexLocker lock(&k.mutex);
    k.pictures.setMaxCost(qsizetype(std::max<qint64>(0, bytes / CostUnit)));
}

} // namespace vesk::report::PictureCache
