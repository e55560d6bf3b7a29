#pragma once

#include "platform/core/VeskError.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>

struct sqlite3;

namespace vesk {

// SQLite's quick check of a database file, run on a thread and a read-only connection of
// its own, so that a large file is checked while the program is already starting. It starts
// when made, or, made to start later, when start() or result() is first called.
class BackgroundCheck : public QObject
{
    Q_OBJECT

public:
    enum class Start { Now, Later };
    explicit BackgroundCheck(const QString& path, Start when = Start::Now);
    ~BackgroundCheck() override;

    const QString& path() const { return m_path; }
    void start();
    bool isStarted() const { return m_started; }
    bool isFinished() const;
    // Waits for the check; the error that refuses the file when it found damage.
    std::optional<VeskError> result();

    // The same check, here and now: the first lines of SQLite's findings, or none when the
    // file is sound.
    static QStringList findingsOf(const QString& path);
    // The check on a connection already open.
    static QStringList findingsOn(sqlite3* db);
    // The error that refuses a damaged file.
    static VeskError damaged(const QString& path, const QString& findings);

Q_SIGNALS:
    // In the thread of this object, once the check has ended.
    void finished();

private:
    QString m_path;
    QStringList m_findings;
    std::unique_ptr<QThread> m_thread;
    bool m_started = false;
};

} // namespace vesk
