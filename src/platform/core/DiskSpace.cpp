/*
 * Asks the system for a disk's free room and keeps an optional process-wide byte budget in one
 * atomic, which take and release move and which caps the answer of available.
 */
#include "platform/core/DiskSpace.h"

#include <QFile>

#include <atomic>
#include <sys/statvfs.h>

namespace vesk {

namespace {

constexpr qint64 NoLimit = -1;
std::atomic<qint64> limitLeft{NoLimit};

} // namespace

qint64 DiskSpace::available(const QString& folder)
{
    struct statvfs fs {};
    const qint64 system =
        ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 ? qint64(fs.f_bavail) * qint64(fs.f_frsize) : -1;
    const qint64 left = limitLeft.load();
    if (left == NoLimit)
        return system;
    return system < 0 ? left : std::min(system, left);
}

bool DiskSpace::take(qint64 bytes)
{
    qint64 left = limitLeft.load();
    // A failed exchange reloads left, so both checks run again on the current value before
    // anything is taken.
    do {
        if (left == NoLimit)
            return true;
        if (left < bytes)
            return false;
    } while (!limitLeft.compare_exchange_weak(left, left - bytes));
    return true;
}

void DiskSpace::release(qint64 bytes)
{
    qint64 left = limitLeft.load();
    while (left != NoLimit && !limitLeft.compare_exchange_weak(left, left + bytes)) {
    }
}

DiskSpace::Limit::Limit(qint64 bytes)
{
    // A negative size becomes 0, since -1 would read as NoLimit.
    limitLeft.store(std::max<qint64>(bytes, 0));
}

DiskSpace::Limit::~Limit()
{
    limitLeft.store(NoLimit);
}

} // namespace vesk
