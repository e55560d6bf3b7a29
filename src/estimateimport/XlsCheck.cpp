#include "estimateimport/XlsCheck.h"

#include "estimateimport/ImportErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <algorithm>

namespace vesk {

namespace {

constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 UnusedSector = 0xFFFFFFFF;
// The largest record freexl holds, as BIFF8 allows.
constexpr qsizetype LongestRecord = 8224;
constexpr qsizetype DirectoryEntry = 128;
constexpr int LongestEntryName = 64;

namespace Biff {
constexpr quint16 Bof = 0x0809;
constexpr quint16 Eof = 0x000A;
constexpr quint16 Continue = 0x003C;
constexpr quint16 FilePass = 0x002F;
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 Dimensions = 0x0200;
constexpr quint16 Dimensions2 = 0x0000;
constexpr quint16 Bof2 = 0x0009;
constexpr quint16 Bof3 = 0x0209;
constexpr quint16 Bof4 = 0x0409;
constexpr quint16 MulRk = 0x00BD;
} // namespace Biff

[[noreturn]] void refuseDamaged(const QString& path)
{
    throw XlsCheck::damaged(path);
}

[[noreturn]] void refuseProtected(const QString& path)
{
    throw XlsCheck::passwordProtected(path);
}

// Little-endian reads that refuse a place outside the bytes.
class LeBytes
{
public:
    LeBytes(const QByteArray& bytes, const QString& path)
        : m_bytes(bytes), m_data(reinterpret_cast<const uchar*>(bytes.constData())), m_size(bytes.size()), m_path(path)
    {
    }

    bool holds(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at <= m_size - count; }
    quint16 u16(qsizetype at) const
    {
        if (!holds(at, 2))
            refuseDamaged(m_path);
        return quint16(m_data[at] | m_data[at + 1] << 8);
    }
    quint32 u32(qsizetype at) const { return u16(at) | quint32(u16(at + 2)) << 16; }
    const QByteArray& bytes() const { return m_bytes; }
    const QString& path() const { return m_path; }

private:
    const QByteArray& m_bytes;
    const uchar* m_data;
    qsizetype m_size;
    const QString& m_path;
};

// The workbook's bytes and where each of them lies in the file.
struct WorkbookStream
{
    QByteArray bytes;
    qsizetype sectorSize = 0; // 0: the file itself is the stream
    QList<qsizetype> sectorsAt;

    qsizetype fileAt(qsizetype offset) const
    {
        return sectorSize ? sectorsAt.at(offset / sectorSize) + offset % sectorSize : offset;
    }
};

// The compound file of a BIFF5/BIFF8 workbook, as freexl reads it: the FAT from the header's
// and the DIFAT's sector lists, the entries of the first directory sector, and the workbook
// stream through its chain, or (at most the mini-stream cut-off long) from the start of the
// mini stream.
class CompoundFile
{
public:
    explicit CompoundFile(const LeBytes& file) : m_file(file)
    {
        const quint16 shift = m_file.u16(30);
        if (shift != 9 && shift != 12)
            refuseDamaged(m_file.path());
        m_sectorSize = qsizetype(1) << shift;
        readFat();
    }

    WorkbookStream workbook() const
    {
        const qsizetype directory = sectorAt(m_file.u32(48));
        qsizetype rootAt = -1;
        qsizetype workbookAt = -1;
        for (qsizetype at = directory; at < directory + m_sectorSize && workbookAt < 0; at += DirectoryEntry) {
            // A longer name would have freexl read past the directory sector.
            const quint16 nameBytes = m_file.u16(at + 64);
            if (nameBytes > LongestEntryName)
                refuseDamaged(m_file.path());
            QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(m_file.bytes().constData() + at),
                                              nameBytes / 2);
            while (name.endsWith(QChar(0)))
                name.chop(1);
            if (name == QLatin1String("Root Entry"))
                rootAt = at;
            else if (name == QLatin1String("Workbook") || name == QLatin1String("Book"))
                workbookAt = at;
        }
        if (workbookAt < 0)
            refuseDamaged(m_file.path());
        const quint32 size = m_file.u32(workbookAt + 120);
        const bool inMiniStream = m_file.u32(64) > 0 && size <= m_file.u32(56);
        if (inMiniStream && rootAt < 0)
            refuseDamaged(m_file.path());
        const qsizetype chainAt = inMiniStream ? rootAt : workbookAt;
        const quint32 chainBytes = m_file.u32(chainAt + 120);
        if (chainBytes < size)
            refuseDamaged(m_file.path());

