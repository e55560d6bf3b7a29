/*
 * Collects which glyphs and characters of one TrueType font a document shows, then turns them into
 * the font's PDF objects. The constructor reads the metrics once, and useGlyphs() and useText()
 * record use while texts are laid out. write() has to come last, because the widths, the subset
 * program and the ToUnicode map are built from what was recorded by then. Glyph ids keep their
 * values throughout, so page streams composed before the subset exists still show the right
 * glyphs.
 */
#include "platform/reportengine/PdfFont.h"

#include "platform/reportengine/PdfFile.h"

#include <QtEndian>
#include <algorithm>
#include <map>

namespace vesk::report {

namespace {

// A read past the end gives 0, so an absent or short table reads as zeros and the parsing below
// can go on without size checks.
quint16 be16(const QByteArray& t, qsizetype at)
{
    return at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}

quint32 be32(const QByteArray& t, qsizetype at)
{
    return at + 4 <= t.size() ? qFromBigEndian<quint32>(t.constData() + at) : 0;
}

// Overwrites in place: the two bytes at `at` must already exist.
void putBe16(QByteArray& t, qsizetype at, quint16 v)
{
    qToBigEndian<quint16>(v, t.data() + at);
}

void putBe32(QByteArray& t, qsizetype at, quint32 v)
{
    qToBigEndian<quint32>(v, t.data() + at);
}

void appendBe16(QByteArray& t, quint16 v)
{
    t.resize(t.size() + 2);
    putBe16(t, t.size() - 2, v);
}

void appendBe32(QByteArray& t, quint32 v)
{
    t.resize(t.size() + 4);
    putBe32(t, t.size() - 4, v);
}

// Sums the table as big-endian 32-bit words, wrapping on overflow, with zeros for bytes the last
// word lacks: 00 00 00 01 80 gives 1 + 0x80000000 = 0x80000001.
quint32 tableChecksum(const QByteArray& table)
{
    quint32 sum = 0;
    const qsizetype words = (table.size() + 3) / 4;
    for (qsizetype i = 0; i < words; ++i) {
        quint32 w = 0;
        for (int b = 0; b < 4; ++b) {
            const qsizetype at = i * 4 + b;
            w = (w << 8) | (at < table.size() ? quint8(table[at]) : 0);
        }
        sum += w;
    }
    return sum;
}

QByteArray hex4(quint32 v)
{
    return QByteArray::number(v, 16).rightJustified(4, '0');
}

// A cmap that maps nothing: the PDF shows glyphs by id, but readers want the table.
QByteArray emptyCmap()
{
    QByteArray t;
    // Version 0 and one subtable, for platform 3, encoding 1. It starts at byte 12, after the
    // 4-byte header and an 8-byte record.
    for (const quint16 v : {0, 1, 3, 1})
        appendBe16(t, v);
    appendBe32(t, 12);
    // A format 4 subtable of 24 bytes, these twelve values, with just the closing segment the
    // format demands: 0xFFFF to 0xFFFF with a delta of 1, which wraps round to glyph 0.
    for (const quint16 v : {4, 24, 0, 2, 2, 0, 0, 0xFFFF, 0, 0xFFFF, 1, 0})
        appendBe16(t, v);
    return t;
}

} // namespace

PdfFont::PdfFont(const QRawFont& font, int objectNumber, int index)
    : m_font(font)
    , m_object(objectNumber)
    , m_resource("F" + QByteArray::number(index))
    , m_seenChars(0x10000, false)
{
    // The index in base 26, lowest digit last: 1 gives AAAAAB, 27 gives AAAABB.
    for (int i = 0, n = index; i < 6; ++i, n /= 26)
        m_tag.prepend(char('A' + n % 26));
    const QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray hmtx = font.fontTable("hmtx");
    // The lower bound keeps the divisions by the em size defined when the field reads as 0.
    m_unitsPerEm = std::max<int>(16, be16(head, 18));
    m_glyphCount = be16(font.fontTable("maxp"), 4);
    const int metrics = std::max<int>(1, be16(hhea, 34));
    m_advances.resize(size_t(m_glyphCount));
    // Glyphs beyond the last full metric share its advance: with 3 metrics and 5 glyphs, glyphs 3
    // and 4 take that of glyph 2.
    quint16 last = 0;
    for (int g = 0; g < m_glyphCount; ++g) {
        if (g < metrics)
            last = be16(hmtx, qsizetype(g) * 4);
        m_advances[size_t(g)] = last;
    }
    // Glyph 0, shown for missing characters, stays in the subset even when no text uses it.
    m_used.assign(size_t(m_glyphCount), false);
    if (m_glyphCount > 0)
        m_used[0] = true;
}

bool PdfFont::embeddable(const QRawFont& font)
{
    return font.isValid() && !font.fontTable("glyf").isEmpty() && !font.fontTable("loca").isEmpty()
           && !font.fontTable("head").isEmpty() && !font.fontTable("hmtx").isEmpty();
}

// Scales design units to thousandths of the em: 1024 of 2048 gives 500. It reads only what the
// constructor set, so page workers can call it while the caller's thread goes on recording glyphs.
double PdfFont::advance(quint32 glyph) const
{
    return glyph < m_advances.size() ? m_advances[glyph] * 1000.0 / m_unitsPerEm : 0;
}

void PdfFont::useGlyphs(const quint32* glyphs, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        if (glyphs[i] < m_used.size())
            m_used[glyphs[i]] = true;
}

// Looks characters up one at a time, so a glyph that joins several of them gets no entry. A text
// whose characters were all seen before returns after the first loop.
void PdfFont::useText(const QString& text)
{
    bool fresh = false;
    for (const QChar c : text)
        if (!m_seenChars[c.unicode()]) {
            fresh = true;
            break;
        }
    if (!fresh)
        return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString ch = text.mid(i, pair ? 2 : 1);
        if (!pair && m_seenChars[text.at(i).unicode()])
            continue;
        // The first half of a surrogate pair is left unmarked, since it does not identify a
        // character by itself; pairs are therefore looked up each time.
        m_seenChars[text.at(i).unicode()] = !pair;
        if (pair)
            ++i;
        const QList<quint32> glyph = m_font.glyphIndexesForString(ch);
        // The first character to reach a glyph keeps it when several share one, and glyph 0 is
        // left out because it stands for no particular character.
        if (glyph.size() == 1 && glyph.front() != 0 && !m_unicode.contains(glyph.front()))
            m_unicode.insert(glyph.front(), ch);
    }
}

