/*
 * Builds RTF from a QTextDocument in two parts: the paragraphs go into m_body, and write() then
 * puts the header with the font and colour tables in front. Each character format is reduced to a
 * Run whose font and colours are table indexes, and making a Run adds missing entries to the
 * tables. Between runs only the differences are written, and that state carries on across
 * paragraphs. Words and text share m_needDelimiter, which tells whether the next plain character
 * needs a space before it. m_body is not cleared between calls, so each write() needs a fresh
 * RtfWriter.
 */
#include "platform/richtext/RtfWriter.h"

#include "platform/richtext/RtfProps.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace vesk {

namespace {


QString escapedName(const QString& name)
{
    QString out;
    for (QChar c : name) {
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + QString(c);
        else if (c == u';')
            out += QLatin1String("\\'3b");
        else if (c.unicode() < 0x20)
            continue;
        else if (c.unicode() < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
    }
    return out;
}

} // namespace

RtfWriter::RtfWriter(const QTextDocument* document) : m_document(document) {}

QString RtfWriter::familyOf(const QTextCharFormat& format) const
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return m_document->defaultFont().family();
}

// Indexes follow first use and never change, so numbers already written stay valid. \deff0
// therefore names the first font met.
int RtfWriter::fontIndex(const QString& family)
{
    int index = int(m_fonts.indexOf(family));
    if (index < 0) {
        index = int(m_fonts.size());
        m_fonts.append(family);
    }
    return index;
}

int RtfWriter::colorIndex(const QColor& color)
{
    const QColor plain = color.toRgb();
    for (int i = 0; i < m_colors.size(); ++i) {
        // rgb() leaves out alpha, so colours that differ only in transparency share an entry.
        if (m_colors.at(i).rgb() == plain.rgb())
            return i + 1; // index 0 is the automatic colour
    }
    m_colors.append(plain);
    return int(m_colors.size());
}

// Not a pure conversion: it also registers the format's font and colours, which is all
// collectTables() uses it for.
RtfWriter::Run RtfWriter::runOf(const QTextCharFormat& format)
{
    Run run;
    run.font = fontIndex(familyOf(format));
    double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0.0;
    if (points <= 0) {
        const QFont font = m_document->defaultFont();
        // A default font sized in pixels is converted at 0.75 point per pixel: 16 pixels are 12
        // points, so halfPoints is 24.
        points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    }
    run.halfPoints = std::max(1, qRound(points * 2));
    // RTF bold is only on or off, so weights above Medium count as bold.
    run.bold = format.fontWeight() > QFont::Medium;
    run.italic = format.fontItalic();
    run.underline = format.fontUnderline();
    run.strike = format.fontStrikeOut();
    run.color = format.foreground().style() != Qt::NoBrush ? colorIndex(format.foreground().color()) : 0;
    run.highlight =
        format.background().style() != Qt::NoBrush ? colorIndex(format.background().color()) : 0;
    switch (format.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript: run.vertical = 1; break;
    case QTextCharFormat::AlignSubScript: run.vertical = -1; break;
    default: run.vertical = 0; break;
    }
    return run;
}

void RtfWriter::collectTables()
{
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        // A block without fragments still has a character format, which writeParagraph() writes
        // for the empty line.
        if (block.begin().atEnd())
            runOf(block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runOf(it.fragment().charFormat());
    }
}

QString RtfWriter::write()
{
    collectTables();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        writeParagraph(block);

    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    // The number is filled in before the name, so a percent sign in a family name is not taken for
    // a placeholder.
    for (int i = 0; i < m_fonts.size(); ++i)
        out += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(escapedName(m_fonts.at(i)));
    out += u'}';
    if (!m_colors.isEmpty()) {
        // The lone ';' is entry 0, the automatic colour, which is why colorIndex() starts at 1.
        out += QLatin1String("{\\colortbl ;");
        for (const QColor& c : std::as_const(m_colors))
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        out += u'}';
    }
    out += u'\n';
    out += m_body;
    out += QLatin1String("}\n");
    return out;
}

