#pragma once

#include <QByteArray>
#include <QString>

namespace vesk {

namespace WalHeaders {
struct LogContents;
}

// What the program records beside a database file ("<file>-logtie") of the write-ahead log it
// writes there: the log's checkpoint count and salts, as its header holds them, and the file's
// inode, size and modification and change times as the program last left it. In WAL mode the
// file's header does not move with each commit and a copy put back may keep the file's inode,
// so a log beside a file is the program's own only while both are still as recorded: the log
// by its header, the file by its size and modification time to the nanosecond, which a copy
// that keeps times (cp -a, a folder copied out and back) keeps too. The inode and the change
// time alone, which any copy changes, never make a log another's. Written
// before a session's first commit and before each checkpoint (synced), after each commit that
// began a new log and after each checkpoint; removed once the last close removed the log.
class LogTie
{
public:
    enum class Verdict {
        Own,
        CannotTell, // a checkpoint or a new log's first commit was cut short by the end
        NotOwn,
    };
    // What a log that is not the program's own was found to be.
    enum class Found {
        NoRecord,    // the program recorded no log beside the file
        RestoredCopy, // the recorded log, the file put in its place after it was written
        OtherLog,    // not the log recorded last: an earlier log of the file or another copy's
    };
    struct Finding
    {
        Verdict verdict = Verdict::NotOwn;
        QString why; // for NotOwn
        Found found = Found::OtherLog;
    };

    // The log beside the file at path, judged by the record. A checkpoint cut short leaves the
    // file where it was, its pages written in place from the log and its size that of one of
    // the log's commits or on the way to it.
    static Finding judge(const QString& path, const WalHeaders::LogContents& log);
    // The record of a log that was set aside.
    static void forget(const QString& path);
    // Records the log beside the file as the program's own, once the user was told it is applied.
    static void adopt(const QString& path);
    static QString recordName(const QString& path);

    // The program's connections report by the file's name as SQLite opened it.
    static void beforeCommit(const QByteArray& file);
    static void afterCommit(const QByteArray& file);
    // After the process's last connection on the file closed.
    static void closed(const QByteArray& file);

    // Held over anything that writes the log into the file.
    class Checkpoint
    {
    public:
        explicit Checkpoint(QByteArray file);
        ~Checkpoint();
        Checkpoint(const Checkpoint&) = delete;
        Checkpoint& operator=(const Checkpoint&) = delete;

    private:
        QByteArray m_file;
    };
};

} // namespace vesk
