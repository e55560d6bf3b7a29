#pragma once

#include <QString>
#include <QStringList>

namespace vesk {

// The write-ahead log (-wal, -shm) beside a database file, judged before SQLite may read it, since
// SQLite applies any log it finds: by the files' headers and by what the program recorded of its
// own log (LogTie). A file that is no database, or is cut short where its log cannot complete it,
// is refused with all three untouched; a log that is not the program's own on that file is moved
// aside under a name of its own and kept.
class LogBeside
{
public:
    enum class Verdict {
        NoLog,      // none, or none that SQLite would apply
        Belongs,    // the program's own log on the file as it left it
        CannotTell, // the program's end cut a checkpoint or a new log's first commit short
        EarlierVersion, // no record, beside a file of an earlier schema version: that version's own
        Foreign,
        CutShort,
        NotADatabase,
    };
    // What a Foreign log was found to be.
    enum class Found {
        NoRecord,      // the program left no record of a log beside the file
        RestoredCopy,  // the log it recorded, the file put in its place after it was written
        OtherLog,      // another log than the one it recorded: an earlier one or another copy's
        OtherState,    // its frames continue another state of the file than the one there
        OtherDatabase, // its pages are of another database
    };
    struct Finding
    {
        Verdict verdict = Verdict::NoLog;
        QString why; // for Foreign and CutShort
        Found found = Found::NoRecord; // for Foreign
        int changes = 0; // the commits the log holds
    };

    static Finding judge(const QString& path);

    // Acts on the judgement before the file is opened. Throws (3343) for a file refused; sets a
    // foreign log aside and returns what the user is to be told; before a log it cannot tell from
    // the file's own, or an earlier version's, is applied, keeps a copy of the file and the log
    // (".before-log", ".before-log-wal") and returns what the user is to be told. Logs set
    // aside before and still beside the file are named again.
    static QString prepare(const QString& path);

    // For a file only looked at through a copy of its bytes: the log beside `chosen`, where a
    // start would apply it, applied to `copy`; the chosen file and its log are only read.
    // Refuses (3343) what a start refuses; returns what the user is to be told of a log left out.
    static QString carryInto(const QString& chosen, const QString& copy);

    // The logs set aside beside the file and not yet removed, by path.
    static QStringList keptLogs(const QString& path);
    // What is said of them at a start and after a backup; empty when there are none.
    static QString keptLogsNotice(const QString& path);

    // Where a log of the file is set aside: "<file>-wal.not-its-own-<date>-<time>[-n]".
    static QString setAsideName(const QString& path);
};

} // namespace vesk
