/*
 * Cuts RTF source into braces, control words, control symbols, \'hh bytes and runs of text, one
 * token per call of next(). The position only moves forward, and token text is a view into the
 * source, which must therefore outlive the tokens. Nothing here knows what a word means, so after
 * a \bin token the caller must call skip() before it asks for the next token.
 */
#include "platform/richtext/RtfTokenizer.h"

#include <limits>

namespace vesk {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// Raw line ends and other control characters carry no text in RTF; a tab does.
bool endsText(QChar c)
{
    return c == u'\\' || c == u'{' || c == u'}' || (c.unicode() < 0x20 && c != u'\t');
}

} // namespace

void RtfTokenizer::skip(qsizetype count)
{
    // Limiting the count to what is left keeps m_pos inside the source, even for a huge \bin
    // number.
    if (count > 0)
        m_pos += std::min(count, m_source.size() - m_pos);
}

RtfToken RtfTokenizer::next()
{
    RtfToken token;
    const qsizetype size = m_source.size();
    while (m_pos < size) {
        const QChar c = m_source.at(m_pos);
        if (c == u'{') {
            ++m_pos;
            token.kind = RtfToken::GroupOpen;
            return token;
        }
        if (c == u'}') {
            ++m_pos;
            token.kind = RtfToken::GroupClose;
            return token;
        }
        if (c == u'\\')
            return controlWord();
        // Braces and backslashes were handled above, so only control characters such as raw line
        // ends are dropped here.
        if (endsText(c)) {
            ++m_pos;
            continue;
        }
        const qsizetype start = m_pos;
        while (m_pos < size && !endsText(m_source.at(m_pos)))
            ++m_pos;
        token.kind = RtfToken::Text;
        token.text = m_source.mid(start, m_pos - start);
        return token;
    }
    // The default kind is End, so calls after the end keep returning it.
    return token;
}

RtfToken RtfTokenizer::controlWord()
{
    RtfToken token;
    const qsizetype size = m_source.size();
    ++m_pos; // the backslash
    if (m_pos >= size)
        return token; // a lone backslash at the end
    const QChar c = m_source.at(m_pos);
    if (!isAsciiLetter(c)) {
        ++m_pos;
        if (c == u'\'') {
            int value = 0;
            int digits = 0;
            // A single hex digit is accepted. With none, the apostrophe is returned as a control
            // symbol and the following character stays unread.
            while (digits < 2 && m_pos < size) {
                const int h = hexValue(m_source.at(m_pos));
                if (h < 0)
                    break;
                value = value * 16 + h;
                ++digits;
                ++m_pos;
            }
            if (digits > 0) {
                token.kind = RtfToken::HexByte;
                token.byte = uchar(value);
                return token;
            }
        }
        token.kind = RtfToken::ControlSymbol;
        token.symbol = c;
        return token;
    }
    const qsizetype start = m_pos;
    while (m_pos < size && isAsciiLetter(m_source.at(m_pos)))
        ++m_pos;
    token.kind = RtfToken::ControlWord;
    token.text = m_source.mid(start, m_pos - start);
    bool negative = false;
    // A minus belongs to the word only when a digit follows; otherwise it is left to be read as
    // text.
    if (m_pos + 1 < size && m_source.at(m_pos) == u'-' && isDigit(m_source.at(m_pos + 1))) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < size && isDigit(m_source.at(m_pos))) {
        qint64 value = 0;
        while (m_pos < size && isDigit(m_source.at(m_pos))) {
            // Adding stops once the value exceeds int, so the qint64 cannot overflow, yet the
            // remaining digits are still consumed and do not turn up as text. \li99999999999 gives
            // 2147483647.
            if (value <= std::numeric_limits<int>::max())
                value = value * 10 + (m_source.at(m_pos).unicode() - '0');
            ++m_pos;
        }
        value = std::min<qint64>(value, std::numeric_limits<int>::max());
        token.hasParam = true;
        token.param = int(negative ? -value : value);
    }
    if (m_pos < size && m_source.at(m_pos) == u' ')
        ++m_pos; // the delimiter belongs to the word
    return token;
}

} // namespace vesk
