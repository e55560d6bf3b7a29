#include "platform/db/CleanCloseStamp.h"

#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <sys/stat.h>

namespace vesk {

namespace {

constexpr qint64 HeaderSize = 100;
const QString StampGroup = QStringLiteral("DatabaseStamps");

QString settingsFile()
{
    return settingsPath(QStringLiteral("VESK.ini"));
}

} // namespace

QString CleanCloseStamp::stateOf(const QString& canonicalPath)
{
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
    return QStringLiteral("%1 %2.%3 %4")
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'))
        .arg(QString::fromLatin1(header.toHex()));
}

QString CleanCloseStamp::keyOf(const QString& canonicalPath)
{
    // A path holds separators QSettings would read as groups.
    return StampGroup + QLatin1Char('/')
        + QString::fromLatin1(QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool CleanCloseStamp::take(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QString key = keyOf(canonical);
    const QStringList stamp = settings.value(key).toStringList();
    if (stamp.isEmpty())
        return false;
    settings.remove(key);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcDb) << "The stamp of" << canonical << "could not be removed from" << settings.fileName()
                        << "so the database is checked.";
        return false;
    }
    const QString state = stateOf(canonical);
    return stamp.size() == 2 && stamp.at(0) == canonical && !state.isEmpty() && stamp.at(1) == state;
}

void CleanCloseStamp::keep(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString state = canonical.isEmpty() ? QString() : stateOf(canonical);
    if (state.isEmpty())
        return;
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // The stamps of files gone since (a folder removed or renamed) go too.
    settings.beginGroup(StampGroup);
    for (const QString& key : settings.childKeys())
        if (!QFileInfo::exists(settings.value(key).toStringList().value(0)))
            settings.remove(key);
    settings.endGroup();
    settings.setValue(keyOf(canonical), QStringList{canonical, state});
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcDb) << "The stamp of" << canonical << "could not be kept in" << settings.fileName()
                        << "so the next start checks the database.";
}

} // namespace vesk
