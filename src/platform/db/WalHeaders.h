#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace vesk {

// SQLite's file headers as its file format describes them, read from the files alone: the
// database file's first 100 bytes and the write-ahead log's header and frames.
namespace WalHeaders {

struct DatabaseHeader
{
    bool valid = false;       // the magic text and a page size SQLite allows
    quint32 pageSize = 0;
    quint32 changeCounter = 0;
    quint32 pageCount = 0;    // the in-header size; 0 when the header says it is not to be trusted
    quint32 applicationId = 0;
    quint32 userVersion = 0; // the schema version
};

// What SQLite would apply of a log: its committed frames under the header's salts, each checksum
// sound. Of the database's first page in those frames: their change counters, first to last.
struct LogContents
{
    bool headerValid = false;
    quint32 pageSize = 0;
    QByteArray logId; // the header's checkpoint count and salts
    int committedFrames = 0;
    QList<quint32> commitSizes;     // the database's size in pages after each commit, in order
    QList<quint32> firstPageCounters;
    DatabaseHeader firstPageOfFirst; // the first first-page frame read as a database header
    int commitsBeforeFirstPage = 0;
};

DatabaseHeader readDatabaseHeader(const QByteArray& first100);
DatabaseHeader databaseHeaderOf(const QString& path);
LogContents logContentsOf(const QString& walPath);

} // namespace WalHeaders
} // namespace vesk
