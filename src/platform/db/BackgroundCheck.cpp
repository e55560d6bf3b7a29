/*
 * Runs SQLite's quick check on a worker thread and turns what it finds into the error that refuses
 * the file. The worker writes m_findings, and the owner's thread reads it in result() after
 * waiting, so the list needs no lock. An empty list means a sound file; a failure to open it or to
 * run the check counts as a finding too.
 */
#include "platform/db/BackgroundCheck.h"

#include "platform/core/ErrorNumbers.h"

#include <QFile>
#include <sqlite3.h>

#include <utility>

namespace vesk {

namespace {

constexpr int ShownLines = 5;

} // namespace

BackgroundCheck::BackgroundCheck(const QString& path, Start when) : m_path(path)
{
    m_thread.reset(QThread::create([this] { m_findings = findingsOf(m_path); }));
    connect(m_thread.get(), &QThread::finished, this, &BackgroundCheck::finished, Qt::QueuedConnection);
    if (when == Start::Now)
        start();
}

BackgroundCheck::~BackgroundCheck()
{
    // The worker uses m_path and m_findings, so it has to end before they go. For a thread that
    // was not started the wait returns at once.
    m_thread->wait();
}

void BackgroundCheck::start()
{
    if (!std::exchange(m_started, true))
        m_thread->start(QThread::LowPriority);
}

bool BackgroundCheck::isFinished() const
{
    return m_started && m_thread->isFinished();
}

std::optional<VeskError> BackgroundCheck::result()
{
    // Without this, a check still waiting to be started would end the wait at once with no
    // findings and pass as sound.
    start();
    m_thread->wait();
    if (m_findings.isEmpty())
        return std::nullopt;
    return damaged(m_path, m_findings.join(QStringLiteral("; ")));
}

QStringList BackgroundCheck::findingsOf(const QString& path)
{
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QStringList findings;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1500);
        findings = findingsOn(db);
    } else {
        findings << QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    sqlite3_close(db);
    return findings;
}

QStringList BackgroundCheck::findingsOn(sqlite3* db)
{
    QStringList findings;
    const QByteArray sql = QByteArrayLiteral("PRAGMA quick_check(") + QByteArray::number(ShownLines) + ')';
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            findings << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    if (rc != SQLITE_DONE)
        findings << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    // A sound file answers with the single row "ok", which becomes the empty list that result()
    // tests for.
    if (findings == QStringList{QStringLiteral("ok")})
        return {};
    return findings;
}

VeskError BackgroundCheck::damaged(const QString& path, const QString& findings)
{
    return VeskError(ErrNo::UnrecognizedFormat,
                     QStringLiteral("The database '%1' is damaged and was not opened. SQLite's check found: %2")
                         .arg(path, findings));
}

} // namespace vesk
