#pragma once

#include <QString>
#include <functional>

namespace vesk {

class Connection;

// Copies the database of an open connection into a file with SQLite's online backup, a run of
// pages at a time, while the connection stays open and in use. The copy is made beside the
// target under a name of its own, made a plain single file (no write-ahead log), opened again
// and checked with SQLite's integrity check, and only then put in the target's place; a failure
// removes the copy and leaves the target as it was. Throws a VeskError on failure: a folder that
// cannot be written to and a full disk are said in words.
class OnlineBackup
{
public:
    enum class Stage { Copying, Checking };
    // Called after every run of pages with the pages copied and the pages in all, then every
    // few tens of milliseconds while the copy is checked on a thread of its own.
    using Progress = std::function<void(Stage stage, int done, int total)>;

    static void run(Connection& source, const QString& target, const Progress& progress = {},
                    int pagesPerStep = 2048);

    // The name the copy has until it is checked.
    static QString partPath(const QString& target) { return target + QStringLiteral(".part"); }
};

} // namespace vesk
