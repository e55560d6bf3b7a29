#pragma once

#include <QIODevice>
#include <QString>

namespace vesk {

// A file the program writes for the user, written beside its place (a work file in the same
// folder) and put in its place only when whole: a failed or abandoned write leaves no file of
// that name and an earlier file of that name byte for byte as it was. Every failure is a
// FileWriteError that says why (the disk is full, the folder cannot be written to). A WholeFile
// never committed is a scratch file beside the target, gone with it.
class WholeFile : public QIODevice
{
public:
    // Opens a work file beside `path` for reading and writing; raises when none can be made.
    // `expected`, the file's size where known, lets a full disk say how much more it needs.
    explicit WholeFile(const QString& path, qint64 expected = 0);
    ~WholeFile() override;
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    const QString& path() const { return m_path; }

    // Whether a write has failed, and that failure raised (nothing when none failed).
    bool failed() const { return m_error != 0; }
    void raiseFailure() const;

    // The work file synced to the disk and renamed over `path`; raises with `path` as it was.
    void commit();

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    [[noreturn]] void raise(int error) const;
    void removeWork();

    QString m_path;   // where the file goes
    QString m_target; // the file a link of that name points to, else m_path
    QString m_work;
    QString m_kept;   // what a failure leaves as it was
    qint64 m_expected = 0;
    int m_fd = -1;
    int m_error = 0;  // errno of the first failed write
    qint64 m_written = 0;
};

} // namespace vesk