        WorkbookStream stream;
        stream.sectorSize = m_sectorSize;
        for (quint32 sector : chain(m_file.u32(chainAt + 116), chainBytes))
            stream.sectorsAt.append(sectorAt(sector));
        stream.bytes.reserve(size);
        for (qsizetype at : stream.sectorsAt) {
            const qsizetype take = std::min<qsizetype>(m_sectorSize, size - stream.bytes.size());
            if (take <= 0)
                break;
            stream.bytes.append(m_file.bytes().constData() + at, take);
        }
        return stream;
    }

private:
    // The file position of a whole sector in the file.
    qsizetype sectorAt(quint32 sector) const
    {
        const qsizetype at = (qsizetype(sector) + 1) * m_sectorSize;
        if (!m_file.holds(at, m_sectorSize))
            refuseDamaged(m_file.path());
        return at;
    }

    void readFatSector(quint32 sector)
    {
        const qsizetype at = sectorAt(sector);
        for (qsizetype i = 0; i < m_sectorSize; i += 4)
            m_fat.append(m_file.u32(at + i));
    }

    void readFat()
    {
        for (qsizetype at = 76; at < 512; at += 4)
            if (const quint32 sector = m_file.u32(at); sector != UnusedSector)
                readFatSector(sector);
        const quint32 difatSectors = m_file.u32(72);
        if (difatSectors == 0)
            return;
        if (difatSectors > m_file.bytes().size() / m_sectorSize)
            refuseDamaged(m_file.path());
        // Each DIFAT sector lists FAT sectors; its last entry is the next DIFAT sector.
        quint32 next = m_file.u32(68);
        quint32 blocks = 0;
        bool ended = false;
        while (!ended && blocks < difatSectors) {
            const qsizetype at = sectorAt(next);
            ++blocks;
            for (qsizetype i = 0; i < m_sectorSize; i += 4) {
                const quint32 entry = m_file.u32(at + i);
                if (entry == EndOfChain) {
                    ended = true;
                    break;
                }
                if (i == m_sectorSize - 4)
                    next = entry;
                else if (entry != UnusedSector)
                    readFatSector(entry);
            }
        }
        if (blocks != difatSectors)
            refuseDamaged(m_file.path());
    }

    // The sectors of a stream of the given length, in order; a chain that leaves the FAT,
    // comes back on itself or ends short is damage.
    QList<quint32> chain(quint32 start, quint32 bytes) const
    {
        QList<quint32> sectors;
        for (quint32 sector = start; sector != EndOfChain; sector = m_fat.at(sector)) {
            if (sector >= quint32(m_fat.size()) || sectors.size() >= m_fat.size())
                refuseDamaged(m_file.path());
            sectors.append(sector);
        }
        if (qsizetype(sectors.size()) * m_sectorSize < qsizetype(bytes))
            refuseDamaged(m_file.path());
        return sectors;
    }

    const LeBytes& m_file;
    qsizetype m_sectorSize = 0;
    QList<quint32> m_fat;
};

// A sheet's records: its DIMENSIONS records and the last row and column of a value.
struct SheetRecords
{
    QList<qsizetype> dimensionsAt; // their bodies, in the stream
    int lastRow = -1;
    int lastCol = -1;

