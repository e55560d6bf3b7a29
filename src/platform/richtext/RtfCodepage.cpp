/*
 * Turns runs of 8-bit bytes into Unicode. fromCharset maps a font's charset to a code page, and
 * decode takes that number, using the built-in table for Windows-1252 and symbol fonts and a
 * cached Qt decoder otherwise. A page that cannot be decoded is read as Windows-1252, so bytes
 * always give some text.
 */
#include "platform/richtext/RtfCodepage.h"

namespace vesk {

namespace {

// Windows-1252 where it differs from Latin-1.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decode1252(const QByteArray& bytes, bool symbol)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        // Plain char may be signed, so without the cast bytes from 0x80 up could be negative and
        // miss the range tests.
        const uchar u = uchar(b);
        if (symbol && u == 0xB7)
            out += QChar(0x2022); // the bullet of the Symbol font
        else if (u >= 0x80 && u < 0xA0)
            out += QChar(Cp1252High[u - 0x80]);
        else
            out += QChar(u);
    }
    return out;
}

// Gives the name to ask Qt for, or null for a page not listed. 1252 and Symbol are absent because
// decode handles them before it comes here.
const char* codepageName(int codepage)
{
    switch (codepage) {
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

} // namespace

int RtfCodepage::fromCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 2: return Symbol;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

QString RtfCodepage::decode(int codepage, const QByteArray& bytes)
{
    if (codepage == 1252 || codepage == Symbol)
        return decode1252(bytes, codepage == Symbol);
    auto it = m_decoders.find(codepage);
    if (it == m_decoders.end()) {
        std::shared_ptr<QStringDecoder> decoder;
        if (const char* name = codepageName(codepage)) {
            // Stateless keeps nothing between calls, so the bytes of a multi-byte character must
            // arrive in one call.
            decoder = std::make_shared<QStringDecoder>(name, QStringDecoder::Flag::Stateless);
            if (!decoder->isValid())
                decoder.reset();
        }
        // A null decoder is stored too, so a page Qt does not support is asked for only once.
        it = m_decoders.insert(codepage, decoder);
    }
    if (!it.value())
        return decode1252(bytes, false);
    return it.value()->decode(bytes);
}

} // namespace vesk
