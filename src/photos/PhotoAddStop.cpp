/*
 * Turns the error that ended an add into one message: the cause, what went in, what did not, and
 * what to do next. Two casts sort the error into folder or database, and a full disk splits each
 * of those again; the four cases that result choose both the opening words and the closing advice.
 */
#include "photos/PhotoAddStop.h"

#include "platform/core/DiskSpace.h"
#include "platform/core/FileWriteError.h"
#include "platform/db/DatabaseError.h"

#include <QDir>
#include <QFileInfo>

namespace vesk::PhotoAddStop {

namespace {

QString photographs(int n)
{
    return n == 1 ? QStringLiteral("1 photograph") : QStringLiteral("%1 photographs").arg(n);
}

} // namespace

QString text(const VeskError& error, const QString& folder, int added, const QStringList& left)
{
    // Any error that is not a FileWriteError gets the database wording, so the caller passes only
    // errors that saidInWords accepts.
    const auto* file = dynamic_cast<const FileWriteError*>(&error);
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    const bool full = (file && file->cause() == FileWriteError::Cause::DiskFull)
        || (database && database->cause() == DatabaseError::Cause::DiskFull);
    const QString shown = QDir::toNativeSeparators(folder);
    QString why;
    if (file)
        why = full ? QStringLiteral("The disk holding the folder '%1' is full").arg(shown)
                   : QStringLiteral("The folder '%1' cannot be written to").arg(shown);
    else
        why = full ? QStringLiteral("The disk holding the database is full") : QStringLiteral("The database is read-only");
    const QString done = added == 0 ? QStringLiteral("no photograph was added")
                                    : photographs(added) + (added == 1 ? QStringLiteral(" was added") : QStringLiteral(" were added"));
    const int rest = int(left.size());
    // The strings go in together in one pass, so a percent sign in the folder's name is not taken
    // for a placeholder.
    QString said = QStringLiteral("%1: %2; the remaining %3 %4 not added, and nothing of %5 was left behind")
                       .arg(why, done, photographs(rest), rest == 1 ? QStringLiteral("was") : QStringLiteral("were"),
                            rest == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    if (full && file) {
        qint64 bytes = 0;
        for (const QString& path : left)
            bytes += QFileInfo(path).size();
        const qint64 free = DiskSpace::available(folder);
        // With 10 MB left to copy and 4 MB free, the message asks for 6 MB more. A negative free
        // figure leaves the amount out.
        if (free >= 0 && bytes > free)
            said += QStringLiteral(" (%1 more is needed)").arg(FileWriteError::amountText(bytes - free));
    }
    const QString mend = full ? QStringLiteral("Make room on the disk")
        : file                ? QStringLiteral("Let the program write to the folder")
                              : QStringLiteral("Let the program write to the database file and to its folder");
    return said + QStringLiteral(". %1, then add %2 again.").arg(mend, rest == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}

} // namespace vesk::PhotoAddStop
