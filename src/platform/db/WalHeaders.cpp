/*
 * Reads SQLite's database header and the committed part of a write-ahead log from the bytes of the
 * files, without a database connection. The log's header is checked first, then its frames are
 * walked in order under one running checksum until one does not belong. What the frames tell
 * reaches the result only when a commit frame closes it. The same header reader serves the
 * database file and the first copy of page 1 in the log. A file that cannot be opened or a header
 * that fails a check ends the reading early, before the result is marked valid.
 */
#include "platform/db/WalHeaders.h"

#include <QFile>

namespace vesk::WalHeaders {

namespace {

constexpr int WalHeaderSize = 32;
constexpr int FrameHeaderSize = 24;

quint32 bigEndian32(const char* p)
{
    // Read as unsigned, since a byte from 0x80 up would otherwise widen to a negative number and
    // spoil the higher bits.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

quint32 littleEndian32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[3]) << 24) | (quint32(u[2]) << 16) | (quint32(u[1]) << 8) | quint32(u[0]);
}

bool allowedPageSize(quint32 size)
{
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 1000 & 999 is
    // 992.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// The log's running checksum over a run of 8-byte pairs, in the byte order its magic names.
struct Checksum
{
    bool bigEndianWords = true;
    quint32 s0 = 0;
    quint32 s1 = 0;

    // Sums wrap at 32 bits and carry over from call to call, so the order of the data counts. From
    // zero, the pair (1, 2) gives s0 = 1 and s1 = 3; the same pair again gives 5 and 10.
    void add(const char* data, qsizetype size)
    {
        for (qsizetype i = 0; i + 8 <= size; i += 8) {
            const quint32 a = bigEndianWords ? bigEndian32(data + i) : littleEndian32(data + i);
            const quint32 b = bigEndianWords ? bigEndian32(data + i + 4) : littleEndian32(data + i + 4);
            s0 += a + s1;
            s1 += b + s0;
        }
    }
    // The stored sums are big-endian whichever byte order the summed words have.
    bool matches(const char* stored) const { return bigEndian32(stored) == s0 && bigEndian32(stored + 4) == s1; }
};

} // namespace

DatabaseHeader readDatabaseHeader(const QByteArray& first100)
{
    DatabaseHeader h;
    // The length of 16 takes in the zero byte that ends the text, which is part of the file's
    // signature.
    if (first100.size() < 100 || !first100.startsWith(QByteArray("SQLite format 3", 16)))
        return h;
    const auto* u = reinterpret_cast<const unsigned char*>(first100.constData());
    const quint32 raw = (quint32(u[16]) << 8) | u[17];
    // 65536 does not fit the field's two bytes, so the format writes it as 1.
    h.pageSize = raw == 1 ? 65536 : raw;
    if (!allowedPageSize(h.pageSize))
        return h;
    const char* p = first100.constData();
    h.changeCounter = bigEndian32(p + 24);
    // The in-header size holds only when the version-valid-for number matches the counter.
    h.pageCount = bigEndian32(p + 92) == h.changeCounter ? bigEndian32(p + 28) : 0;
    h.applicationId = bigEndian32(p + 68);
    h.userVersion = bigEndian32(p + 60);
    h.valid = true;
    return h;
}

DatabaseHeader databaseHeaderOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readDatabaseHeader(file.read(100));
}

LogContents logContentsOf(const QString& walPath)
{
    LogContents log;
    QFile file(walPath);
    if (!file.open(QIODevice::ReadOnly))
        return log;
    const QByteArray header = file.read(WalHeaderSize);
    if (header.size() != WalHeaderSize)
        return log;
    const quint32 magic = bigEndian32(header.constData());
    // The mask leaves out the last bit, which may be either: it names the byte order of the
    // checksummed words.
    if ((magic & 0xFFFFFFFE) != 0x377F0682 || bigEndian32(header.constData() + 4) != 3007000)
        return log;
    Checksum sum;
    sum.bigEndianWords = (magic & 1) != 0;
    // The sum covers the header's first 24 bytes, and the 8 after them hold the result. The frames
    // go on from this sum, so it is not reset.
    sum.add(header.constData(), 24);
    log.pageSize = bigEndian32(header.constData() + 8);
    if (!sum.matches(header.constData() + 24) || !allowedPageSize(log.pageSize))
        return log;
    log.headerValid = true;
    log.logId = header.mid(12, 12);
    const QByteArray salts = header.mid(16, 8);
    QList<quint32> counters;
    DatabaseHeader firstOfFirst;
    int commits = 0;
    // -1 until a frame holds page 1.
    int commitsBeforeFirst = -1;
    for (int frame = 1;; ++frame) {
        const QByteArray head = file.read(FrameHeaderSize);
        const QByteArray page = file.read(log.pageSize);
        // A log started over keeps old frames behind the new ones; their salts differ from the
        // header's, which ends the walk, as does a frame cut short.
        if (head.size() != FrameHeaderSize || page.size() != qsizetype(log.pageSize) || head.mid(8, 8) != salts)
            break;
        const quint32 pageNumber = bigEndian32(head.constData());
        if (pageNumber == 0)
            break;
        // Of the frame's header only the page number and the size after commit are summed, then
        // the whole page.
        sum.add(head.constData(), 8);
        sum.add(page.constData(), page.size());
        if (!sum.matches(head.constData() + 16))
            break;
        // If the frames hold page 3 (a commit), page 1, then page 5 (a commit), one commit comes
        // before the first page 1. The counters gathered here wait in local variables until a
        // commit frame copies them out.
        if (pageNumber == 1) {
            if (counters.isEmpty()) {
                firstOfFirst = readDatabaseHeader(page.left(100));
                commitsBeforeFirst = commits;
            }
            counters << bigEndian32(page.constData() + 24);
        }
        // Not 0 only in the frame that ends a commit, where it gives the database's size in pages.
        const quint32 sizeAfter = bigEndian32(head.constData() + 4);
        if (sizeAfter != 0) {
            // Only what a commit closes counts; the frames after the last one are never read.
            ++commits;
            log.committedFrames = frame;
            log.commitSizes << sizeAfter;
            log.firstPageCounters = counters;
            if (commitsBeforeFirst >= 0) {
                log.firstPageOfFirst = firstOfFirst;
                log.commitsBeforeFirstPage = commitsBeforeFirst;
            }
        }
    }
    return log;
}

} // namespace vesk::WalHeaders
