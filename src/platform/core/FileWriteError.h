#pragma once

#include "platform/core/VeskError.h"

namespace vesk {

// A file that could not be written, said in words: which file, why (its disk is full, its folder
// cannot be written to, or the system's reason), how much more room it needs where that is known,
// and what was left as it was. Its number is 75; one said by its cause is shown without it.
class FileWriteError : public VeskError
{
public:
    enum class Cause { DiskFull, NotWritable, Other };

    // `kept` says what was left as it was ("No file of that name was made."); `needed` is the room
    // still wanted in bytes, 0 when not known; `reason` is the system's words for Cause::Other.
    FileWriteError(Cause cause, const QString& path, const QString& kept, qint64 needed = 0,
                   const QString& reason = QString());

    // The cause of a system error number (errno) of a write, open or rename.
    static Cause causeOf(int error);
    // The words of a system error number in a message: "the disk is full", "the folder cannot be
    // written to", or the system's own.
    static QString reasonOf(int error);
    // The error of a failed call with that errno.
    static FileWriteError fromErrno(int error, const QString& path, const QString& kept, qint64 needed = 0);

    // "12 KB", "3.4 MB": an amount of room as the messages say it.
    static QString amountText(qint64 bytes);

    Cause cause() const noexcept { return m_cause; }
    bool inWords() const noexcept { return m_cause != Cause::Other; }
    const QString& path() const noexcept { return m_path; }
    // The native form of the folder the file was written in.
    QString folder() const;
    qint64 needed() const noexcept { return m_needed; }

private:
    Cause m_cause;
    QString m_path;
    qint64 m_needed;
};

} // namespace vesk
