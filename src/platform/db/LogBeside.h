#pragma once

#include <QString>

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
        Foreign,
        CutShort,
        NotADatabase,
    };
    struct Finding
    {
        Verdict verdict = Verdict::NoLog;
        QString why; // for Foreign and CutShort
    };

    static Finding judge(const QString& path);

    // Acts on the judgement before the file is opened. Throws (3343) for a file refused; sets a
    // foreign log aside and returns what the user is to be told; before a log it cannot tell from
    // the file's own is applied, keeps a copy of the file and the log (".before-log",
    // ".before-log-wal") and returns what the user is to be told.
    static QString prepare(const QString& path);

    // Where a log of the file is set aside: "<file>-wal.not-its-own-<date>-<time>[-n]".
    static QString setAsideName(const QString& path);
};

} // namespace vesk
