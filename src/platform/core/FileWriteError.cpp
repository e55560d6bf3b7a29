/*
 * Turns a failed write into an error with a message for the user. fromErrno sorts the errno into a
 * cause and keeps only the details which that cause uses; the constructor has text compose the
 * message for the VeskError base and stores the cause, path and room needed for callers that ask
 * for them.
 */
#include "platform/core/FileWriteError.h"

#include "platform/core/ErrorNumbers.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace vesk {

namespace {

QString text(FileWriteError::Cause cause, const QString& path, const QString& kept, qint64 needed, const QString& reason)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    QString why;
    switch (cause) {
    case FileWriteError::Cause::DiskFull:
        why = QStringLiteral("the disk holding the folder '%1' is full").arg(folder);
        if (needed > 0)
            why += QStringLiteral(" (%1 more is needed)").arg(FileWriteError::amountText(needed));
        break;
    case FileWriteError::Cause::NotWritable:
        why = QStringLiteral("the folder '%1' cannot be written to").arg(folder);
        break;
    case FileWriteError::Cause::Other:
        why = reason.isEmpty() ? QStringLiteral("the system gave no reason") : reason;
        break;
    }
    // Both values go in through one arg call, so a "%2" inside a file name is not taken for a
    // place marker.
    QString said = QStringLiteral("The file '%1' could not be written: %2.").arg(file, why);
    // kept is set after the full stop, so it has to be a whole sentence of its own.
    if (!kept.isEmpty())
        said += QLatin1Char(' ') + kept;
    if (cause == FileWriteError::Cause::DiskFull)
        said += QStringLiteral(" Make room on the disk, then try again.");
    return said;
}

} // namespace

FileWriteError::FileWriteError(Cause cause, const QString& path, const QString& kept, qint64 needed, const QString& reason)
    : VeskError(ErrNo::PathFileAccessError, text(cause, path, kept, needed, reason))
    , m_cause(cause)
    , m_path(path)
    , m_needed(needed)
{
}

FileWriteError::Cause FileWriteError::causeOf(int error)
{
    switch (error) {
    case ENOSPC:
    // A used-up quota counts as a full disk, as making room cures both.
    case EDQUOT:
        return Cause::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return Cause::NotWritable;
    default:
        return Cause::Other;
    }
}

QString FileWriteError::reasonOf(int error)
{
    // Going through causeOf keeps these words in line with the cause that fromErrno would give.
    switch (causeOf(error)) {
    case Cause::DiskFull:
        return QStringLiteral("the disk is full");
    case Cause::NotWritable:
        return QStringLiteral("the folder cannot be written to");
    case Cause::Other:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

FileWriteError FileWriteError::fromErrno(int error, const QString& path, const QString& kept, qint64 needed)
{
    const Cause cause = causeOf(error);
    // The needed room is dropped for other causes, so needed() is above 0 here only for a full
    // disk.
    return FileWriteError(cause, path, kept, cause == Cause::DiskFull ? needed : 0,
                          cause == Cause::Other ? QString::fromLocal8Bit(std::strerror(error)) : QString());
}

QString FileWriteError::amountText(qint64 bytes)
{
    constexpr qint64 Kb = 1024;
    constexpr qint64 Mb = 1024 * Kb;
    // Rounds up to whole kilobytes and never says 0: 1025 bytes give (1025 + 1023) / 1024 = 2 KB,
    // and 0 bytes give 1 KB.
    if (bytes < Mb)
        return QStringLiteral("%1 KB").arg((std::max<qint64>(bytes, 1) + Kb - 1) / Kb);
    // Tenths of a megabyte, rounded up, so that the room said is never less than the room wanted.
    const qint64 tenths = (bytes * 10 + Mb - 1) / Mb;
    // One byte over 1.5 MB makes 16 tenths, shown as "1.6 MB".
    return QStringLiteral("%1.%2 MB").arg(tenths / 10).arg(tenths % 10);
}

QString FileWriteError::folder() const
{
    return QDir::toNativeSeparators(QFileInfo(m_path).absolutePath());
}

} // namespace vesk
