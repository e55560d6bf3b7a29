#pragma once

namespace vesk {

// A VFS over SQLite's own that reads and writes a main database file in runs of 124 KiB
// instead of a page at a time: for a connection that reads or writes a whole file in page
// order, as an online backup does. Reads are kept only until the next lock or write-ahead log
// change, so a reader sees what SQLite's own VFS would show it; writes reach the file before
// any read, size, sync, lock change or close of it.
class SequentialVfs
{
public:
    // The VFS's name for sqlite3_open_v2, registered on first use.
    static const char* name();
    // The system error of the last failed write on this thread, 0 if none, and forgets it: a run
    // may reach the file during a later call than the write that made it.
    static int takeWriteError();
};

} // namespace vesk