void RtfWriter::word(const char* name, int param)
{
    m_body += u'\\' + QLatin1String(name) + QString::number(param);
    // The space is not written yet, because a following backslash or line end already ends the
    // word.
    m_needDelimiter = true;
}

void RtfWriter::word(const char* name)
{
    m_body += u'\\' + QLatin1String(name);
    m_needDelimiter = true;
}

void RtfWriter::writeParagraph(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    // \pard resets paragraph properties only. Zero indents and spacings can thus be left out
    // below, while character formatting stays as m_run has it.
    word("pard");
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        word("qc");
    else if (align & Qt::AlignJustify)
        word("qj");
    else if ((align & Qt::AlignRight) && !(align & Qt::AlignLeft))
        word("qr");
    else
        word("ql");
    const double indentWidth = m_document->indentWidth();
    const auto twips = [](double pixels) { return qRound(pixels * RtfTwipsPerPixel); };
    if (const int left = twips(format.leftMargin() + format.indent() * indentWidth))
        word("li", left);
    if (const int right = twips(format.rightMargin()))
        word("ri", right);
    if (const int first = twips(format.textIndent()))
        word("fi", first);
    if (const int before = twips(format.topMargin()))
        word("sb", before);
    if (const int after = twips(format.bottomMargin()))
        word("sa", after);

    bool empty = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        writeRunChange(runOf(fragment.charFormat()));
        writeText(fragment.text());
        empty = false;
    }
    // Keeps the font and size of an empty paragraph, which has no fragment to carry them.
    if (empty)
        writeRunChange(runOf(block.charFormat()));
    word("par");
    m_body += u'\n';
    // The line end just written ends \par and is itself ignored by a reader, so the next text
    // needs no space.
    m_needDelimiter = false;
}

void RtfWriter::writeRunChange(const Run& run)
{
    // Before the first run nothing is known about the reader's state, so every property is
    // written, including those that are off.
    const bool all = !m_haveRun;
    if (all || run.font != m_run.font)
        word("f", run.font);
    if (all || run.halfPoints != m_run.halfPoints)
        word("fs", run.halfPoints);
    if (all || run.bold != m_run.bold)
        run.bold ? word("b") : word("b", 0);
    if (all || run.italic != m_run.italic)
        run.italic ? word("i") : word("i", 0);
    if (all || run.underline != m_run.underline)
        run.underline ? word("ul") : word("ulnone");
    if (all || run.strike != m_run.strike)
        run.strike ? word("strike") : word("strike", 0);
    if (all || run.color != m_run.color)
        word("cf", run.color);
    if (all || run.highlight != m_run.highlight)
        word("highlight", run.highlight);
    if (all || run.vertical != m_run.vertical)
        word(run.vertical > 0 ? "super" : run.vertical < 0 ? "sub" : "nosupersub");
    m_run = run;
    m_haveRun = true;
}

void RtfWriter::writeText(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t') {
            word("tab");
            continue;
        }
        if (u == QChar::LineSeparator) {
            word("line");
            continue;
        }
        if (u == QChar::Nbsp) {
            m_body += QLatin1String("\\~");
            // \~ is a complete control symbol; a space after it would count as text.
            m_needDelimiter = false;
            continue;
        }
        // Embedded objects have no text form here, and paragraph ends are written by
        // writeParagraph().
        if (u < 0x20 || u == QChar::ObjectReplacementCharacter || u == QChar::ParagraphSeparator)
            continue;
        if (u >= 0x80) {
            word("u", qint16(u));
            m_body += u'?';
            m_needDelimiter = false;
            continue;
        }
        // Without the space, \b followed by "old" would read as the word \bold. Text that starts
        // with a space needs it too, because a reader swallows the first space after a word.
        if (m_needDelimiter) {
            m_body += u' ';
            m_needDelimiter = false;
        }
        if (u == u'\\' || u == u'{' || u == u'}')
            m_body += u'\\';
        m_body += c;
    }
}

} // namespace vesk
