/*
 * Turns one placed object at a time into RTF paragraphs, for a table cell or for a frame at a
 * fixed place on the page. Both ways in describe the surroundings in a Box and then share one
 * path: a picture becomes a hex group, a whole plain text one paragraph, and a rich or page-broken
 * text is read from its laid-out QTextDocument. Runs number their fonts from a list that grows as
 * texts are written, so the font table is complete only after the last object.
 */
#include "platform/reportengine/RtfParagraphs.h"

#include "platform/reportengine/TwipsText.h"
#include "platform/ui/DesignFonts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace vesk::report {

namespace {

QString escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + QString(c);
        else if (c == u'\n' || c == QChar::LineSeparator)
            out += QStringLiteral("\\line ");
        else if (c == u'\t')
            out += QStringLiteral("\\tab ");
        else if (c == QChar::ParagraphSeparator)
            out += QStringLiteral("\\line ");
        else if (c.unicode() < 128)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(int(qint16(c.unicode())));
    }
    return out;
}

QString alignment(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return QStringLiteral("\\qc");
    if (a & Qt::AlignRight)
        return QStringLiteral("\\qr");
    if (a & Qt::AlignJustify)
        return QStringLiteral("\\qj");
    return QStringLiteral("\\ql");
}

// The picture's own proportions fitted into the rectangle: 400 x 200 pixels in 3000 x 3000 twips
// gives 3000 x 1500.
QSize pictureSize(const PlacedObject& o)
{
    return QSizeF(o.picture->size()).scaled(QSizeF(o.rect.size()), Qt::KeepAspectRatio).toSize();
}

// True for one part of a text broken across pages, starting clipTop down the whole: with
// fullHeight 3000, a part 1200 high is a slice even at clipTop 0.
bool sliced(const PlacedObject& o)
{
    return o.fullHeight > 0 && (o.clipTop > 0 || o.fullHeight != o.rect.height());
}

// The height the object's text or picture takes, as it was laid out.
int contentHeight(const PlacedObject& o)
{
    if (o.kind == ObjectKind::Picture)
        return pictureSize(o).height();
    // Measuring the text here would give the height of all its parts together.
    if (sliced(o))
        return o.rect.height();
    if (o.rich)
        return int(std::ceil(o.rich->size().height()));
    return plainTextHeight(o.text, o.font, o.rect.width());
}

// Two lines take about twice the font's height: with a font 240 high, a height under 480 counts as
// one line.
bool oneLine(const PlacedObject& o, int height)
{
    return !o.rich && o.kind != ObjectKind::Picture && !o.text.contains(u'\n')
           && height < 2 * QFontMetricsF(twipsFont(o.font)).height();
}

} // namespace

// Objects of a cell must come from top to bottom, as each space before is measured from the y the
// last one left. An object at 1000, 600 high, with 240 of centred content has offset 180; with y
// at 1100 the space is 80 and y moves to 1420.
QStringList RtfParagraphs::inCell(const PlacedObject& o, int left, int right, int& y)
{
    const int height = contentHeight(o);
    int offset = 0;
    // Pictures are centred whatever their alignment. Content taller than its rectangle gives a
    // negative offset, which counts as zero below.
    if (o.kind == ObjectKind::Picture || (o.alignment & Qt::AlignVCenter))
        offset = (o.rect.height() - height) / 2;
    else if (o.alignment & Qt::AlignBottom)
        offset = o.rect.height() - height;
    Box box;
    box.lead = QStringLiteral("\\pard\\plain\\intbl");
    box.spaceBefore = std::max(0, o.rect.top() + std::max(0, offset) - y);
    y += box.spaceBefore + height;
    box.left = std::max(0, o.rect.left() - left);
    box.right = std::max(0, right - (o.rect.left() + o.rect.width()));
    // A text of one line may run on in its cell rather than wrap where the word processor's
    // measure differs by a hair.
    if (oneLine(o, height)) {
        if (o.alignment & Qt::AlignHCenter) {
            const int room = std::min(box.left, box.right); // about the same centre
            // Taking the smaller indent off both sides widens the line but keeps its centre: 300
            // and 500 become 0 and 200.
            box.left -= room;
            box.right -= room;
        }
        else if (o.alignment & Qt::AlignRight)
            box.left = 0;
        else
            box.right = 0;
    }
    return paragraphs(o, box);
}

