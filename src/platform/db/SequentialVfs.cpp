/*
 * Wraps SQLite's default VFS so that neighbouring small reads and writes of a main database file
 * reach it in runs of up to 124 KiB. Each file has one buffer, which at a given time holds either
 * bytes read ahead or writes still pending; files opened as anything but a main database pass
 * straight through. Syncs, truncations, lock changes and closing settle the buffer first, so that
 * SQLite's ordering of writes and locks still holds. The errno of a failed buffered-file write is
 * kept per thread until it is taken.
 */
#include "platform/db/SequentialVfs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>
#include <sqlite3.h>

namespace vesk {

namespace {

constexpr int runBytes = 124 * 1024; // SQLite's own VFS reads and writes less than 128 KiB at a time
constexpr const char* sequentialVfsName = "vesk-sequential";

// Per thread, so that connections working on different threads do not overwrite each other's
// error.
thread_local int sequentialWriteError = 0;

// Filled in by SequentialVfs::name(); until then the base VFS pointer in it is null.
sqlite3_vfs sequentialVfs;

sqlite3_vfs* baseVfs()
{
    return static_cast<sqlite3_vfs*>(sequentialVfs.pAppData);
}

// SQLite allocates this struct and the base VFS's own file object as one block, with the base
// object directly behind it.
struct SequentialFile
{
    // Must stay the first member: SQLite holds a pointer to it, which is cast back to the whole
    // struct.
    sqlite3_file base;
    // Points into the same block, so it is closed but never freed by itself.
    sqlite3_file* real;
    bool buffered; // a main database file
    // Allocated when first needed and then kept until the file is closed.
    char* run;
    // The run covers the file from runStart up to, but not including, runStart + runLength.
    sqlite3_int64 runStart;
    int runLength;
    bool runWritten; // the run holds writes not yet in the file, else bytes read from it
    sqlite3_int64 readableSize; // the file's size as last seen by a read, -1 when unknown
};

SequentialFile* sequential(sqlite3_file* file)
{
    return reinterpret_cast<SequentialFile*>(file);
}

const sqlite3_io_methods* realMethods(SequentialFile* f)
{
    return f->real->pMethods;
}

int writeThrough(SequentialFile* f, const void* data, int amount, sqlite3_int64 offset)
{
    // Cleared first, so that a failure which sets no errno is not recorded with a value left from
    // an earlier call.
    errno = 0;
    const int rc = realMethods(f)->xWrite(f->real, data, amount, offset);
    if (rc != SQLITE_OK)
        sequentialWriteError = errno;
    return rc;
}

// Writes a pending run to the file; forgets a run that was read.
int settleRun(SequentialFile* f)
{
    // The state is reset before the write, so a failure is reported once, to the call that caused
    // the settling, and the run is not written again. The known size is dropped too, as the file
    // may change from here on.
    const int length = f->runLength;
    const bool written = f->runWritten;
    f->runLength = 0;
    f->runWritten = false;
    f->readableSize = -1;
    return written && length > 0 ? writeThrough(f, f->run, length, f->runStart) : SQLITE_OK;
}

// False when there is no memory; reads and writes then go directly to the base file, which is
// slower but gives the same result.
bool haveRun(SequentialFile* f)
{
    if (!f->run)
        f->run = static_cast<char*>(sqlite3_malloc(runBytes));
    return f->run != nullptr;
}

int sequentialClose(sqlite3_file* file)
{
    SequentialFile* f = sequential(file);
    // Pending writes need the base file still open. It is closed and the buffer freed even if they
    // fail, and their error takes precedence over that of the close.
    const int settled = settleRun(f);
    const int rc = realMethods(f)->xClose(f->real);
    sqlite3_free(f->run);
    f->run = nullptr;
    return settled != SQLITE_OK ? settled : rc;
}

int sequentialRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset)
{
    SequentialFile* f = sequential(file);
    if (!f->buffered)
        return realMethods(f)->xRead(f->real, out, amount, offset);
    // The bytes asked for may lie in the pending run and not yet in the file, so the run is
    // written out first.
    if (f->runWritten) {
        if (const int rc = settleRun(f); rc != SQLITE_OK)
            return rc;
    }
    // The whole request must lie in the run. With a full run from 0, 4096 bytes at 122880 end
    // exactly at 126976 and are served; the next page at 126976 starts a new run.
    if (f->runLength > 0 && offset >= f->runStart && offset + amount <= f->runStart + f->runLength) {
        std::memcpy(out, f->run + (offset - f->runStart), size_t(amount));
        return SQLITE_OK;
    }
    f->runLength = 0;
    if (amount < runBytes && haveRun(f)) {
        // The size is asked for only when it is unknown or the run would pass its end, which saves
        // a call for most runs inside a large file.
        if (f->readableSize < 0 || offset + runBytes > f->readableSize) {
            if (const int rc = realMethods(f)->xFileSize(f->real, &f->readableSize); rc != SQLITE_OK) {
                f->readableSize = -1;
                return rc;
            }
        }
        // Near the end the run is cut short: in a file of 204800 bytes, a run from 126976 has
        // 77824 bytes. Beyond the end the length is negative, and the request goes to the base
        // file, which answers with its own short read.
        const sqlite3_int64 length = std::min<sqlite3_int64>(runBytes, f->readableSize - offset);
        if (length >= amount) {
            const int rc = realMethods(f)->xRead(f->real, f->run, int(length), offset);
            if (rc == SQLITE_OK) {
                f->runStart = offset;
                f->runLength = int(length);
                std::memcpy(out, f->run, size_t(amount));
                return SQLITE_OK;
            }
            if (rc != SQLITE_IOERR_SHORT_READ) // the file shrank meanwhile: read as asked below
                return rc;
        }
    }
    return realMethods(f)->xRead(f->real, out, amount, offset);
}

int sequentialWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    SequentialFile* f = sequential(file);
    if (!f->buffered)
        return realMethods(f)->xWrite(f->real, data, amount, offset);
    // Only a write that begins where the run ends and still fits is added. A run of 122880 bytes
    // takes 4096 more and is then full at 126976; the next write settles it and begins another.
    if (f->runWritten && offset == f->runStart + f->runLength && f->runLength + amount <= runBytes) {
        std::memcpy(f->run + f->runLength, data, size_t(amount));
        f->runLength += amount;
        // Success here means only that the bytes are buffered; an error in writing them comes out
        // of a later call that settles the run.
        return SQLITE_OK;
    }
    // This also drops a run that was read, which the new write could make out of date.
    if (const int rc = settleRun(f); rc != SQLITE_OK)
        return rc;
    // Nothing is pending at this point, so a large write, or one without a buffer, can go directly
    // to the file without overtaking earlier ones.
    if (amount >= runBytes || !haveRun(f))
        return writeThrough(f, data, amount, offset);
    std::memcpy(f->run, data, size_t(amount));
    f->runStart = offset;
    f->runLength = amount;
    f->runWritten = true;
    return SQLITE_OK;
}

int sequentialTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    SequentialFile* f = sequential(file);
    // Written after the cut, a pending run could make the file grow again.
    if (const int rc = settleRun(f); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xTruncate(f->real, size);
}

int sequentialSync(sqlite3_file* file, int flags)
{
    SequentialFile* f = sequential(file);
    // The sync promises that earlier writes are on disk, so they must have left the buffer before
    // it.
    if (const int rc = settleRun(f); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xSync(f->real, flags);
}

int sequentialFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    SequentialFile* f = sequential(file);
    // A pending run may reach past the present end of the file and would be missing from the size.
    // A run that was read does not affect it and is kept.
    if (f->runWritten) {
        if (const int rc = settleRun(f); rc != SQLITE_OK)
            return rc;
    }
    return realMethods(f)->xFileSize(f->real, size);
}

// A lock change starts or ends what a reader may take as unchanged: a run read before is
// forgotten, a run written reaches the file first.
int sequentialLock(sqlite3_file* file, int level)
{
    SequentialFile* f = sequential(file);
    if (const int rc = settleRun(f); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xLock(f->real, level);
}

int sequentialUnlock(sqlite3_file* file, int level)
{
    SequentialFile* f = sequential(file);
    // Pending writes must reach the file while the lock still keeps other connections out.
    if (const int rc = settleRun(f); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xUnlock(f->real, level);
}

int sequentialCheckReservedLock(sqlite3_file* file, int* result)
{
    SequentialFile* f = sequential(file);
    return realMethods(f)->xCheckReservedLock(f->real, result);
}

int sequentialFileControl(sqlite3_file* file, int op, void* arg)
{
    SequentialFile* f = sequential(file);
    // The hint of a coming size, given as a file grows, needs no write in the file yet.
    if (f->runWritten && op != SQLITE_FCNTL_SIZE_HINT) {
        // Other controls may act on the file itself or report on it, so they must find the pending
        // writes there.
        if (const int rc = settleRun(f); rc != SQLITE_OK)
            return rc;
    }
    return realMethods(f)->xFileControl(f->real, op, arg);
}

int sequentialSectorSize(sqlite3_file* file)
{
    SequentialFile* f = sequential(file);
    return realMethods(f)->xSectorSize(f->real);
}

int sequentialDeviceCharacteristics(sqlite3_file* file)
{
    SequentialFile* f = sequential(file);
    return realMethods(f)->xDeviceCharacteristics(f->real);
}

// This maps the shared index of the write-ahead log and not the database file, so the run is left
// as it is.
int sequentialShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map)
{
    SequentialFile* f = sequential(file);
    return realMethods(f)->xShmMap(f->real, region, size, extend, map);
}

// A write-ahead log lock starts or ends a read transaction: see sequentialLock.
int sequentialShmLock(sqlite3_file* file, int offset, int n, int flags)
{
    SequentialFile* f = sequential(file);
    if (const int rc = settleRun(f); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xShmLock(f->real, offset, n, flags);
}

void sequentialShmBarrier(sqlite3_file* file)
{
    SequentialFile* f = sequential(file);
    realMethods(f)->xShmBarrier(f->real);
}

int sequentialShmUnmap(sqlite3_file* file, int deleteFlag)
{
    SequentialFile* f = sequential(file);
    if (const int rc = settleRun(f); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xShmUnmap(f->real, deleteFlag);
}

// Version 2: no memory-mapped pages, which would pass by the runs.
const sqlite3_io_methods sequentialMethods = {
    2,
    sequentialClose,
    sequentialRead,
    sequentialWrite,
    sequentialTruncate,
    sequentialSync,
    sequentialFileSize,
    sequentialLock,
    sequentialUnlock,
    sequentialCheckReservedLock,
    sequentialFileControl,
    sequentialSectorSize,
    sequentialDeviceCharacteristics,
    sequentialShmMap,
    sequentialShmLock,
    sequentialShmBarrier,
    sequentialShmUnmap,
    nullptr,
    nullptr,
};

int sequentialOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    SequentialFile* f = sequential(file);
    // Zeroing leaves no buffer, an empty run and null methods for both file objects.
    std::memset(f, 0, sizeof(SequentialFile));
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const int rc = baseVfs()->xOpen(baseVfs(), name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // A failed open may still have set the base methods, and then the base file needs closing.
        // It is done here because SQLite closes only files whose outer methods are set, and those
        // are null on this path.
        if (f->real->pMethods)
            f->real->pMethods->xClose(f->real);
        f->base.pMethods = nullptr;
        return rc;
    }
    // Write-ahead logs, journals and temporary files do not carry this flag and are never
    // buffered.
    f->buffered = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    f->readableSize = -1;
    f->base.pMethods = &sequentialMethods;
    return SQLITE_OK;
}

// This and the following calls concern no open file. They pass the base VFS itself as the first
// argument, since it may look for its own data there.
int sequentialDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return baseVfs()->xDelete(baseVfs(), name, syncDir);
}

int sequentialAccess(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return baseVfs()->xAccess(baseVfs(), name, flags, result);
}

int sequentialFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return baseVfs()->xFullPathname(baseVfs(), name, size, out);
}

