#pragma once

#include <QString>

namespace vesk {

// What a database file looked like when this program last closed it cleanly after a sound
// check, kept in a small file of its own in the settings folder (DatabaseStamps), named by a
// hash of the file's canonical path. A start that finds the file still so may leave the quick
// check out. A stamp is used up when it is taken, so a session that does not end with a clean
// close leaves none behind.
class CleanCloseStamp
{
public:
    // Whether the file is exactly as it was stamped (size, modification time to the nanosecond,
    // SQLite's 100-byte header) with no journal or WAL beside it. The stamp is gone afterwards;
    // when its removal cannot be written, the file counts as changed.
    static bool take(const QString& path);
    // Stamps the file as it is now; nothing when a journal or WAL is still beside it. The stamps
    // of files that no longer exist are dropped.
    static void keep(const QString& path);

private:
    // The file's size, modification time and header as text; empty when it cannot be read or
    // a journal or WAL is beside it.
    static QString stateOf(const QString& canonicalPath);
    static QString fileOf(const QString& canonicalPath);
};

} // namespace vesk