    void holdsValue(int row, int lastColumn)
    {
        lastRow = std::max(lastRow, row);
        lastCol = std::max(lastCol, lastColumn);
    }
};

// The cell records freexl takes a value from, per BIFF version.
bool isValueRecord(quint16 type, int version)
{
    switch (version) {
    case 2:
        return type >= 0x0002 && type <= 0x0005; // INTEGER, NUMBER, LABEL, BOOLERR
    case 3:
    case 4:
        return type == 0x0203 || type == 0x0204 || type == 0x0205 || type == 0x027E; // NUMBER, LABEL, BOOLERR, RK
    default: // the same and MULRK, and LABELSST in BIFF8
        return type == 0x0203 || type == 0x0204 || type == 0x0205 || type == 0x027E || type == Biff::MulRk ||
               (version == 8 && type == 0x00FD);
    }
}

// The workbook's records as freexl walks them: the globals' sheet list, then each sheet's
// records from its BOF to its EOF.
class RecordWalk
{
public:
    RecordWalk(const QByteArray& stream, const QString& path) : m_stream(stream, path) {}

    // BIFF5 and BIFF8: a globals substream, then the sheets at the offsets it lists.
    void walkWorkbook()
    {
        if (m_stream.u16(0) != Biff::Bof)
            refuseDamaged(m_stream.path());
        const quint16 version = m_stream.u16(4);
        if (version != 0x0500 && version != 0x0600)
            refuseDamaged(m_stream.path());
        m_version = version == 0x0600 ? 8 : 5;
        bool inGlobals = true;
        bool expectBof = false;
        SheetRecords* sheet = nullptr;
        walk(0, [&](qsizetype at, quint16 type, qsizetype body, qsizetype length) {
            if (at == 0 || type == Biff::Continue)
                return true;
            if (expectBof) {
                expectBof = false;
                sheet = type == Biff::Bof ? &m_sheets[at] : nullptr;
                return true;
            }
            if (type == Biff::Eof) {
                inGlobals = false;
                expectBof = true;
                sheet = nullptr;
            } else if (inGlobals) {
                if (type == Biff::FilePass)
                    refuseProtected(m_stream.path());
                if (type == Biff::BoundSheet)
                    m_sheetOffsets.append(m_stream.u32(body));
            } else if (sheet) {
                takeSheetRecord(*sheet, type, body, length);
            }
            return true;
        });
        if (m_sheetOffsets.isEmpty())
            refuseDamaged(m_stream.path());
    }

    // BIFF2 to BIFF4: the file is one sheet's records, up to its EOF.
    void walkLegacySheet()
    {
        switch (m_stream.u16(0)) {
        case Biff::Bof2:
            m_version = 2;
            break;
        case Biff::Bof3:
            m_version = 3;
            break;
        case Biff::Bof4:
            m_version = 4;
            break;
        default:
            refuseDamaged(m_stream.path());
        }
        SheetRecords& sheet = m_sheets[0];
        m_sheetOffsets.append(0);
        walk(0, [&](qsizetype at, quint16 type, qsizetype body, qsizetype length) {
            if (at == 0)
                return true;
            if (type == Biff::Eof)
                return false;
            if (type == Biff::FilePass)
                refuseProtected(m_stream.path());
            takeSheetRecord(sheet, type, body, length);
            return true;
        });
    }

    const SheetRecords* firstSheet() const
    {
        const auto it = m_sheets.constFind(qsizetype(m_sheetOffsets.first()));
        return it == m_sheets.cend() ? nullptr : &it.value();
    }
    const QHash<qsizetype, SheetRecords>& sheets() const { return m_sheets; }
    // Where the rows and the columns of a DIMENSIONS body are, and whether the rows are 32-bit.
    bool wideRows() const { return m_version == 8; }
    qsizetype rowsAt() const { return wideRows() ? 4 : 2; }
    qsizetype colsAt() const { return wideRows() ? 10 : 6; }
    const LeBytes& stream() const { return m_stream; }

private:
    // Every record from `from` on: a record longer than freexl holds or than the stream is damage.
    template <class F> void walk(qsizetype from, F&& take)
    {
        const qsizetype size = m_stream.bytes().size();
        for (qsizetype at = from; at + 4 <= size;) {
            const quint16 type = m_stream.u16(at);
            const qsizetype length = m_stream.u16(at + 2);
            if (length > LongestRecord || !m_stream.holds(at + 4, length))
                refuseDamaged(m_stream.path());
            if (!take(at, type, at + 4, length))
                return;
            at += 4 + length;
        }
    }

