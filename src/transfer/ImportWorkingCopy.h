#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace vesk {

// The import window's copy of a chosen transfer file: its bytes under a name the program makes
// in Data ("Import-XXXXXX.mdb"), locked while it lives, removed with its journal, -wal and -shm
// files when it goes. Copies a killed program left behind are removed at the next start.
class ImportWorkingCopy
{
public:
    // Copies the chosen file; a failure leaves nothing in Data, and a disk without room for the
    // copy raises FileWriteError saying how much more it needs.
    explicit ImportWorkingCopy(const QString& chosen);
    ~ImportWorkingCopy();
    ImportWorkingCopy(const ImportWorkingCopy&) = delete;
    ImportWorkingCopy& operator=(const ImportWorkingCopy&) = delete;

    const QString& path() const { return m_path; }

    // Removes the working copies in Data that no running program holds, and the pictures of
    // imports that never committed (PlacedPictures), by the shared connection's photo rows.
    static void removeLeftovers();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    qint64 m_taken = 0; // of a test's full disk (DiskSpace)
};

} // namespace vesk
