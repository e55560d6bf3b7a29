#pragma once

#include <QString>
#include <QVariantList>

#include <future>
#include <optional>

namespace vesk {

// The number one counting statement gives, read ahead on a read-only connection of its own
// on another thread, so that the thread that wants it goes on meanwhile. Whatever keeps the
// read from giving a number (a database in memory, a file that does not open, a statement or
// a bound value SQLite refuses) gives none: the caller counts on its own connection then, with
// that connection's errors.
class BackgroundCount
{
public:
    BackgroundCount(const QString& databasePath, const QString& sql, const QVariantList& params);
    BackgroundCount(const BackgroundCount&) = delete;
    BackgroundCount& operator=(const BackgroundCount&) = delete;
    ~BackgroundCount();

    // Waits for the read; the number, or none when the read gave none. Taken once.
    std::optional<qint64> take();

    // The same read, here and now.
    static std::optional<qint64> countOn(const QString& databasePath, const QString& sql, const QVariantList& params);

private:
    std::future<std::optional<qint64>> m_count;
};

} // namespace vesk
