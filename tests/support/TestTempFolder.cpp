// Compiled into every test (not the benchmarks): temporary folders, and so every test's program
// folder and database, go to the RAM disk /dev/shm where the machine has one with room, so that
// no test waits for the disk to flush its commits. A TMPDIR set by the caller is kept.
// Every test's settings folder is a folder of its own, removed at exit, so no test writes into
// the machine's settings or reads another test's running beside it: Qt's test mode puts it
// under the home folder, which is that folder too (the caches stay where they were).
#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace {

constexpr qint64 RoomNeeded = qint64(1) << 30;

void useRamDiskForTemporaryFolders()
{
    if (qEnvironmentVariableIsSet("TMPDIR"))
        return;
    const QString ramDisk = QStringLiteral("/dev/shm");
    const QFileInfo info(ramDisk);
    if (!info.isDir() || !info.isWritable())
        return;
    const QStorageInfo storage(ramDisk);
    if (!storage.isValid() || storage.isReadOnly() || storage.bytesAvailable() < RoomNeeded)
        return;
    qputenv("TMPDIR", ramDisk.toLocal8Bit());
}

void useOwnSettingsFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return;
    if (!qEnvironmentVariableIsSet("XDG_CACHE_HOME") && qEnvironmentVariableIsSet("HOME"))
        qputenv("XDG_CACHE_HOME", qgetenv("HOME") + "/.cache");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    qputenv("HOME", QFile::encodeName(folder.path()));
}

void prepareTestFolders()
{
    useRamDiskForTemporaryFolders();
    useOwnSettingsFolder();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(prepareTestFolders)
