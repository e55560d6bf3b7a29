/*
 * Turns the RTF token stream into calls on an RtfSink: text with its character properties,
 * paragraph formats and paragraph starts. read() hands each token to a handler, which acts by the
 * destination in m_state, so the same token can be body text, part of a font name, a colour or
 * nothing. Opening a group saves a copy of m_state and closing it restores that copy, so
 * formatting and destinations end with their group. Font and colour numbers are looked up when the
 * words that use them are read, so the tables must come before the body.
 */
#include "platform/richtext/RtfReader.h"

#include <algorithm>
#include <array>

namespace vesk {

namespace {

constexpr int MaxDepth = 256;
constexpr int MaxTwips = 31680; // 22 inches
constexpr int MaxFallback = 8;

int clampTwips(int value)
{
    return std::clamp(value, -MaxTwips, MaxTwips);
}

// Groups whose content is no text of the document.
bool isSkippedDestination(QStringView word)
{
    // The length must match the list: one name more does not compile, one fewer leaves an empty
    // entry. fldinst is listed but fldrslt is not, so a field loses its instruction and keeps its
    // visible result.
    static const std::array<QStringView, 38> names = {
        u"stylesheet", u"info", u"pict", u"object", u"header", u"headerl", u"headerr",
        u"headerf", u"footer", u"footerl", u"footerr", u"footerf", u"footnote",
        u"listtable", u"listoverridetable", u"revtbl", u"rsidtbl", u"filetbl", u"xmlnstbl",
        u"fldinst", u"datafield", u"themedata", u"colorschememapping", u"latentstyles",
        u"nonshppict", u"shppict", u"pn", u"generator", u"pgdsctbl", u"mmathPr",
        u"annotation", u"atnid", u"atnauthor", u"template", u"docvar", u"bkmkstart",
        u"bkmkend", u"private"};
    return std::find(names.begin(), names.end(), word) != names.end();
}

// Characters that would change the structure of a QTextDocument if inserted as text.
bool isStructural(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC || u == 0 || u == u'\n'
           || u == u'\r';
}

// Text without structural characters is copied whole. U+2028 passes, because it breaks a line
// inside a paragraph and does not start a new block.
QString cleanText(QStringView text)
{
    if (std::none_of(text.begin(), text.end(), isStructural))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!isStructural(c))
            out += c;
    }
    return out;
}

} // namespace

bool RtfReader::looksLikeRtf(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i).startsWith(u"{\\rtf");
}

RtfReader::RtfReader(QStringView rtf, RtfSink& sink) : m_tokens(rtf), m_sink(sink) {}

void RtfReader::read()
{
    while (!m_done) {
        const RtfToken token = m_tokens.next();
        // One character of a multi-byte code page can span several \'hh, so bytes gather until
        // another kind of token arrives. They must be decoded before that token acts, since it may
        // change the font, group or destination that the decoding depends on.
        if (token.kind != RtfToken::HexByte)
            flushBytes();
        switch (token.kind) {
        case RtfToken::End:
            m_done = true;
            break;
        case RtfToken::GroupOpen:
            openGroup();
            break;
        case RtfToken::GroupClose:
            closeGroup();
            break;
        case RtfToken::ControlWord:
            controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            controlSymbol(token.symbol);
            break;
        case RtfToken::Text:
            textRun(token.text);
            break;
        case RtfToken::HexByte:
            hexByte(token.byte);
            break;
        }
    }
    flushBytes();
    if (!m_pendingParagraph)
        m_sink.paragraphFormat(m_state.para);
    // A last \par closes the last paragraph; it does not open an empty one.
}

void RtfReader::openGroup()
{
    m_skipChars = 0;
    // Past the bound only a counter rises. closeGroup() takes it down before touching the stack,
    // so the remaining braces still pair with the right entries.
    if (m_stack.size() >= MaxDepth) {
        ++m_overflow;
        return;
    }
    m_stack.push_back(m_state);
}

void RtfReader::closeGroup()
{
    m_skipChars = 0;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    // The last font entry may lack its ';'. This test needs the destination of the closing group,
    // so it must come before m_state is restored.
    if (m_state.dest == Dest::FontTable)
        commitFont();
    if (m_stack.empty())
        return; // a stray closing brace
    m_state = m_stack.back();
    m_stack.pop_back();
    if (m_stack.empty())
        m_done = true; // the document's own group has ended
}

