/*
 * Builds an Excel workbook in memory, byte by byte, and saves it for the import tests.
 * workbookStream() turns a BiffSheet into BIFF records; biffWorkbook() pads them to 512-byte
 * sectors and puts a compound file header, an allocation table and a directory in front. The order
 * of the appended parts matters, as record offsets and sector numbers are worked out from it.
 */
#include "BiffFixture.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace vesk::test {

namespace {

void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// The length field has 16 bits and counts the body without these four header bytes. A body must
// fit in one record: nothing here continues it in another.
void record(QByteArray& out, quint16 type, const QByteArray& body)
{
    put16(out, type);
    put16(out, quint16(body.size()));
    out.append(body);
}

// The callers pass 0x0005 for the workbook globals and 0x0010 for a worksheet.
QByteArray bof(quint16 kind)
{
    QByteArray b;
    put16(b, 0x0600);
    put16(b, kind);
    put16(b, 0x0DBB);
    put16(b, 0x07CC);
    put32(b, 0);
    put32(b, 6);
    return b;
}

QByteArray xf()
{
    QByteArray b;
    put16(b, 0); // font
    put16(b, 0); // format: General
    put16(b, 0x0001);
    put16(b, 0x0020);
    b.append(12, '\0');
    return b;
}

// Writes two bytes per QChar with neither a byte order mark nor a closing zero; the directory
// entries add their own zero.
QByteArray utf16(const QString& text)
{
    QByteArray b;
    for (QChar c : text)
        put16(b, c.unicode());
    return b;
}

// The workbook stream: globals (with the shared strings) and one worksheet.
QByteArray workbookStream(const BiffSheet& sheet)
{
    // Each text is kept once, in order of first use. Its index in this list is what the cells
    // store, so the shared string table must be written in the same order.
    QStringList strings;
    for (const auto& row : sheet.rows)
        for (const QVariant& v : row)
            if (v.typeId() == QMetaType::QString && !strings.contains(v.toString()))
                strings << v.toString();

    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    // Only the record marks the workbook as protected; the records after it are still written in
    // plain form.
    if (sheet.passwordProtected) {
        QByteArray pass;
        put16(pass, 0); // XOR obfuscation
        put16(pass, 0x1234);
        put16(pass, 0x5678);
        record(globals, 0x002F, pass);
    }
    QByteArray codepage;
    put16(codepage, 1200);
    record(globals, 0x0042, codepage);
    QByteArray datemode;
    put16(datemode, 0);
    record(globals, 0x0022, datemode);
    // The cells below refer to format 15, so sixteen have to exist.
    for (int i = 0; i < 16; ++i)
        record(globals, 0x00E0, xf());
    // Enough padding for a stream of regular sectors (4,096 bytes and more).
    for (int i = 0; i < 40; ++i)
        record(globals, 0x005C, QByteArray(112, ' '));
    QByteArray sst;
    put32(sst, quint32(strings.size()));
    put32(sst, quint32(strings.size()));
    for (const QString& s : strings) {
        // The length counts characters, not bytes; the flag byte 1 after it says that they are 16
        // bits wide.
        put16(sst, quint16(s.size()));
        sst.append(char(1));
        sst.append(utf16(s));
    }
    record(globals, 0x00FC, sst);
    const QString name = QStringLiteral("Sheet1");
    // Start of the sheet's entry, kept so that its offset field can be filled in once the globals
    // are complete.
    const qsizetype boundAt = globals.size();
    QByteArray bound;
    put32(bound, 0); // the sheet's offset, set below
    put16(bound, 0);
    bound.append(char(name.size()));
    bound.append(char(0));
    bound.append(name.toLatin1());
    record(globals, 0x0085, bound);
    record(globals, 0x000A, {});

    QByteArray ws;
    record(ws, 0x0809, bof(0x0010));
    // Rows may differ in length; the widest one sets the column count.
    int cols = 0;
    for (const auto& row : sheet.rows)
        cols = std::max(cols, int(row.size()));
    QByteArray dim;
    put32(dim, 0);
    put32(dim, sheet.claimedRows ? sheet.claimedRows : quint32(sheet.rows.size()));
    put16(dim, 0);
    put16(dim, sheet.claimedCols ? sheet.claimedCols : quint16(cols));
    put16(dim, 0);
    record(ws, 0x0200, dim);
    for (int r = 0; r < sheet.rows.size(); ++r) {
        for (int c = 0; c < sheet.rows.at(r).size(); ++c) {
            const QVariant& v = sheet.rows.at(r).at(c);
            QByteArray cell;
            put16(cell, quint16(r));
            put16(cell, quint16(c));
            put16(cell, 15);
            // A text cell holds an index into the shared strings, a number its eight bytes. An
            // invalid value writes no record and so leaves a gap.
            if (v.typeId() == QMetaType::QString) {
                put32(cell, quint32(strings.indexOf(v.toString())));
                record(ws, 0x00FD, cell);
            } else if (v.isValid()) {
                const double d = v.toDouble();
                char raw[8];
                std::memcpy(raw, &d, 8);
                cell.append(raw, 8);
                record(ws, 0x0203, cell);
            }
        }
    }
    record(ws, 0x000A, {});

    // The worksheet follows the globals directly, so their size is its offset in the stream. The +
    // 4 skips the record's type and length.
    const quint32 sheetAt = quint32(globals.size());
    qToLittleEndian(sheetAt, globals.data() + boundAt + 4);
    return globals + ws;
}

} // namespace