// Meaningful only after useText() has had the same text, as that fills the map. An empty list
// gives true.
bool PdfFont::readsBack(const QList<quint32>& glyphs) const
{
    return std::all_of(glyphs.cbegin(), glyphs.cend(), [this](quint32 glyph) { return m_unicode.contains(glyph); });
}

QByteArray PdfFont::postScriptName() const
{
    const QByteArray name = m_font.fontTable("name");
    const int count = be16(name, 2);
    const int strings = be16(name, 4);
    for (int i = 0; i < count; ++i) {
        // Records of 12 bytes follow a 6-byte header: platform at 0, name id at 6 (6 is the
        // PostScript name), length at 8, and at 10 the offset into the string storage.
        const qsizetype r = 6 + qsizetype(i) * 12;
        if (be16(name, r + 6) != 6)
            continue;
        const int platform = be16(name, r);
        const qsizetype at = strings + be16(name, r + 10);
        const int length = be16(name, r + 8);
        QByteArray ps;
        // Platform 1 stores a byte per character; 3 and 0 store two, cut here to 7-bit ASCII.
        // Another platform leaves the name empty and the search goes on.
        if (platform == 1)
            ps = name.mid(at, length);
        else if (platform == 3 || platform == 0)
            for (int k = 0; k + 1 < length; k += 2)
                ps += char(be16(name, at + k) & 0x7f);
        ps.replace(' ', "");
        if (!ps.isEmpty())
            return ps;
    }
    QByteArray fallback = m_font.familyName().toLatin1() + '-' + m_font.styleName().toLatin1();
    fallback.replace(' ', "");
    return fallback;
}