void RtfReader::controlWord(const RtfToken& token)
{
    const QStringView word = token.text;
    // Handled even in skipped groups and fallbacks: the raw data may contain braces or
    // backslashes, which would upset the group count if read as tokens.
    if (word == u"bin") {
        if (token.hasParam)
            m_tokens.skip(token.param);
        return;
    }
    // No word inside a skipped group can choose another destination; the skipping ends when the
    // enclosing state is restored.
    if (m_state.dest == Dest::Skip)
        return;
    // Inside a fallback a whole control word counts as one character and has no effect, whatever
    // it is.
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    if (word == u"u") {
        unicodeChar(token.param);
        return;
    }
    if (word == u"uc") {
        m_state.uc = std::clamp(token.param, 0, MaxFallback);
        return;
    }
    if (destinationWord(word))
        return;
    switch (m_state.dest) {
    case Dest::FontTable:
        fontTableWord(word, token.param);
        break;
    case Dest::ColorTable:
        colorTableWord(word, token.param);
        break;
    case Dest::Text:
        bodyWord(word, token.hasParam, token.param);
        break;
    case Dest::Skip:
        break;
    }
}

// Returns true if the word names a destination and switches the current group to it; closeGroup()
// undoes the switch. A new colour table discards the old colours, while fonts stay and are
// replaced number by number.
bool RtfReader::destinationWord(QStringView word)
{
    if (word == u"fonttbl") {
        m_state.dest = Dest::FontTable;
        m_fontId = -1;
        m_fontName.clear();
        return true;
    }
    if (word == u"colortbl") {
        m_state.dest = Dest::ColorTable;
        m_colors.clear();
        return true;
    }
    if (isSkippedDestination(word)) {
        m_state.dest = Dest::Skip;
        return true;
    }
    return false;
}

void RtfReader::controlSymbol(QChar symbol)
{
    if (m_state.dest == Dest::Skip)
        return;
    // Once this is set, controlWord() returns early, so a group starting with \* is skipped even
    // if the next word is one destinationWord() would accept.
    if (symbol == u'*') {
        m_state.dest = Dest::Skip; // an ignorable destination this reader does not know
        return;
    }
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    switch (symbol.unicode()) {
    case u'\\':
    case u'{':
    case u'}':
        // The view points at the local symbol, which is enough because textRun() copies what it
        // keeps.
        textRun(QStringView(&symbol, 1));
        break;
    case u'~':
        textRun(u"\u00A0");
        break;
    case u'_':
        textRun(u"\u2011");
        break;
    // A backslash before a raw line end acts like \par, but only in body text.
    case u'\n':
    case u'\r':
        if (m_state.dest == Dest::Text)
            paragraph();
        break;
    default:
        break; // \- optional hyphen, \: index entry, \| formula: no text
    }
}