// The header names a single FAT sector of 128 entries, two of them taken by the FAT and the
// directory. The stream can therefore fill at most 126 sectors, or 64,512 bytes.
QByteArray biffWorkbook(const BiffSheet& sheet)
{
    constexpr quint32 End = 0xFFFFFFFE;
    constexpr quint32 Free = 0xFFFFFFFF;
    constexpr quint32 FatSector = 0xFFFFFFFD;
    QByteArray stream = workbookStream(sheet);
    const quint32 streamSize = quint32(stream.size());
    // A stream of 5,000 bytes gets 120 more; the outer remainder keeps one of 5,120 from getting a
    // whole empty sector. The size was taken before, so the directory gives the unpadded length.
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    const quint32 streamSectors = quint32(stream.size() / 512);

    // Sector 0: the FAT; sector 1: the directory; sectors 2 and on: the workbook.
    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    // Sector sizes are given as powers of two: 9 for 512 bytes, 6 for mini sectors of 64.
    put16(header, 9);
    put16(header, 6);
    header.append(6, '\0');
    put32(header, 0);   // directory sectors (version 3)
    put32(header, 1);   // FAT sectors
    put32(header, 1);   // first directory sector
    put32(header, 0);
    put32(header, 4096); // mini stream cutoff
    put32(header, End);  // no mini FAT
    put32(header, 0);
    put32(header, End);  // no DIFAT sectors
    put32(header, 0);
    put32(header, 0); // DIFAT[0]: the FAT is sector 0
    // The 108 unused entries also fill the header up to its 512 bytes.
    for (int i = 1; i < 109; ++i)
        put32(header, Free);

    QByteArray fat;
    put32(fat, FatSector);
    put32(fat, End);
    // Each entry names the sector that follows: a stream of three sectors, starting at 2, gives 3,
    // 4, End.
    for (quint32 i = 0; i < streamSectors; ++i)
        put32(fat, i + 1 < streamSectors ? 2 + i + 1 : End);
    while (fat.size() < 512)
        put32(fat, Free);

    // Makes one entry of 128 bytes. The name has a field of 64 bytes, and its stored length is in
    // bytes with the closing zero: 18 for "Workbook". A name may thus have at most 31 characters.
    const auto entry = [&](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        QByteArray n = name.isEmpty() ? QByteArray() : utf16(name) + QByteArray(2, '\0');
        e.append(n);
        e.append(64 - n.size(), '\0');
        put16(e, quint16(n.size()));
        e.append(char(type));
        e.append(char(1));
        put32(e, Free);
        put32(e, Free);
        put32(e, child);
        e.append(16, '\0');
        put32(e, 0);
        e.append(16, '\0');
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    QByteArray dir;
    // The root's child is entry 1, the workbook, which starts at sector 2. Two empty entries
    // complete the four that a sector holds.
    dir.append(entry(QStringLiteral("Root Entry"), 5, 1, End, 0));
    dir.append(entry(QStringLiteral("Workbook"), 2, Free, 2, streamSize));
    dir.append(entry({}, 0, Free, Free, 0));
    dir.append(entry({}, 0, Free, Free, 0));
    return header + fat + dir + stream;
}

// A failure ends the whole test program, so callers get no result to check.
void writeBiffWorkbook(const QString& path, const BiffSheet& sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(biffWorkbook(sheet)) < 0)
        qFatal("cannot write the workbook fixture");
}

} // namespace vesk::test