void* sequentialDlOpen(sqlite3_vfs*, const char* name)
{
    return baseVfs()->xDlOpen(baseVfs(), name);
}

void sequentialDlError(sqlite3_vfs*, int size, char* out)
{
    baseVfs()->xDlError(baseVfs(), size, out);
}

using SequentialSymbol = void (*)();

SequentialSymbol sequentialDlSym(sqlite3_vfs*, void* handle, const char* symbol)
{
    return baseVfs()->xDlSym(baseVfs(), handle, symbol);
}

void sequentialDlClose(sqlite3_vfs*, void* handle)
{
    baseVfs()->xDlClose(baseVfs(), handle);
}

int sequentialRandomness(sqlite3_vfs*, int size, char* out)
{
    return baseVfs()->xRandomness(baseVfs(), size, out);
}

int sequentialSleep(sqlite3_vfs*, int microseconds)
{
    return baseVfs()->xSleep(baseVfs(), microseconds);
}

int sequentialCurrentTime(sqlite3_vfs*, double* now)
{
    return baseVfs()->xCurrentTime(baseVfs(), now);
}

int sequentialGetLastError(sqlite3_vfs*, int size, char* out)
{
    return baseVfs()->xGetLastError(baseVfs(), size, out);
}

int sequentialCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now)
{
    return baseVfs()->xCurrentTimeInt64(baseVfs(), now);
}

} // namespace

const char* SequentialVfs::name()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        // Null asks for the default VFS, which becomes the base of this one.
        sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        // Version 2 of the structure is the one that adds xCurrentTimeInt64, set below.
        sequentialVfs.iVersion = 2;
        // Room for both file objects, as sequentialOpen lays them out in the block.
        sequentialVfs.szOsFile = int(sizeof(SequentialFile)) + base->szOsFile;
        sequentialVfs.mxPathname = base->mxPathname;
        sequentialVfs.zName = sequentialVfsName;
        sequentialVfs.pAppData = base;
        sequentialVfs.xOpen = sequentialOpen;
        sequentialVfs.xDelete = sequentialDelete;
        sequentialVfs.xAccess = sequentialAccess;
        sequentialVfs.xFullPathname = sequentialFullPathname;
        sequentialVfs.xDlOpen = sequentialDlOpen;
        sequentialVfs.xDlError = sequentialDlError;
        sequentialVfs.xDlSym = sequentialDlSym;
        sequentialVfs.xDlClose = sequentialDlClose;
        sequentialVfs.xRandomness = sequentialRandomness;
        sequentialVfs.xSleep = sequentialSleep;
        sequentialVfs.xCurrentTime = sequentialCurrentTime;
        sequentialVfs.xGetLastError = sequentialGetLastError;
        sequentialVfs.xCurrentTimeInt64 = sequentialCurrentTimeInt64;
        // With 0 it does not become the default: only connections opened with this name use it.
        sqlite3_vfs_register(&sequentialVfs, 0);
    });
    return sequentialVfsName;
}

// Taking the error clears it, so a second call gives 0. It must be called on the thread where the
// write failed.
int SequentialVfs::takeWriteError()
{
    return std::exchange(sequentialWriteError, 0);
}

} // namespace vesk