// A word that matches no branch changes nothing. Sizes stay in half-points, so \fs24 is 12 points,
// and zero or less stores 0. Colour number 0, or one beyond the table, gives an invalid QColor.
void RtfReader::bodyWord(QStringView word, bool hasParam, int param)
{
    // A toggle without a number switches on: \b and \b1 give true, \b0 gives false.
    const bool on = !hasParam || param != 0;
    RtfCharProps& chr = m_state.chr;
    RtfParaProps& para = m_state.para;
    // Tables are flattened: a row ends like a paragraph and a cell ends in a tab.
    if (word == u"par" || word == u"sect" || word == u"page" || word == u"row" || word == u"nestrow")
        paragraph();
    else if (word == u"line")
        output(QStringLiteral("\u2028"));
    else if (word == u"tab" || word == u"cell" || word == u"nestcell")
        output(QStringLiteral("\t"));
    else if (word == u"emdash")
        output(QStringLiteral("\u2014"));
    else if (word == u"endash")
        output(QStringLiteral("\u2013"));
    else if (word == u"bullet")
        output(QStringLiteral("\u2022"));
    else if (word == u"lquote")
        output(QStringLiteral("\u2018"));
    else if (word == u"rquote")
        output(QStringLiteral("\u2019"));
    else if (word == u"ldblquote")
        output(QStringLiteral("\u201C"));
    else if (word == u"rdblquote")
        output(QStringLiteral("\u201D"));
    else if (word == u"emspace")
        output(QStringLiteral("\u2003"));
    else if (word == u"enspace")
        output(QStringLiteral("\u2002"));
    else if (word == u"plain") {
        // The reset also empties family and code page, so the default font has to be set again
        // after it.
        chr = RtfCharProps();
        setFont(m_defaultFont);
    } else if (word == u"b")
        chr.bold = on;
    else if (word == u"i")
        chr.italic = on;
    else if (word == u"ulnone")
        chr.underline = false;
    else if (word == u"ul" || word == u"uld" || word == u"uldb" || word == u"ulw" || word == u"ulth"
             || word == u"uldash" || word == u"ulwave")
        chr.underline = on;
    else if (word == u"strike" || word == u"striked")
        chr.strike = on;
    else if (word == u"f")
        setFont(param);
    else if (word == u"fs")
        chr.halfPoints = param > 0 ? std::clamp(param, 2, 3276) : 0;
    else if (word == u"cf")
        chr.color = param > 0 && param < m_colors.size() ? m_colors.at(param) : QColor();
    else if (word == u"highlight" || word == u"cb")
        chr.highlight = param > 0 && param < m_colors.size() ? m_colors.at(param) : QColor();
    else if (word == u"super")
        chr.vertical = 1;
    else if (word == u"sub")
        chr.vertical = -1;
    else if (word == u"nosupersub")
        chr.vertical = 0;
    else if (word == u"pard")
        para = RtfParaProps();
    else if (word == u"ql")
        para.align = RtfParaProps::Left;
    else if (word == u"qc")
        para.align = RtfParaProps::Center;
    else if (word == u"qr")
        para.align = RtfParaProps::Right;
    else if (word == u"qj" || word == u"qd")
        para.align = RtfParaProps::Justify;
    else if (word == u"li" || word == u"lin")
        para.left = clampTwips(param);
    else if (word == u"ri" || word == u"rin")
        para.right = clampTwips(param);
    else if (word == u"fi")
        para.firstLine = clampTwips(param);
    else if (word == u"sb")
        para.before = clampTwips(param);
    else if (word == u"sa")
        para.after = clampTwips(param);
    else if (word == u"ansicpg") {
        if (param > 0)
            m_defaultCodepage = param;
    } else if (word == u"mac")
        m_defaultCodepage = 10000;
    else if (word == u"deff") {
        // Only the number is kept, because \deff normally precedes the font table. It is looked up
        // when text needs it.
        m_defaultFont = param;
    }
}

void RtfReader::fontTableWord(QStringView word, int param)
{
    if (word == u"f") {
        // Stores a previous entry that had no ';' before its number is overwritten.
        commitFont();
        m_fontId = param;
        m_fontCharset = -1;
        m_fontCodepage = 0;
    } else if (word == u"fcharset") {
        m_fontCharset = param;
    } else if (word == u"cpg") {
        m_fontCodepage = param;
    }
}

// Components wait in m_red, m_green and m_blue until textRun() meets the ';' that completes the
// colour.
void RtfReader::colorTableWord(QStringView word, int param)
{
    const int value = std::clamp(param, 0, 255);
    if (word == u"red")
        m_red = value;
    else if (word == u"green")
        m_green = value;
    else if (word == u"blue")
        m_blue = value;
}

// Stores the collected name under m_fontId. A ';', the next \f and the end of a group all lead
// here, so one entry can arrive twice; the name is cleared first, which makes the second call do
// nothing.
void RtfReader::commitFont()
{
    const QString name = m_fontName.trimmed();
    m_fontName.clear();
    if (name.isEmpty() || m_fontId < 0)
        return;
    Font font;
    font.family = name;
    // An explicit \cpg wins over the code page derived from \fcharset.
    font.codepage = m_fontCodepage > 0 ? m_fontCodepage : RtfCodepage::fromCharset(m_fontCharset);
    m_fonts.insert(m_fontId, font);
    m_fontId = -1;
}

