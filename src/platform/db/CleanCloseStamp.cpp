/*
 * Remembers how a cleanly closed database file looked, so that a later start can tell whether it
 * has changed since. keep() writes the canonical path and the text of stateOf() to a file named by
 * fileOf(); take() reads that stamp, removes it and compares it with the state now. A stamp or
 * state that cannot be read counts as no match. keep() has to come after the connection's close,
 * since a log still beside the file leaves the state empty.
 */
#include "platform/db/CleanCloseStamp.h"

#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <sys/stat.h>

namespace vesk {

namespace {

constexpr qint64 HeaderSize = 100;
constexpr qint64 MostStampBytes = 65536;

QString stampFolder()
{
    return settingsPath(QStringLiteral("DatabaseStamps"));
}

// The stamp's two lines: the canonical path and the file's state.
QStringList readStamp(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.read(MostStampBytes)).split(QLatin1Char('\n'));
}

} // namespace

QString CleanCloseStamp::stateOf(const QString& canonicalPath)
{
    // A log beside the file may hold commits that the file's own size, time and header do not
    // show.
    for (const char* suffix : {"-wal", "-journal"})
        if (QFileInfo::exists(canonicalPath + QLatin1String(suffix)))
            return {};
    struct stat st = {};
    if (::stat(QFile::encodeName(canonicalPath).constData(), &st) != 0)
        return {};
    QFile file(canonicalPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(HeaderSize);
    if (header.size() != HeaderSize)
        return {};
    // A file of 8192 bytes changed 5000000 ns after second 1700000000 gives "8192
    // 1700000000.005000000" and then the header's 200 hex digits.
    return QStringLiteral("%1 %2.%3 %4")
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(header.toHex()));
}

QString CleanCloseStamp::fileOf(const QString& canonicalPath)
{
    return stampFolder() + QLatin1Char('/')
        + QString::fromLatin1(QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool CleanCloseStamp::take(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QString file = fileOf(canonical);
    const QStringList stamp = readStamp(file);
    if (stamp.isEmpty())
        return false;
    // Removed before the file is trusted: a session that dies leaves no stamp behind.
    if (!QFile::remove(file)) {
        qCWarning(lcDb) << "The stamp of" << canonical << "could not be removed from" << stampFolder()
                        << "so the database is checked.";
        return false;
    }
    const QString state = stateOf(canonical);
    // The stored path guards against a file that holds another path's stamp. The test for an empty
    // state keeps a stamp with an empty second line from matching a database that cannot be read.
    // A path with a line break in it splits into three parts and never matches.
    return stamp.size() == 2 && stamp.at(0) == canonical && !state.isEmpty() && stamp.at(1) == state;
}

void CleanCloseStamp::keep(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString state = canonical.isEmpty() ? QString() : stateOf(canonical);
    if (state.isEmpty())
        return;
    const QString folder = stampFolder();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcDb) << "The stamp of" << canonical << "could not be kept in" << folder
                        << "so the next start checks the database.";
        return;
    }
    // The stamps of files gone since (a folder removed or renamed) go too.
    const QDir stamps(folder);
    // A stamp that is empty or cannot be read yields an empty path, which does not exist, so it is
    // dropped as well.
    for (const QString& name : stamps.entryList(QDir::Files | QDir::Hidden)) {
        const QString other = stamps.filePath(name);
        if (!QFileInfo::exists(readStamp(other).value(0)))
            QFile::remove(other);
    }
    // Written beside and put in place whole. Not synced to the disk: a stamp a power cut takes
    // only makes the next start check the file.
    const QString file = fileOf(canonical);
    const QString written = file + QStringLiteral(".new");
    QFile out(written);
    const QByteArray text = (canonical + QLatin1Char('\n') + state).toUtf8();
    // A write may only fill the buffer, so the error is asked for after close() has flushed it.
    // ::rename replaces an older stamp in one step, where QFile::rename would refuse an existing
    // target.
    const bool kept = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text) == text.size()
        && (out.close(), out.error() == QFileDevice::NoError)
        && ::rename(QFile::encodeName(written).constData(), QFile::encodeName(file).constData()) == 0;
    if (!kept) {
        QFile::remove(written);
        qCWarning(lcDb) << "The stamp of" << canonical << "could not be kept in" << folder
                        << "so the next start checks the database.";
    }
}

} // namespace vesk
