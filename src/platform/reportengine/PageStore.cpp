/*
 * Packs finished pages into byte runs and rebuilds them on demand. add writes an object's fields
 * in a fixed order, with indexes into the shared styles, rich documents and pictures, and page
 * reads them back in that same order, so a change to one needs the same change in the other.
 * Page-number marks stay in the stored text and are filled on reading, so the total may be set
 * after the pages are added.
 */
#include "platform/reportengine/PageStore.h"

#include <cstring>

namespace vesk::report {

namespace {

// An object's bytes: its style, these flags, its rectangle, then what the flags say it has.
enum Flag : quint8 {
    HasText = 1,
    WideText = 2, // the text's UTF-16 as it stands; else one byte a character
    Sliced = 4,   // clipTop and fullHeight
    HasRich = 8,
    HasPicture = 16,
};

// Writes seven bits a byte, lowest first, with the high bit set while more follow. The sign goes
// to the lowest bit so that small negative numbers stay short too: -3 becomes 5, one byte, and 300
// becomes 600, the two bytes D8 04.
void putNumber(QByteArray& out, qint64 value)
{
    auto bits = (quint64(value) << 1) ^ quint64(value >> 63);
    while (bits >= 0x80) {
        out.append(char(bits | 0x80));
        bits >>= 7;
    }
    out.append(char(bits));
}

void putText(QByteArray& out, const QString& text, bool wide)
{
    // The size counts UTF-16 units, not bytes; the wide form takes twice as many bytes.
    putNumber(out, text.size());
    const qsizetype at = out.size();
    if (wide) {
        out.resize(at + text.size() * 2);
        std::memcpy(out.data() + at, text.constData(), size_t(text.size()) * 2);
        return;
    }
    out.resize(at + text.size());
    char* to = out.data() + at;
    for (const QChar c : text)
        *to++ = char(c.unicode());
}

// Characters up to 0xff are Latin-1 and fit one byte, which fromLatin1 turns back into the same
// character.
bool needsWide(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xff)
            return true;
    return false;
}

// A cursor over one page's bytes. Nothing marks where a value starts, so each call must match what
// was written at that point.
struct Reader
{
    const char* at;

    qint64 number()
    {
        quint64 bits = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = quint8(*at++);
            bits |= quint64(byte & 0x7f) << shift;
            if (byte < 0x80)
                break;
        }
        // Undoes the sign folding: 5 gives 2 with the low bit set, and so -3.
        return qint64(bits >> 1) ^ -qint64(bits & 1);
    }
    quint8 byte() { return quint8(*at++); }
    QString text(bool wide)
    {
        const auto size = qsizetype(number());
        if (size == 0)
            return QStringLiteral("");
        QString text;
        if (wide) {
            text.resize(size);
            // Copied rather than read in place, since the text may start at an odd address.
            std::memcpy(text.data(), at, size_t(size) * 2);
            at += size * 2;
        } else {
            text = QString::fromLatin1(at, size);
            at += size;
        }
        return text;
    }
};

} // namespace

// Must take in no field that operator== leaves out, or equal styles could hash apart and be stored
// twice.
size_t qHash(const PageStore::Style& s, size_t seed)
{
    return qHashMulti(seed, int(s.kind), s.alignment.toInt(), s.name, s.section, s.font.name, s.font.size, s.font.bold,
                      s.font.italic, s.font.underline, s.lineWidth, int(s.area));
}

// Also drops the page size, margins and page count text, which must be set again.
void PageStore::clear()
{
    *this = PageStore{};
}

// Returns the style's index, adding the style at its first use. Styles are only appended until
// clear, so indexes in pages already stored stay valid.
quint32 PageStore::styleOf(const PlacedObject& o)
{
    Style style{o.kind, o.alignment, o.name, o.section, o.font, o.lineWidth, o.area};
    const auto found = m_styleIndex.constFind(style);
    if (found != m_styleIndex.cend())
        return found.value();
    const auto index = quint32(m_styles.size());
    // The index takes its copy before the style is moved away.
    m_styleIndex.insert(style, index);
    m_styles.push_back(std::move(style));
    return index;
}

void PageStore::add(const RenderedPage& page)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(page.objects.size()) * 24 + 16);
    putNumber(bytes, page.bodyTop);
    putNumber(bytes, page.bodyBottom);
    putNumber(bytes, qint64(page.objects.size()));
    for (const PlacedObject& o : page.objects) {
        putNumber(bytes, styleOf(o));
        const bool wide = needsWide(o.text);
        // A null text sets no flag and is not written, so it stays distinct from an empty one,
        // which is stored with size 0.
        quint8 flags = (o.text.isNull() ? 0 : HasText) | (wide ? WideText : 0)
                       | (o.clipTop != 0 || o.fullHeight != 0 ? Sliced : 0) | (o.rich ? HasRich : 0)
                       | (o.picture ? HasPicture : 0);
        bytes.append(char(flags));
        putNumber(bytes, o.rect.x());
        putNumber(bytes, o.rect.y());
        putNumber(bytes, o.rect.width());
        putNumber(bytes, o.rect.height());
        if (flags & Sliced) {
            putNumber(bytes, o.clipTop);
            putNumber(bytes, o.fullHeight);
        }
        if (flags & HasRich) {
            // The index is written before the push, while the size still equals the new entry's
            // place. The document itself is shared, not copied.
            putNumber(bytes, qint64(m_rich.size()));
            m_rich.push_back(o.rich);
        }
        if (flags & HasPicture) {
            putNumber(bytes, qint64(m_pictures.size()));
            m_pictures.push_back(o.picture);
        }
        if (flags & HasText)
            putText(bytes, o.text, wide);
    }
    // Gives back what the estimate of 24 bytes an object reserved too much.
    bytes.squeeze();
    m_pages.push_back(std::move(bytes));
}

RenderedPage PageStore::page(int index) const
{
    // An index outside the stored pages makes at() throw std::out_of_range.
    Reader in{m_pages.at(size_t(index)).constData()};
    RenderedPage page;
    page.bodyTop = int(in.number());
    page.bodyBottom = int(in.number());
    page.objects.resize(size_t(in.number()));
    for (PlacedObject& o : page.objects) {
        const Style& style = m_styles[size_t(in.number())];
        o.kind = style.kind;
        o.alignment = style.alignment;
        o.name = style.name;
        o.section = style.section;
        o.font = style.font;
        o.lineWidth = style.lineWidth;
        o.area = style.area;
        const quint8 flags = in.byte();
        // Read into variables first, as C++ does not fix the order in which a call's arguments are
        // evaluated; one read inside the call is harmless.
        const int x = int(in.number());
        const int y = int(in.number());
        const int width = int(in.number());
        o.rect = QRect(x, y, width, int(in.number()));
        if (flags & Sliced) {
            o.clipTop = int(in.number());
            o.fullHeight = int(in.number());
        }
        if (flags & HasRich)
            o.rich = m_rich[size_t(in.number())];
        if (flags & HasPicture)
            o.picture = m_pictures[size_t(in.number())];
        if (flags & HasText) {
            o.text = in.text(flags & WideText);
            if (o.text.contains(u'{'))
                fillPageMarks(o.text, index + 1, m_total);
        }
    }
    return page;
}

// Decodes all pages at once, with the page count text as it is now; page(index) needs memory for
// one page only.
RenderedReport PageStore::whole() const
{
    RenderedReport report;
    report.pageSize = m_pageSize;
    report.margins = m_margins;
    report.pages.reserve(m_pages.size());
    for (int i = 0; i < pageCount(); ++i)
        report.pages.push_back(page(i));
    return report;
}

} // namespace vesk::report
