#include "platform/db/LogTie.h"

#include "platform/core/Log.h"
#include "platform/db/WalHeaders.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk {

namespace {

constexpr qsizetype RecordSize = 160;
constexpr qsizetype LogIdSize = 12;
constexpr char Pending = 'P';
constexpr char Logged = 'L';
constexpr char Checkpointing = 'C';

struct FileState
{
    qint64 inode = -1;
    qint64 size = -1;
    qint64 modified = -1;
    qint64 changed = -1;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QByteArray& file)
{
    struct stat st = {};
    if (::stat(file.constData(), &st) != 0)
        return {};
    return {qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

quint32 bigEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

// The log's checkpoint count and salts from its header; empty without a log's header. The log
// is only read: SQLite holds no lock on it that a close could end.
QByteArray logIdOf(const QByteArray& file)
{
    const QByteArray wal = file + "-wal";
    const int fd = ::open(wal.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char header[32];
    const ssize_t read = ::pread(fd, header, sizeof header, 0);
    ::close(fd);
    if (read != ssize_t(sizeof header) || (bigEndian32(header) & 0xFFFFFFFE) != 0x377F0682)
        return {};
    return QByteArray(header + 12, LogIdSize);
}

// A new log begins with the checkpoint count and the first salt one on from the last log's, or,
// where there was none, with a count of 0.
bool begunAfter(const QByteArray& earlier, const QByteArray& later)
{
    if (later.size() != LogIdSize)
        return false;
    if (earlier.size() != LogIdSize)
        return bigEndian32(later.constData()) == 0;
    return bigEndian32(later.constData()) == bigEndian32(earlier.constData()) + 1
        && bigEndian32(later.constData() + 4) == bigEndian32(earlier.constData() + 4) + 1;
}

struct Record
{
    char phase = 0;
    QByteArray logId;
    FileState file;
};

QByteArray fieldsOf(const Record& r)
{
    return QByteArray("VESK-LOGTIE 1 ") + r.phase + ' ' + (r.logId.isEmpty() ? QByteArray("-") : r.logId.toHex()) + ' '
        + QByteArray::number(r.file.inode) + ' ' + QByteArray::number(r.file.size) + ' '
        + QByteArray::number(r.file.modified) + ' ' + QByteArray::number(r.file.changed);
}

QByteArray textOf(const Record& r)
{
    const QByteArray fields = fieldsOf(r);
    const QByteArray line = fields + ' ' + QByteArray::number(qChecksum(fields));
    return line.leftJustified(RecordSize - 1, ' ') + '\n';
}

enum class Read { Missing, Damaged, Sound };

Read readRecord(const QByteArray& name, Record& r)
{
    QFile in(QFile::decodeName(name));
    if (!in.open(QIODevice::ReadOnly))
        return in.exists() ? Read::Damaged : Read::Missing;
    const QList<QByteArray> f = in.read(RecordSize).simplified().split(' ');
    if (f.size() != 9 || f.at(0) != "VESK-LOGTIE" || f.at(1) != "1" || f.at(2).size() != 1)
        return Read::Damaged;
    r.phase = f.at(2).at(0);
    r.logId = f.at(3) == "-" ? QByteArray() : QByteArray::fromHex(f.at(3));
    r.file = {f.at(4).toLongLong(), f.at(5).toLongLong(), f.at(6).toLongLong(), f.at(7).toLongLong()};
    bool sound = false;
    return f.at(8).toUShort(&sound) == qChecksum(f.mid(0, 8).join(' ')) && sound ? Read::Sound : Read::Damaged;
}

QByteArray recordOf(const QByteArray& file)
{
    return QByteArray(file).append("-logtie");
}

// What the process knows of a file it has open.
struct Session
{
    int checkpoints = 0;
    bool recorded = false;
    bool warned = false;
    QByteArray logId;
};

QMutex sessionsMutex;
QHash<QByteArray, Session>& sessions()
{
    static QHash<QByteArray, Session> files;
    return files;
}

// Written in place, one block, so that it can be written on a full disk once it exists. A
// record the end cuts short is told by its checksum. Whether it was made now.
bool write(const QByteArray& file, Session& s, char phase)
{
    const Record r{s.checkpoints > 0 ? Checkpointing : phase, logIdOf(file), stateOf(file)};
    s.logId = r.logId;
    s.recorded = true;
    const QByteArray name = recordOf(file);
    const bool existed = ::access(name.constData(), F_OK) == 0;
    const QByteArray text = textOf(r);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    bool written = fd >= 0 && ::pwrite(fd, text.constData(), size_t(text.size()), 0) == ssize_t(text.size());
    if (fd >= 0)
        written = ::close(fd) == 0 && written;
    if (!written && !s.warned) {
        s.warned = true;
        qCWarning(lcDb).noquote() << "The record of the log beside" << QFile::decodeName(file) << "could not be written to"
                                  << QFile::decodeName(name) << "so after a kill the log would be set aside.";
    }
    return written && !existed;
}

// The record on the disk before what follows it may write the file; outside the lock, so that
// no commit on another thread waits for the sync.
void sync(const QByteArray& file, bool made)
{
    const int fd = ::open(recordOf(file).constData(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fdatasync(fd);
        ::close(fd);
    }
    if (!made)
        return;
    const int folder = ::open(QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// Whether the file can be the recorded one with a checkpoint of the log cut short in it. A copy
// of it (a new inode, as cp -a makes) keeps the time the checkpoint wrote it, never one before
// the checkpoint began, as a copy of an earlier state put in its place with its times can.
bool midCheckpoint(const FileState& now, const FileState& recorded, const WalHeaders::LogContents& log)
{
    if ((now.inode != recorded.inode && now.modified < recorded.modified) || log.pageSize == 0
        || now.size % log.pageSize != 0)
        return false;
    qint64 least = recorded.size;
    qint64 most = recorded.size;
    for (const quint32 pages : log.commitSizes) {
        least = std::min(least, qint64(pages) * log.pageSize);
        most = std::max(most, qint64(pages) * log.pageSize);
    }
    return now.size >= least && now.size <= most;
}

} // namespace

QString LogTie::recordName(const QString& path)
{
    return path + QStringLiteral("-logtie");
}

LogTie::Finding LogTie::judge(const QString& path, const WalHeaders::LogContents& log)
{
    const QByteArray& logId = log.logId;
    const QByteArray file = QFile::encodeName(path);
    Record r;
    switch (readRecord(recordOf(file), r)) {
    case Read::Missing:
        return {Verdict::NotOwn, QStringLiteral("the program recorded no log of it"), Found::NoRecord};
    case Read::Damaged:
        return {Verdict::CannotTell, {}};
    case Read::Sound:
        break;
    }
    const FileState now = stateOf(file);
    const bool sameFile = now.size == r.file.size && now.modified == r.file.modified;
    if (logId == r.logId) {
        if (sameFile)
            return {Verdict::Own, {}};
        if (r.phase == Checkpointing && midCheckpoint(now, r.file, log))
            return {Verdict::CannotTell, {}};
        return {Verdict::NotOwn, QStringLiteral("the file was put in its place after the log was written"),
                Found::RestoredCopy};
    }
    // Where a power cut took the records after a checkpoint, the file has moved on in place.
    if (begunAfter(r.logId, logId) && (sameFile || (r.phase == Checkpointing && now.inode == r.file.inode)))
        return {Verdict::CannotTell, {}};
    return {Verdict::NotOwn, QStringLiteral("it is an earlier log of the file or the log of another copy of it"),
            Found::OtherLog};
}

void LogTie::forget(const QString& path)
{
    QFile::remove(recordName(path));
}

void LogTie::adopt(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    Session s;
    sync(file, write(file, s, Logged));
}

void LogTie::beforeCommit(const QByteArray& file)
{
    if (file.isEmpty())
        return;
    QMutexLocker lock(&sessionsMutex);
    Session& s = sessions()[file];
    // Only a file in WAL mode has its log beside it by the time it commits.
    if (s.recorded || !QFileInfo::exists(QFile::decodeName(file + "-wal")))
        return;
    const bool made = write(file, s, Pending);
    lock.unlock();
    sync(file, made);
}

void LogTie::afterCommit(const QByteArray& file)
{
    if (file.isEmpty())
        return;
    QMutexLocker lock(&sessionsMutex);
    Session& s = sessions()[file];
    if (!s.recorded || logIdOf(file) != s.logId)
        write(file, s, Logged);
}

void LogTie::closed(const QByteArray& file)
{
    if (file.isEmpty())
        return;
    QMutexLocker lock(&sessionsMutex);
    sessions().remove(file);
    if (!QFileInfo::exists(QFile::decodeName(file + "-wal")))
        ::unlink(recordOf(file).constData());
}

LogTie::Checkpoint::Checkpoint(QByteArray file) : m_file(std::move(file))
{
    if (m_file.isEmpty())
        return;
    QMutexLocker lock(&sessionsMutex);
    Session& s = sessions()[m_file];
    ++s.checkpoints;
    const bool made = write(m_file, s, Checkpointing);
    lock.unlock();
    sync(m_file, made);
}

LogTie::Checkpoint::~Checkpoint()
{
    if (m_file.isEmpty())
        return;
    QMutexLocker lock(&sessionsMutex);
    Session& s = sessions()[m_file];
    if (--s.checkpoints <= 0) {
        s.checkpoints = 0;
        write(m_file, s, Logged);
    }
}

} // namespace vesk
