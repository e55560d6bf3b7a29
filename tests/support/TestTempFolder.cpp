// Compiled into every test (not the benchmarks): temporary folders, and so every test's program
// folder and database, go to the RAM disk /dev/shm where the machine has one with room, so that
// no test waits for the disk to flush its commits. A TMPDIR set by the caller is kept.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>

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

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useRamDiskForTemporaryFolders)