// Rebuilds the font with outlines only for the used glyphs and their parts. The new loca still has
// an entry for each glyph, and one without an outline begins and ends at the same offset.
QByteArray PdfFont::fontProgram() const
{
    const QByteArray head = m_font.fontTable("head");
    const QByteArray loca = m_font.fontTable("loca");
    const QByteArray glyf = m_font.fontTable("glyf");
    const bool longOffsets = be16(head, 50) != 0;
    const auto offsetOf = [&](quint32 g) -> quint32 {
        // Short offsets are stored halved: 150 means byte 300.
        return longOffsets ? be32(loca, qsizetype(g) * 4) : quint32(be16(loca, qsizetype(g) * 2)) * 2;
    };
    // A composite glyph brings its parts.
    std::vector<bool> keep = m_used;
    std::vector<quint32> todo;
    for (quint32 g = 0; g < keep.size(); ++g)
        if (keep[g])
            todo.push_back(g);
    // A glyph is marked before it is pushed, so it enters the list at most once and parts that
    // refer to each other cannot keep the loop going.
    while (!todo.empty()) {
        const quint32 g = todo.back();
        todo.pop_back();
        const quint32 from = offsetOf(g), to = offsetOf(g + 1);
        // The glyph header takes 10 bytes and starts with the contour count; only a negative count
        // marks a composite glyph.
        if (to <= from + 10 || qint16(be16(glyf, from)) >= 0)
            continue;
        qsizetype at = from + 10;
        for (;;) {
            const quint16 flags = be16(glyf, at);
            const quint16 part = be16(glyf, at + 2);
            if (part < keep.size() && !keep[part]) {
                keep[part] = true;
                todo.push_back(part);
            }
            // Flags and part id take 4 bytes, then come two arguments, as words if bit 0 is set,
            // and an optional scale of 2, 4 or 8 bytes. Flags 0x0021 mean word arguments and
            // another part 8 bytes on.
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                at += 2;
            else if (flags & 0x0040)
                at += 4;
            else if (flags & 0x0080)
                at += 8;
            // Bit 5 announces another part; the end of the glyph stops the walk even if the bit is
            // set.
            if (!(flags & 0x0020) || at >= to)
                break;
        }
    }
    QByteArray newGlyf, newLoca;
    for (quint32 g = 0; g < quint32(m_glyphCount); ++g) {
        appendBe32(newLoca, quint32(newGlyf.size()));
        if (!keep[g])
            continue;
        const quint32 from = offsetOf(g), to = offsetOf(g + 1);
        // A range outside the glyf table leaves the glyph empty. Outlines are padded to 4 bytes,
        // so one of 30 bytes puts the next at 32.
        if (to > from && to <= quint32(glyf.size())) {
            newGlyf += glyf.mid(from, to - from);
            while (newGlyf.size() % 4)
                newGlyf += '\0';
        }
    }
    // One offset more than there are glyphs, so that the last one has an end too.
    appendBe32(newLoca, quint32(newGlyf.size()));

    QByteArray newHead = head;
    // The checksum adjustment must be 0 while the sums are taken; the real value goes in at the
    // very end. The field at 50 then declares the long offsets newLoca uses.
    putBe32(newHead, 8, 0);
    putBe16(newHead, 50, 1);
    // Version 3 of the table is the 32-byte header alone, without glyph names.
    QByteArray post = m_font.fontTable("post").left(32);
    if (post.size() == 32)
        putBe32(post, 0, 0x00030000);
    // The map also sorts the tags by byte value, the order the table directory needs: OS/2 comes
    // before cmap.
    std::map<QByteArray, QByteArray> tables{{"head", newHead}, {"loca", newLoca}, {"glyf", newGlyf},
                                            {"cmap", emptyCmap()}};
    // These are copied whole, which works because neither glyph ids nor the glyph count change.
    for (const char* tag : {"hhea", "hmtx", "maxp", "cvt ", "fpgm", "prep", "OS/2", "name"}) {
        const QByteArray t = m_font.fontTable(tag);
        if (!t.isEmpty())
            tables.emplace(QByteArray(tag), t);
    }
    if (!post.isEmpty())
        tables.emplace(QByteArray("post"), post);

    const auto n = quint16(tables.size());
    // The largest power of two not above n, for the directory's search fields: 12 tables give 8
    // and 3, hence 128, 3 and 64.
    quint16 power = 1, log = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    QByteArray file;
    appendBe32(file, 0x00010000);
    for (const quint16 v : {n, quint16(power * 16), log, quint16(n * 16 - power * 16)})
        appendBe16(file, v);
    quint32 offset = 12 + 16 * quint32(n);
    QByteArray body;
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        file += tag;
        appendBe32(file, tableChecksum(data));
        appendBe32(file, offset + quint32(body.size()));
        // The length leaves out the padding added below, while the next offset includes it.
        appendBe32(file, quint32(data.size()));
        if (tag == "head")
            headAt = offset + body.size();
        body += data;
        while (body.size() % 4)
            body += '\0';
    }
    file += body;
    // Has to follow the last append, since it sums the whole file while the field in head is still
    // 0.
    putBe32(file, headAt + 8, 0xB1B0AFBA - tableChecksum(file));
    return file;
}

