#include "platform/core/WorkFiles.h"

#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QRandomGenerator>

#include <memory>
#include <utility>

#include <cstdio>

namespace vesk::WorkFiles {

namespace {

const QString Suffix = QStringLiteral(".part");

QString folder()
{
    return settingsPath(QStringLiteral("WorkFiles"));
}

std::unique_ptr<QLockFile> lockOf(const QString& list)
{
    auto lock = std::make_unique<QLockFile>(list + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // held only by a running program, never stale by age
    return lock;
}

struct Listed
{
    QMutex mutex;
    QString list;
    std::unique_ptr<QLockFile> lock;
    qint64 pid = 0; // the process the list is of
    QStringList paths;
    bool warned = false;

    // A forked child that ends lets go of no lock of its parent's.
    ~Listed()
    {
        if (pid != QCoreApplication::applicationPid())
            (void)lock.release();
    }

    // A child process forked from the program keeps a list of its own; the parent's lock is
    // the parent's to let go of.
    void ofThisProcess()
    {
        if (pid == QCoreApplication::applicationPid())
            return;
        (void)lock.release();
        list.clear();
        paths.clear();
        pid = QCoreApplication::applicationPid();
    }

    // The list as it stands now, written whole and put in place in one step, so that a kill
    // leaves the list as it was before or after a change, never an empty one.
    void write()
    {
        if (list.isEmpty()) {
            if (!QDir().mkpath(folder()))
                return warn();
            list = QDir(folder()).filePath(QStringLiteral("%1-%2.list")
                                               .arg(pid)
                                               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            lock = lockOf(list);
            if (!lock->tryLock(0)) {
                list.clear();
                return warn();
            }
        }
        const QString next = list + QStringLiteral(".new");
        QFile out(next);
        const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate)
                             && out.write(QFile::encodeName(paths.join(QLatin1Char('\n')))) >= 0 && out.flush();
        out.close();
        if (!written || ::rename(QFile::encodeName(next).constData(), QFile::encodeName(list).constData()) != 0)
            warn();
    }

    void warn()
    {
        if (std::exchange(warned, true))
            return;
        qCWarning(lcApp).noquote() << "The list of the program's work files could not be written in" << folder()
                                   << "so a work file a kill leaves is not removed at the next start.";
    }
};

Listed& listed()
{
    static Listed l;
    return l;
}

} // namespace

void begin(const QString& path)
{
    Listed& l = listed();
    QMutexLocker lock(&l.mutex);
    l.ofThisProcess();
    l.paths << QFileInfo(path).absoluteFilePath();
    l.write();
}

void end(const QString& path)
{
    Listed& l = listed();
    QMutexLocker lock(&l.mutex);
    l.ofThisProcess();
    if (l.paths.removeOne(QFileInfo(path).absoluteFilePath()))
        l.write();
}

QStringList removeLeftovers()
{
    QStringList removed;
    const QDir dir(folder());
    for (const QString& name : dir.entryList({QStringLiteral("*.list")}, QDir::Files)) {
        const QString list = dir.filePath(name);
        std::unique_ptr<QLockFile> lock = lockOf(list);
        if (!lock->tryLock(0))
            continue; // a running program's
        QFile in(list);
        if (in.open(QIODevice::ReadOnly)) {
            const QStringList paths = QFile::decodeName(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            in.close();
            // Only a work file's name is taken from the list, whatever else it came to hold.
            for (const QString& path : paths)
                if (QFileInfo(path).fileName().endsWith(Suffix) && QFileInfo(path).isFile() && QFile::remove(path))
                    removed << path;
        }
        QFile::remove(list);
        QFile::remove(list + QStringLiteral(".new"));
        lock->unlock();
    }
    if (!removed.isEmpty())
        qCInfo(lcApp).noquote() << "Work files a kill left were removed:" << removed.join(QStringLiteral(", "));
    return removed;
}

} // namespace vesk::WorkFiles
