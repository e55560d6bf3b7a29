/*
 * Collects text in a buffer while its properties stay the same and inserts it with one format when
 * they change, when a paragraph ends or when the sink is destroyed. The edit block opened by the
 * constructor closes in the destructor, so the document is complete only after the sink has gone.
 */
#include "platform/richtext/RtfDocumentSink.h"

#include <QTextDocument>

namespace vesk {

namespace {


} // namespace

RtfDocumentSink::RtfDocumentSink(QTextDocument* document) : m_cursor(document)
{
    m_cursor.beginEditBlock();
}

RtfDocumentSink::~RtfDocumentSink()
{
    // The last run has no change of properties after it to push it out, and it must go in before
    // the edit block closes.
    flush();
    m_cursor.endEditBlock();
}

// Family, size and colours are set only when given, so the document's defaults show through
// otherwise. Sizes come in half points: 21 gives 10.5 points.
QTextCharFormat RtfDocumentSink::charFormat(const RtfCharProps& props)
{
    QTextCharFormat format;
    if (!props.family.isEmpty())
        format.setFontFamilies({props.family});
    if (props.halfPoints > 0)
        format.setFontPointSize(props.halfPoints / 2.0);
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    if (props.color.isValid())
        format.setForeground(props.color);
    if (props.highlight.isValid())
        format.setBackground(props.highlight);
    if (props.vertical != 0)
        format.setVerticalAlignment(props.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                       : QTextCharFormat::AlignSubScript);
    return format;
}

QTextBlockFormat RtfDocumentSink::blockFormat(const RtfParaProps& props)
{
    QTextBlockFormat format;
    switch (props.align) {
    case RtfParaProps::Left: format.setAlignment(Qt::AlignLeft); break;
    case RtfParaProps::Center: format.setAlignment(Qt::AlignHCenter); break;
    case RtfParaProps::Right: format.setAlignment(Qt::AlignRight); break;
    case RtfParaProps::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    // Twips become pixels: 720 / 15.0 gives 48. The divisor is a double, so small lengths keep
    // their fraction.
    if (props.left != 0)
        format.setLeftMargin(props.left / RtfTwipsPerPixel);
    if (props.right != 0)
        format.setRightMargin(props.right / RtfTwipsPerPixel);
    if (props.firstLine != 0)
        format.setTextIndent(props.firstLine / RtfTwipsPerPixel);
    if (props.before != 0)
        format.setTopMargin(props.before / RtfTwipsPerPixel);
    if (props.after != 0)
        format.setBottomMargin(props.after / RtfTwipsPerPixel);
    return format;
}

void RtfDocumentSink::text(const QString& text, const RtfCharProps& props)
{
    // The comparison covers every field, so a change of code page alone also ends the run.
    if (m_haveProps && !(props == m_props))
        flush();
    m_props = props;
    m_haveProps = true;
    m_buffer += text;
}

void RtfDocumentSink::paragraphFormat(const RtfParaProps& props)
{
    // Needs no flush: the buffered text belongs to this same paragraph and goes into it later.
    m_cursor.setBlockFormat(blockFormat(props));
}

void RtfDocumentSink::newParagraph()
{
    // Must come before insertBlock, or the buffered text would land in the next paragraph.
    flush();
    m_cursor.insertBlock();
}

void RtfDocumentSink::flush()
{
    if (m_buffer.isEmpty())
        return;
    const QTextCharFormat format = charFormat(m_props);
    // A length of 1 is the paragraph mark alone.
    if (m_cursor.block().length() == 1)
        m_cursor.setBlockCharFormat(format); // an empty paragraph takes its first text's look
    m_cursor.insertText(m_buffer, format);
    m_buffer.clear();
}

} // namespace vesk
