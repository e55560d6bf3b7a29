#pragma once

#include <QString>

namespace vesk {

// The write-ahead log (-wal, -shm) beside a database file, judged from the files' own headers
// before SQLite may read it, since SQLite applies any log it finds: a file that is no database,
// or is cut short where its log cannot complete it, is refused with all three untouched; a log
// that cannot belong to its file is moved aside under a name of its own and kept.
class LogBeside
{
public:
    enum class Verdict {
        NoLog,        // none, or none that SQLite would apply
        Belongs,      // tied by page size, page count and the first page's change counters
        OnlySizeTies, // no first page in it: its page size and page count alone tie it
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
    // foreign log aside and returns what the user is to be told; before a log tied by its size
    // alone is applied, keeps a copy of the file and the log (".before-log", ".before-log-wal").
    static QString prepare(const QString& path);

    // Where a log of the file is set aside: "<file>-wal.not-its-own-<date>-<time>[-n]".
    static QString setAsideName(const QString& path);
};

} // namespace vesk