    void takeSheetRecord(SheetRecords& sheet, quint16 type, qsizetype body, qsizetype length)
    {
        const quint16 dimensions = m_version == 2 ? Biff::Dimensions2 : Biff::Dimensions;
        if (type == dimensions) {
            if (length < colsAt() + 2)
                refuseDamaged(m_stream.path());
            sheet.dimensionsAt.append(body);
        } else if (isValueRecord(type, m_version)) {
            if (length < 4)
                refuseDamaged(m_stream.path());
            const int row = m_stream.u16(body);
            const int col = m_stream.u16(body + 2);
            // A MULRK's values, six bytes each from its fifth byte on, as freexl counts them.
            const int values = type != Biff::MulRk ? 1 : length > 10 ? int((length - 5) / 6) : 0;
            if (values > 0)
                sheet.holdsValue(row, col + values - 1);
        }
    }

    LeBytes m_stream;
    int m_version = 0;
    QList<quint32> m_sheetOffsets;
    QHash<qsizetype, SheetRecords> m_sheets; // by the stream offset of their BOF
};

bool isCompoundFile(const QByteArray& file)
{
    return file.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
}

} // namespace

VeskError XlsCheck::damaged(const QString& path)
{
    return VeskError(ImportErrNo::BadFileFormat,
                     QStringLiteral("The file %1 is not an Excel sheet, or it is damaged.").arg(QFileInfo(path).fileName()));
}

VeskError XlsCheck::passwordProtected(const QString& path)
{
    return VeskError(ImportErrNo::PermissionDenied,
                     QStringLiteral("The Excel file %1 is protected by a password and cannot be read.")
                         .arg(QFileInfo(path).fileName()));
}

XlsCheck XlsCheck::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuseDamaged(path);
    XlsCheck check;
    check.m_file = file.readAll();
    const LeBytes bytes(check.m_file, path);

    WorkbookStream stream;
    if (isCompoundFile(check.m_file)) {
        stream = CompoundFile(bytes).workbook();
    } else {
        stream.bytes = check.m_file;
    }
    RecordWalk records(stream.bytes, path);
    if (stream.sectorSize)
        records.walkWorkbook();
    else
        records.walkLegacySheet();

    if (const SheetRecords* first = records.firstSheet()) {
        check.m_rows = first->lastRow + 1;
        check.m_cols = first->lastCol + 1;
    }
    // A claim beyond the sheet's values is lowered to them (to one cell for a sheet of none).
    const auto bound = [&](qsizetype at, quint32 claimed, quint32 held, int width) {
        if (claimed <= held)
            return;
        char value[4];
        qToLittleEndian<quint32>(held, value);
        for (int i = 0; i < width; ++i)
            check.m_bounds.append({stream.fileAt(at + i), value[i]});
    };
    const LeBytes& walked = records.stream();
    for (const SheetRecords& sheet : records.sheets()) {
        const quint32 rows = quint32(std::max(sheet.lastRow + 1, 1));
        const quint32 cols = quint32(std::max(sheet.lastCol + 1, 1));
        for (qsizetype body : sheet.dimensionsAt) {
            const qsizetype rowsAt = body + records.rowsAt();
            const qsizetype colsAt = body + records.colsAt();
            bound(rowsAt, records.wideRows() ? walked.u32(rowsAt) : walked.u16(rowsAt), rows,
                  records.wideRows() ? 4 : 2);
            bound(colsAt, walked.u16(colsAt), cols, 2);
        }
    }
    return check;
}

QByteArray XlsCheck::boundedCopy() const
{
    QByteArray copy = m_file;
    for (const Byte& byte : m_bounds)
        copy[byte.at] = byte.value;
    return copy;
}

} // namespace vesk
