#pragma once

#include <QString>

namespace vesk {

// The program's log file. Once installed, every message of the vesk.* categories and every Qt
// warning, critical or fatal message is appended to vesk.log in the log's folder as one line:
// time (UTC), level, category and text, flushed at once. When the file passes its size it becomes
// vesk.1.log, the older files move up one number, and the oldest beyond the kept count is removed.
// Each message still goes on to the handler that was installed before (stderr by default).
class LogFile
{
public:
    static constexpr qint64 DefaultMaxBytes = 1024 * 1024;
    static constexpr int DefaultKeptFiles = 5; // vesk.log and vesk.1.log .. vesk.4.log

    // Installs the message handler writing into folder (made when missing); installing again
    // moves the log to the new folder and limits. Answers false when the folder cannot be made:
    // messages then go to the previous handler only.
    static bool install(const QString& folder, qint64 maxBytes = DefaultMaxBytes,
                        int keptFiles = DefaultKeptFiles);
    // Restores the previous handler and closes the file.
    static void uninstall();

    // The log's folder of the running program: its own settings folder.
    static QString defaultFolder();
    // The file being written, empty when none is installed.
    static QString currentPath();
    // The file name of the n-th kept file: 0 is vesk.log, n is vesk.n.log.
    static QString fileName(int n);
};

} // namespace vesk
