#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace vesk {

// A copy of a chosen file that the program works on instead of the file: its bytes under a name
// made in Data ("<kind>-XXXXXX.mdb"), locked while it lives, removed with its journal, -wal,
// -shm and -logtie files when it goes. Copies a killed program left behind are removed at the
// next start (removeLeftovers).
class WorkingCopy
{
public:
    // Copies the chosen file; a failure leaves nothing in Data, and a disk without room for the
    // copy raises FileWriteError saying how much more it needs. A file this program holds open
    // (its own database) is refused, untouched.
    WorkingCopy(const QString& chosen, const QString& kind);
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    const QString& path() const { return m_path; }

    // Removes the copies of that kind in Data that no running program holds.
    static void removeLeftovers(const QString& kind);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    qint64 m_taken = 0; // of a test's full disk (DiskSpace)
};

} // namespace vesk
