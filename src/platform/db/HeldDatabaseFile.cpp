#include "platform/db/HeldDatabaseFile.h"

#include "platform/core/Log.h"
#include "platform/db/LogTie.h"
#include "platform/db/WalCheckpointer.h"

#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace vesk {

namespace {

constexpr int heldWaitMs = 1500; // as long as the program's own connections wait for a lock

// The first row's columns of a statement, as integers; empty when it fails.
QList<qint64> firstRow(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    QList<qint64> row;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            row << sqlite3_column_int64(st, i);
    sqlite3_finalize(st);
    return row;
}

QString firstText(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    QString text;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return text;
}

// A connection of the holder's own, closed however the holding ends.
struct OwnConnection
{
    sqlite3* db = nullptr;
    explicit OwnConnection(const QByteArray& path)
    {
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_busy_timeout(db, heldWaitMs);
        else {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }
    ~OwnConnection() { sqlite3_close_v2(db); }
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;
    bool exec(const char* sql) const { return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

} // namespace

HeldDatabaseFile::HeldDatabaseFile(const QByteArray& path)
{
    m_held = hold(path);
    if (!m_held && m_reader) {
        sqlite3_close_v2(m_reader);
        m_reader = nullptr;
    }
}

qint64 HeldDatabaseFile::read(char* into, int bytes, qint64 offset) const
{
    sqlite3_file* file = nullptr;
    if (!m_reader || sqlite3_file_control(m_reader, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return -1;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return -1;
    if (offset >= size)
        return 0;
    const int wanted = int(std::min<sqlite3_int64>(bytes, size - offset));
    return file->pMethods->xRead(file, into, wanted, offset) == SQLITE_OK ? wanted : -1;
}

HeldDatabaseFile::~HeldDatabaseFile()
{
    sqlite3_close_v2(m_reader); // ends the read transaction: checkpoints may write the file again
}

bool HeldDatabaseFile::hold(const QByteArray& path)
{
    if (sqlite3_open_v2(path.constData(), &m_reader, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(m_reader, heldWaitMs);
    const bool wal = firstText(m_reader, "PRAGMA journal_mode").compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    // No writer adds to the log while it is written into the file and the read begins, so the
    // read finds the log wholly in the file and reads the file alone. Closing the gate's
    // connection ends its write transaction.
    std::optional<OwnConnection> gate;
    if (wal) {
        gate.emplace(path);
        if (!gate->exec("BEGIN IMMEDIATE"))
            return false;
        const QList<qint64> checkpoint = [&] {
            const auto held = WalCheckpointer::holdCheckpoints();
            const LogTie::Checkpoint tie(sqlite3_db_filename(m_reader, "main"));
            return firstRow(m_reader, "PRAGMA wal_checkpoint(PASSIVE)");
        }();
        if (checkpoint.size() != 3 || checkpoint[0] != 0 || checkpoint[1] != checkpoint[2]) {
            qCInfo(lcDb) << "The write-ahead log could not be written whole into the database file for its backup;"
                            " the backup copies it through SQLite.";
            return false;
        }
    }
    if (sqlite3_exec(m_reader, "BEGIN; SELECT COUNT(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    gate.reset();
    const QList<qint64> size = firstRow(m_reader, "PRAGMA page_size");
    const QList<qint64> count = firstRow(m_reader, "PRAGMA page_count");
    if (size.isEmpty() || count.isEmpty() || size[0] <= 0)
        return false;
    m_pageSize = int(size[0]);
    m_pageCount = count[0];
    return true;
}

} // namespace vesk