// \phpg and \pvpg measure from the page's corner, so the rectangle goes in unchanged. A negative
// \absh is an exact height; zero would let the frame size itself, hence the least of 1. Each
// paragraph repeats the lead to stay in the frame.
QString RtfParagraphs::framed(const PlacedObject& o)
{
    Box box;
    box.lead = QStringLiteral("\\pard\\plain\\phpg\\pvpg\\posx%1\\posy%2\\absw%3\\absh-%4")
                   .arg(o.rect.left())
                   .arg(o.rect.top())
                   .arg(std::max(1, o.rect.width()))
                   .arg(std::max(1, o.rect.height()));
    const QStringList list = paragraphs(o, box);
    return list.isEmpty() ? QString() : list.join(QStringLiteral("\\par\n")) + QStringLiteral("\\par\n");
}

QString RtfParagraphs::fontTable() const
{
    QString out;
    for (int i = 0; i < m_fonts.size(); ++i) {
        const bool serif = m_fonts[i].contains(QLatin1String("Times"), Qt::CaseInsensitive)
                           || m_fonts[i].contains(QLatin1String("Serif"), Qt::CaseInsensitive);
        out += QStringLiteral("{\\f%1\\f%2\\fcharset0 %3;}")
                   .arg(i)
                   .arg(QLatin1String(serif ? "roman" : "swiss"))
                   .arg(escape(m_fonts[i]));
    }
    return out;
}

// Paragraphs come back without a closing \par, which the caller adds or replaces by \cell. Line
// feeds in a plain text become \line, so it stays one paragraph.
QStringList RtfParagraphs::paragraphs(const PlacedObject& o, const Box& box)
{
    const QString place = QStringLiteral("%1\\li%2\\ri%3\\sa0\\sb%4").arg(box.lead).arg(box.left).arg(box.right);
    if (o.kind == ObjectKind::Picture)
        return {place.arg(box.spaceBefore) + QStringLiteral("\\qc ") + picture(o)};
    if (o.rich || sliced(o))
        return richParagraphs(o, box);
    return {place.arg(box.spaceBefore) + alignment(o.alignment) + u' '
            + run(o.font.nameOrDefault(), o.font.size, o.font.bold, o.font.italic, o.font.underline, o.text)};
}