// Groups neighbouring used glyphs: 0, 3 and 4 give [0 [600 ] 3 [500 250 ] ]. Parts kept only for
// composite glyphs are not listed, as no text shows them by themselves.
QByteArray PdfFont::widths() const
{
    QByteArray w = "[";
    quint32 g = 0;
    const auto count = quint32(m_used.size());
    while (g < count) {
        if (!m_used[g]) {
            ++g;
            continue;
        }
        w += QByteArray::number(g) + " [";
        for (; g < count && m_used[g]; ++g)
            w += QByteArray::number(std::lround(advance(g))) + ' ';
        w += "] ";
    }
    return w + ']';
}

QByteArray PdfFont::toUnicode() const
{
    QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<quint32, QString>> pairs;
    // useText() maps every character of a text, including ones drawn in another font, so glyphs
    // not shown in this one are filtered out here.
    for (auto it = m_unicode.cbegin(); it != m_unicode.cend(); ++it)
        if (it.key() < m_used.size() && m_used[it.key()])
            pairs.emplace_back(it.key(), it.value());
    // The hash has no useful order; sorting lists the glyphs by ascending id.
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A bfchar section may hold at most 100 entries: 250 pairs make sections of 100, 100 and 50.
    for (size_t i = 0; i < pairs.size(); i += 100) {
        const size_t end = std::min(pairs.size(), i + 100);
        map += QByteArray::number(qsizetype(end - i)) + " beginbfchar\n";
        for (size_t k = i; k < end; ++k) {
            map += '<' + hex4(pairs[k].first) + "> <";
            for (const QChar c : pairs[k].second)
                map += hex4(c.unicode());
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

void PdfFont::write(PdfFile& file) const
{
    const QByteArray head = m_font.fontTable("head");
    const QByteArray hhea = m_font.fontTable("hhea");
    const QByteArray post = m_font.fontTable("post");
    // Reads a signed field and scales it to 1000 units per em: -410 of 2048 gives -200.
    const auto units = [&](const QByteArray& table, qsizetype at) {
        return QByteArray::number(std::lround(qint16(be16(table, at)) * 1000.0 / m_unitsPerEm));
    };
    const QByteArray name = '/' + m_tag + '+' + postScriptName();
    // Reserved together up front, because the objects name each other before they are written.
    const int cid = file.reserve(), descriptor = file.reserve(), program = file.reserve(), unicode = file.reserve();
    file.writeObject(m_object, "<< /Type /Font /Subtype /Type0 /BaseFont " + name
                                   + " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cid)
                                   + " 0 R] /ToUnicode " + QByteArray::number(unicode) + " 0 R >>");
    file.writeObject(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name
                              + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                " /FontDescriptor "
                              + QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /DW 0 /W " + widths()
                              + " >>");
    // A signed 16.16 fixed-point number: 0xFFF40000 is -12.0.
    const double italic = qint32(be32(post, 4)) / 65536.0;
    file.writeObject(descriptor, "<< /Type /FontDescriptor /FontName " + name + " /Flags 32 /FontBBox [" + units(head, 36)
                                     + ' ' + units(head, 38) + ' ' + units(head, 40) + ' ' + units(head, 42)
                                     + "] /ItalicAngle " + QByteArray::number(italic, 'f', 1) + " /Ascent "
                                     + units(hhea, 4) + " /Descent " + units(hhea, 6) + " /CapHeight "
                                     + units(hhea, 4) + " /StemV 80 /FontFile2 " + QByteArray::number(program)
                                     + " 0 R >>");
    // Built before its stream is queued, because Length1 needs the size before deflating.
    const QByteArray data = fontProgram();
    file.writeStream(program, " /Length1 " + QByteArray::number(data.size()), data);
    file.writeStream(unicode, QByteArray(), toUnicode());
}

} // namespace vesk::report
