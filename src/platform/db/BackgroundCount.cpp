/*
 * Reads one counting statement on its own read-only connection in another thread and leaves the
 * result in a future. The constructor starts the read, take() waits and hands the number over, and
 * the destructor waits when nobody took it. countOn() turns a failed step into no number, so that
 * a caller can tell it from a count of 0.
 */
#include "platform/db/BackgroundCount.h"
#include "platform/core/ThreadPriority.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace vesk {

namespace {

bool bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT has SQLite copy the bytes, which end with this block while the
        // statement is stepped later.
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble()) == SQLITE_OK;
    default:
        return false;
    }
}

} // namespace

BackgroundCount::BackgroundCount(const QString& databasePath, const QString& sql, const QVariantList& params)
{
    if (!QFileInfo(databasePath).isFile())
        return;
    // The interface's own work comes first on a machine of few cores; it waits for the count later.
    m_count = std::async(std::launch::async, [databasePath, sql, params] {
        giveWayToOtherThreads();
        return countOn(databasePath, sql, params);
    });
}

BackgroundCount::~BackgroundCount()
{
    if (m_count.valid())
        m_count.wait();
}

std::optional<qint64> BackgroundCount::take()
{
    // get() empties the future, so a second call gives none without waiting.
    return m_count.valid() ? m_count.get() : std::nullopt;
}

std::optional<qint64> BackgroundCount::countOn(const QString& databasePath, const QString& sql, const QVariantList& params)
{
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(databasePath);
    std::optional<qint64> count;
    if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray text = sql.toUtf8();
        // SQLite reads an unbound parameter as NULL and would still count: two placeholders with
        // one value give none here, not a wrong number.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) == SQLITE_OK
            && sqlite3_bind_parameter_count(statement) == params.size()) {
            bool bound = true;
            for (int i = 0; i < params.size() && bound; ++i)
                bound = bind(statement, i + 1, params.at(i));
            // The type is tested because sqlite3_column_int64 would turn a NULL, such as a SUM
            // over no rows, into 0.
            if (bound && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_INTEGER)
                count = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

} // namespace vesk