QStringList RtfParagraphs::richParagraphs(const PlacedObject& o, const Box& box)
{
    // A plain text that breaks across pages is laid out as a document to find its lines there.
    std::shared_ptr<QTextDocument> plain;
    const QTextDocument* doc = o.rich.get();
    if (!doc) {
        plain = richDocument(o.text, o.font, o.rect.width());
        doc = plain.get();
    }
    doc->documentLayout(); // lays the document out, once
    const bool slice = sliced(o);
    // The slice in the document's own coordinates. A line must lie wholly inside, give or take 1:
    // with clipTop 1200 and height 600, a line from 1200 to 1440 prints and one from 1700 to 1940
    // does not.
    const double from = o.clipTop, to = o.clipTop + o.rect.height();
    QStringList out;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // The characters of the block's lines that print in this slice.
        int start = 0, end = block.length();
        if (slice) {
            const QTextLayout* layout = block.layout();
            const double top = layout->position().y();
            start = -1;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const double y = top + line.y();
                if (y + 1 >= from && y + line.height() <= to + 1) {
                    if (start < 0)
                        start = line.textStart();
                    end = line.textStart() + line.textLength();
                }
            }
            if (start < 0)
                continue;
        }
        const QTextBlockFormat bf = block.blockFormat();
        const QFont blockFont = block.charFormat().font();
        // Pixel sizes are twips here, 20 to the point, and \fs counts half points: 240 becomes 24,
        // which is 12 points.
        const int blockSize = blockFont.pixelSize() > 0 ? blockFont.pixelSize() / 10 : int(blockFont.pointSizeF() * 2);
        // The block's spacing where the slice holds its first or last line.
        const int above = start == 0 ? int(bf.topMargin()) : 0;
        const int below = end == block.length() ? int(bf.bottomMargin()) : 0;
        // Only the first paragraph that prints takes the box's space before. A block continued
        // from an earlier page gets no first-line indent.
        QString p = QStringLiteral("%1\\li%2\\ri%3\\fi%4\\sa%5\\sb%6%7\\fs%8 ")
                        .arg(box.lead)
                        .arg(box.left + int(bf.leftMargin()))
                        .arg(box.right + int(bf.rightMargin()))
                        .arg(start == 0 ? int(bf.textIndent()) : 0)
                        .arg(below)
                        .arg((out.isEmpty() ? box.spaceBefore : 0) + above)
                        .arg(alignment(bf.alignment()))
                        .arg(std::max(2, blockSize));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Fragment positions are document-wide and are brought to the block's. A fragment at
            // 10 of length 20, in a slice from 15 to 40, gives a = 15, b = 30 and so mid(5, 15).
            const int a = std::max(start, f.position() - block.position());
            const int b = std::min(end, f.position() - block.position() + f.length());
            if (b <= a)
                continue;
            const QFont font = f.charFormat().font();
            const double points = font.pixelSize() > 0 ? font.pixelSize() / 20.0 : font.pointSizeF();
            p += run(font.family(), points, font.bold(), font.italic(), font.underline(),
                     f.text().mid(a - (f.position() - block.position()), b - a));
        }
        out += p;
    }
    return out;
}

QString RtfParagraphs::picture(const PlacedObject& o)
{
    auto found = m_pictures.constFind(o.picture.get());
    if (found == m_pictures.constEnd()) {
        // A photograph goes in as the JPEG it is kept as; other pictures as PNG.
        QByteArray data = o.picture->jpeg();
        if (!o.picture->isPhotograph()) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            o.picture->image().save(&buffer, "PNG");
        }
        found = m_pictures.insert(o.picture.get(), QString::fromLatin1(data.toHex()));
    }
    // \picw and \pich are the picture's pixels, the goals its printed size in twips.
    const QSize pixels = o.picture->size();
    const QSize size = pictureSize(o);
    return QStringLiteral("{\\pict\\%1\\picw%2\\pich%3\\picwgoal%4\\pichgoal%5\n%6}")
        .arg(QLatin1String(o.picture->isPhotograph() ? "jpegblip" : "pngblip"))
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(size.width())
        .arg(size.height())
        .arg(*found);
}

// The braces keep font and style from reaching the next run, and the space ends the control words,
// so that a text opening with a digit is not read into one. The last arg call fills its four
// places at once, leaving a %1 within the text as it is.
QString RtfParagraphs::run(const QString& family, double points, bool bold, bool italic, bool underline,
                           const QString& text)
{
    return QStringLiteral("{\\f%1\\fs%2%3%4%5 %6}")
        .arg(fontIndex(family))
        .arg(int(std::lround(points * 2)))
        .arg(bold ? QStringLiteral("\\b") : QString(), italic ? QStringLiteral("\\i") : QString(),
             underline ? QStringLiteral("\\ul") : QString(), escape(text));
}

// Names are only ever appended, so a font number already written into the body stays right.
int RtfParagraphs::fontIndex(const QString& name)
{
    // A rich text's font is the family printed in a design font's place: the file names the design font.
    QString n = name.isEmpty() ? ObjectFont::defaultName() : name;
    for (const DesignFont& f : designFonts())
        if (f.family.compare(n, Qt::CaseInsensitive) == 0) {
            n = f.designName;
            break;
        }
    int i = int(m_fonts.indexOf(n));
    if (i < 0) {
        m_fonts << n;
        i = int(m_fonts.size()) - 1;
    }
    return i;
}

} // namespace vesk::report