// Copies the font's values into the state. An unknown number clears them, which makes output() and
// currentCodepage() fall back to the default font.
void RtfReader::setFont(int id)
{
    const auto it = m_fonts.constFind(id);
    if (it == m_fonts.constEnd()) {
        m_state.chr.family.clear();
        m_state.chr.codepage = 0;
        return;
    }
    m_state.chr.family = it->family;
    m_state.chr.codepage = it->codepage;
}

// Code page for pending \'hh bytes. In the font table the charset of the entry being read decides,
// as that font is not in m_fonts yet. In the body it is the current font's, or the default font's
// while no family is set. A result of 0 gives way to the document's code page.
int RtfReader::currentCodepage() const
{
    if (m_state.dest == Dest::FontTable) {
        const int fromCharset = RtfCodepage::fromCharset(m_fontCharset);
        return fromCharset != 0 ? fromCharset : m_defaultCodepage;
    }
    int codepage = m_state.chr.codepage;
    if (m_state.chr.family.isEmpty()) {
        const auto it = m_fonts.constFind(m_defaultFont);
        if (it != m_fonts.constEnd())
            codepage = it->codepage;
    }
    return codepage != 0 ? codepage : m_defaultCodepage;
}

void RtfReader::textRun(QStringView text)
{
    if (m_state.dest == Dest::Skip)
        return;
    if (m_skipChars > 0) {
        const qsizetype skipped = std::min<qsizetype>(m_skipChars, text.size());
        m_skipChars -= int(skipped);
        text = text.mid(skipped);
    }
    if (text.isEmpty())
        return;
    switch (m_state.dest) {
    case Dest::Text:
        output(cleanText(text));
        break;
    case Dest::FontTable:
        // One run can hold the end of an entry and the start of the next, so it is split at each
        // ';'.
        for (QChar c : text) {
            if (c == u';')
                commitFont();
            else
                m_fontName += c;
        }
        break;
    case Dest::ColorTable:
        for (QChar c : text) {
            if (c != u';')
                continue;
            // An entry without components is stored as an invalid colour, so that later entries
            // keep their numbers. If only some are given, the rest count as 0: \red255; gives 255,
            // 0, 0.
            m_colors.append(m_red < 0 && m_green < 0 && m_blue < 0
                                ? QColor()
                                : QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
            m_red = m_green = m_blue = -1;
        }
        break;
    case Dest::Skip:
        break;
    }
}

void RtfReader::hexByte(uchar byte)
{
    if (m_state.dest == Dest::Skip)
        return;
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    m_bytes.append(char(byte));
}

void RtfReader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QString text = m_codepages.decode(currentCodepage(), m_bytes);
    m_bytes.clear();
    if (m_state.dest == Dest::FontTable)
        m_fontName += text; // never ends the entry, even when it is a ';'
    else if (m_state.dest == Dest::Text)
        output(cleanText(text));
}

void RtfReader::unicodeChar(int value)
{
    // Set before the range check, so the fallback is dropped even when the number is unusable.
    m_skipChars = m_state.uc;
    if (value < -32768 || value > 65535)
        return; // no UTF-16 unit
    const char16_t unit = char16_t(value < 0 ? value + 65536 : value);
    const QChar c(unit);
    if (m_state.dest == Dest::FontTable)
        m_fontName += c;
    else if (m_state.dest == Dest::Text && (unit >= 0x20 || unit == u'\t'))
        output(cleanText(QStringView(&c, 1)));
}

void RtfReader::output(const QString& text)
{
    if (m_state.dest != Dest::Text || text.isEmpty())
        return;
    if (m_pendingParagraph) {
        m_sink.newParagraph();
        m_pendingParagraph = false;
    }
    RtfCharProps props = m_state.chr;
    // Only the copy gets the default family. m_state keeps it empty, so a default font that
    // becomes known later still applies to later text.
    if (props.family.isEmpty()) {
        const auto it = m_fonts.constFind(m_defaultFont);
        if (it != m_fonts.constEnd())
            props.family = it->family;
    }
    m_sink.text(text, props);
}

// Formats the paragraph that ends here and only notes that another may follow. The new one starts
// with the next output or the next paragraph end, so "a\par\par b" gives a, an empty paragraph and
// b.
void RtfReader::paragraph()
{
    if (m_pendingParagraph)
        m_sink.newParagraph();
    m_sink.paragraphFormat(m_state.para);
    m_pendingParagraph = true;
}

} // namespace vesk
