#pragma once

#include <QString>
#include <functional>

namespace vesk {

class Connection;

// Copies the database of an open connection into a file while the connection stays open and in
// use. The backup runs on a thread and connections of its own: the copy is the database as
// committed when it starts, copied as the file's bytes while the file is held unchanged
// (HeldDatabaseFile), else with SQLite's online backup a run of pages at a time; it is made
// beside the target under a name of its own, made a plain single file (no write-ahead log),
// opened again and checked with SQLite's integrity check while it is flushed to its disk, and
// only then put in the target's place; a failure removes the copy and leaves the target as it
// was. Throws a VeskError on failure: a folder that cannot be written to and a full disk are
// said in words.
class OnlineBackup
{
public:
    enum class Stage { Copying, Checking };
    // Called on the caller's thread every few tens of milliseconds while the backup runs, and
    // once at its end: while copying with the pages copied and the pages in all (0 in all until
    // the first run), then while checking with the pages in all twice.
    using Progress = std::function<void(Stage stage, int done, int total)>;

    static void run(Connection& source, const QString& target, const Progress& progress = {},
                    int pagesPerStep = 2048);

    // The name the copy has until it is checked.
    static QString partPath(const QString& target) { return target + QStringLiteral(".part"); }
};

} // namespace vesk
