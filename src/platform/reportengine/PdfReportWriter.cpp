/*
 * Turns rendered pages into a PDF, with coordinates in twips from the top left corner until the
 * page matrix converts them. writePage() shapes texts on the caller's thread, copies their glyphs
 * into a PageDrawing and hands that to PdfFile, whose workers compose and deflate the content
 * stream. Fonts, pictures and shaped texts are shared between pages. finish() must come after the
 * last page, since the font subsets depend on every glyph shown. A text that cannot be shaped sets
 * m_failed, which stays set and makes both calls return false.
 */
#include "platform/reportengine/PdfReportWriter.h"

#include "platform/reportengine/PdfBytes.h"
#include "platform/reportengine/PdfFile.h"
#include "platform/reportengine/PdfFont.h"
#include "platform/reportengine/PdfRichText.h"
#include "platform/reportengine/PlainGlyphs.h"
#include "platform/reportengine/TwipsText.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImageWriter>
#include <QTextLayout>
#include <cmath>

namespace vesk::report {

namespace {

// Writes UTF-16 in hexadecimal after a byte order mark, so no character needs escaping: A becomes
// <FEFF0041>.
QByteArray pdfText(const QString& text)
{
    PdfBytes out(4 * text.size() + 8);
    out.put("<FEFF");
    for (const QChar c : text)
        out.hex4(c.unicode());
    out.put('>');
    return out.take();
}

// The colour components of a JPEG (1 grey, 3 colour), its size; 0 when it is no baseline
// or progressive JPEG a PDF can show as it stands.
int jpegComponents(const QByteArray& jpeg, QSize* size)
{
    // Starts after the two-byte start-of-image marker. The loop condition keeps everything up to
    // at + 9 readable.
    qsizetype at = 2;
    while (at + 9 < jpeg.size()) {
        if (quint8(jpeg[at]) != 0xFF)
            return 0;
        const quint8 marker = quint8(jpeg[at + 1]);
        // A marker may be preceded by any number of 0xFF fill bytes.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const int length = (quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]);
        // Frame header: after the marker and length come one byte of precision, the height, the
        // width and the component count. With four components the size is set but the result is 0.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            *size = QSize((quint8(jpeg[at + 7]) << 8) | quint8(jpeg[at + 8]),
                          (quint8(jpeg[at + 5]) << 8) | quint8(jpeg[at + 6]));
            const int components = quint8(jpeg[at + 9]);
            return components == 1 || components == 3 ? components : 0;
        }
        // C4, C8 and CC lie in the same range but are no frame headers, so they are skipped. The
        // other frame types are refused, and DA starts the scan data, before which the frame
        // header should have come.
        if ((marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) || marker == 0xDA)
            return 0;
        // The length counts its own two bytes but not the marker's, hence the 2. Even a length of
        // 0 moves forward, so the loop ends.
        at += 2 + length;
    }
    return 0;
}

// Leaves the size out on purpose: PdfFont gives advances for any size, so the same face at 10 and
// at 12 shares one embedded font.
QByteArray fontKey(const QRawFont& font)
{
    return font.familyName().toUtf8() + '|' + font.styleName().toUtf8() + '|' + QByteArray::number(font.weight()) + '|'
           + QByteArray::number(int(font.style()));
}

} // namespace

// Moves the run's positions by `at`, from the layout's coordinates to those of the text's box.
// `font` is an index into m_fonts.
PdfReportWriter::Run PdfReportWriter::Run::of(const QGlyphRun& run, int font, QPointF at)
{
    Run r;
    r.font = font;
    r.size = run.rawFont().pixelSize();
    r.glyphs = run.glyphIndexes();
    r.positions = run.positions();
    for (QPointF& p : r.positions)
        p += at;
    return r;
}

PdfReportWriter::PdfReportWriter(QIODevice& out, QSize pageTwips, const QString& title, int threads)
    : m_file(std::make_unique<PdfFile>(out, threads < 0 ? PdfFile::defaultThreads() : threads))
    , m_page(pageTwips)
    , m_title(title)
{
    // Each page names these two objects, but their contents are known only in finish(), so just
    // the numbers are taken now.
    m_pagesObject = m_file->reserve();
    m_resources = m_file->reserve();
}

// The file first: its workers may still be writing pages with the fonts.
PdfReportWriter::~PdfReportWriter()
{
    m_file.reset();
}

// Only rich text can rule a report out here. A font that cannot be embedded shows up later, while
// a page is written.
bool PdfReportWriter::supports(const RenderedReport& report)
{
    for (const RenderedPage& page : report.pages)
        for (const PlacedObject& o : page.objects)
            if (o.rich && !drawnAsGlyphs(*o.rich))
                return false;
    return true;
}

// Tries the font used last, then the key, then adds a new font; -1 means it cannot be embedded. A
// new font only reserves its object number here, and finish() writes it.
int PdfReportWriter::fontIndex(const QRawFont& font)
{
    if (m_lastFont >= 0 && font == m_fonts[size_t(m_lastFont)]->rawFont())
        return m_lastFont;
    const QString key = QString::fromUtf8(fontKey(font));
    const auto found = m_fontByKey.constFind(key);
    if (found != m_fontByKey.cend())
        return m_lastFont = found.value();
    if (!PdfFont::embeddable(font))
        return -1;
    const int index = int(m_fonts.size());
    // Held by pointer so that a PdfFont stays where it is when the vector grows, as PageDrawing
    // keeps plain pointers to them. Resource names count from 1: index 0 is F1.
    m_fonts.push_back(std::make_unique<PdfFont>(font, m_file->reserve(), index + 1));
    m_fontByKey.insert(key, index);
    return m_lastFont = index;
}

// A one-line text of plain Latin characters without shaping it again (PlainGlyphs), laid
// out as shape() lays it out.
bool PdfReportWriter::shapeSimple(const QString& text, const ObjectFont& objectFont, QSizeF box,
                                  Qt::Alignment alignment, Shaped* out)
{
    // Underlines are worked out in shape() only.
    if (objectFont.underline)
        return false;
    Plain* plain = nullptr;
    for (Plain& p : m_plain)
        if (p.font == objectFont)
            plain = &p;
    if (!plain) {
        auto glyphs = std::make_unique<PlainGlyphs>(objectFont);
        const int index = glyphs->rawFont().isValid() ? fontIndex(glyphs->rawFont()) : -1;
        // Kept even with an index of -1, so that an unusable font is tried once and refused at
        // once afterwards.
        m_plain.push_back(Plain{objectFont, std::move(glyphs), index});
        plain = &m_plain.back();
    }
    if (plain->fontIndex < 0)
        return false;
    out->runs.resize(1);
    Run& run = out->runs.front();
    double width = 0;
    // A text wider than the box, less a margin of 1, that has a place to break needs several lines
    // and is left to shape(). One without such a place stays on its line and is clipped.
    if (!plain->glyphs->shape(text, &run.glyphs, &run.positions, &width)
        || (width > box.width() - 1 && breaksInside(text))) {
        out->runs.clear();
        return false;
    }
    const PlainGlyphs& glyphs = *plain->glyphs;
    const double height = glyphs.lineHeight();
    qreal yoff = 0, xoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = box.height() - height;
    else if (alignment & Qt::AlignVCenter)
        yoff = -std::round(-(box.height() - height) / 2);
    double x = 0;
    if (alignment & Qt::AlignRight)
        x = xoff = box.width() - width;
    else if (alignment & Qt::AlignHCenter) {
        // The rounded offset serves only the clip test below; the glyphs start at the exact one. A
        // width of 101 in a box of 200 gives 50 and 49.5.
        xoff = std::round((box.width() - width) / 2);
        x = (box.width() - width) / 2;
    }
    out->clip = !QRectF(QPointF(0, 0), box).contains(QRectF(xoff, yoff, width, height));
    // The ascent takes the glyphs from the top of the line down to its baseline.
    const QPointF at(x, yoff + glyphs.ascent());
    for (QPointF& p : run.positions)
        p += at;
    run.font = plain->fontIndex;
    run.size = glyphs.rawFont().pixelSize();
    PdfFont& font = *m_fonts[size_t(plain->fontIndex)];
    font.useGlyphs(run.glyphs.constData(), run.glyphs.size());
    font.useText(text);
    return true;
}

// As QPainter::drawText(rect, alignment | Qt::TextWordWrap, text) lays a text out: lines
// of the rectangle's width a leading apart, no more than fill its height, each aligned on
// its own, the whole clipped to the rectangle when it does not fit.
PdfReportWriter::Shaped PdfReportWriter::shape(const QString& original, const ObjectFont& objectFont, QSizeF box,
                                               Qt::Alignment alignment)
{
    Shaped out;
    QString text = original;
    // Each character is replaced by exactly one other, so the layout's indexes fit `text`.
    // QTextLayout breaks lines at a line separator, not at a newline.
    for (QChar& c : text)
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    if (text.isEmpty())
        return out;
    const QFont font = twipsFont(objectFont);
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    // The layout itself always aligns left; the alignment asked for is applied line by line below.
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal leading = metrics.leading();
    qreal height = -leading, width = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max<qreal>(0, box.width()));
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
        // Checked after the line is added, so there is at least one line and the last may reach
        // below the box, which then sets the clip.
        if (height >= box.height())
            break;
    }
    layout.endLayout();

    qreal yoff = 0, xoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = box.height() - height;
    else if (alignment & Qt::AlignVCenter)
        yoff = -std::round(-(box.height() - height) / 2);
    if (alignment & Qt::AlignRight)
        xoff = box.width() - width;
    else if (alignment & Qt::AlignHCenter)
        xoff = std::round((box.width() - width) / 2);
    out.clip = !QRectF(QPointF(0, 0), box).contains(QRectF(xoff, yoff, width, height));

    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal x = 0;
        if (alignment & Qt::AlignRight)
            x = box.width() - advance;
        else if (alignment & Qt::AlignHCenter)
            x = (box.width() - advance) / 2;
        const QPointF at(x, yoff);
        const QString lineText = text.mid(line.textStart(), line.textLength()).trimmed();
        const size_t lineRuns = out.runs.size();
        bool readsBack = true;
        for (const QGlyphRun& run : line.glyphRuns()) {
            const int index = fontIndex(run.rawFont());
            // One run without an embeddable font fails the whole text; placeText() passes the
            // failure on to the writer.
            if (index < 0) {
                out.failed = true;
                return out;
            }
            Run r = Run::of(run, index, at);
            // Order matters: useText() must fill the font's map before readsBack() asks it.
            m_fonts[size_t(index)]->useGlyphs(r.glyphs.constData(), r.glyphs.size());
            m_fonts[size_t(index)]->useText(text);
            readsBack = readsBack && m_fonts[size_t(index)]->readsBack(r.glyphs);
            out.runs.push_back(std::move(r));
        }
        // A line of ligatures or shaped clusters carries its text.
        if (out.runs.size() > lineRuns && (!readsBack || shapedOtherwise(lineText))) {
            // The span opens at the line's first run and closes at its last, which may be the same
            // one. Both marks are set together so that writeText() opens and closes the same
            // number of spans.
            out.runs[lineRuns].actualText = pdfTextString(lineText);
            out.runs.back().spanEnds = true;
        }
        if (objectFont.underline && line.naturalTextWidth() > 0) {
            // Measured from the baseline: at 200 with an underline position of 20.3 the stroke is
            // centred on 221.5.
            const qreal y = yoff + line.y() + line.ascent() + std::ceil(metrics.underlinePos()) + 0.5;
            out.underlines.emplace_back(std::floor(x + line.x()), y, std::floor(x + line.x() + line.naturalTextWidth()), y);
            out.underlineWidth = metrics.lineWidth();
        }
    }
    return out;
}

// Returns a reference into the cache, good only until the next call that may insert or clear. A
// hit need not mark glyphs again, since PdfFont never forgets one it was told of.
const PdfReportWriter::Shaped& PdfReportWriter::shaped(const PlacedObject& o, QSizeF box)
{
    QString key = o.text;
    // The zero character keeps the end of the text apart from the start of the font name, so that
    // different pairs do not run together into one key.
    key += QChar(0);
    key += o.font.nameOrDefault();
    // Three style bits in one digit: bold and italic give 3.
    key += QChar(u'0' + (o.font.bold ? 1 : 0) + (o.font.italic ? 2 : 0) + (o.font.underline ? 4 : 0));
    key += QString::number(o.font.size) + u'|' + QString::number(box.width()) + u'|' + QString::number(box.height())
           + u'|' + QString::number(int(o.alignment));
    auto found = m_cache.find(key);
    if (found != m_cache.end())
        return found.value();
    // Limits memory by dropping everything at once; this has to happen before the insert whose
    // reference is returned.
    if (m_cache.size() > 50000)
        m_cache.clear();
    return m_cache.insert(key, shape(o.text, o.font, box, o.alignment)).value();
}

// A page as a worker writes it: its texts shaped and their fonts found, between the rest of
// its drawing, all in a few arrays of the page's.
struct PdfReportWriter::PageDrawing
{
    struct Text
    {
        qsizetype drawingEnd = 0; // the drawing before it ends here
        QRectF rect;
        // Where the layout's zero point falls on the page; for a slice it may lie above `rect`.
        QPointF origin;
        bool clip = false;
        // A range of the page's `runs`. Ranges are indexes, not pointers, because the arrays still
        // grow while the page is filled.
        qsizetype firstRun = 0, runs = 0;
        double underlineWidth = 0;
        std::vector<QLineF> underlines;
    };
    struct GlyphRun
    {
        // Owned by the writer, which must keep its fonts until the workers are done.
        const PdfFont* font = nullptr;
        double size = 0;
        // One range for both `glyphs` and `positions`, which run in parallel.
        qsizetype first = 0, count = 0;
        QByteArray actualText;
        bool spanEnds = false;
    };
    QByteArray drawing; // lines, boxes and pictures
    std::vector<Text> texts;
    std::vector<GlyphRun> runs;
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;

    // Runs on a worker thread where there is one, so it reads only this page's arrays and the
    // parts of PdfFont that stay fixed after construction.
    QByteArray stream() const;
    void writeText(PdfBytes& s, const Text& t) const;
};

void PdfReportWriter::placeText(PageDrawing& page, const PdfBytes& drawing, const PlacedObject& o)
{
    const QRectF r(o.rect);
    // A slice shows part of a taller text. It is laid out at full height, so that each slice
    // breaks and aligns its lines alike, then moved up: with a full height of 1000, a rectangle
    // 400 high and clipTop 400, the part from 400 to 800 shows.
    const bool slice = o.clipTop > 0 || (o.fullHeight > 0 && o.fullHeight != o.rect.height());
    const QSizeF box(r.width(), slice ? o.fullHeight : r.height());
    if (o.rich)
        m_richText = shapeRichText(*o.rich, QRectF(0, o.clipTop, r.width(), r.height()), slice,
                                   [this](const QGlyphRun& run, const QString& text, bool* readsBack) {
                                       const int index = fontIndex(run.rawFont());
                                       if (index >= 0) {
                                           // Records the run's use as shape() does for plain text,
                                           // again with useText() ahead of readsBack().
                                           PdfFont& font = *m_fonts[size_t(index)];
                                           font.useGlyphs(run.glyphIndexes().constData(), run.glyphIndexes().size());
                                           font.useText(text);
                                           *readsBack = *readsBack && font.readsBack(run.glyphIndexes());
                                       }
                                       return index;
                                   });
    // All three results live in members that a later text overwrites, so what the page needs is
    // copied out below.
    const Shaped& text = o.rich ? m_richText
                         : shapeSimple(o.text, o.font, box, o.alignment, &m_simple) ? m_simple
                                                                                   : shaped(o, box);
    if (text.failed) {
        m_failed = true;
        return;
    }
    if (text.runs.empty())
        return;
    PageDrawing::Text& t = page.texts.emplace_back();
    // Remembers how much had been drawn before this text, so that stream() can keep the objects in
    // their order where they overlap.
    t.drawingEnd = drawing.size();
    t.rect = r;
    t.origin = QPointF(r.left(), r.top() - (slice ? o.clipTop : 0));
    t.clip = slice || text.clip;
    t.firstRun = qsizetype(page.runs.size());
    t.runs = qsizetype(text.runs.size());
    t.underlines = text.underlines;
    t.underlineWidth = text.underlineWidth;
    for (const Run& run : text.runs) {
        // Must come before the two inserts, as the sizes of the arrays at this point are where the
        // run begins.
        page.runs.push_back({m_fonts[size_t(run.font)].get(), run.size, qsizetype(page.glyphs.size()), run.glyphs.size(),
                             run.actualText, run.spanEnds});
        page.glyphs.insert(page.glyphs.end(), run.glyphs.cbegin(), run.glyphs.cend());
        page.positions.insert(page.positions.end(), run.positions.cbegin(), run.positions.cend());
    }
}

QByteArray PdfReportWriter::PageDrawing::stream() const
{
    // An estimate to avoid regrowing; PdfBytes makes room if it falls short.
    PdfBytes s(drawing.size() + qsizetype(glyphs.size()) * 3 + qsizetype(texts.size()) * 80 + 1024);
    // Weaves texts into the drawing: 500 bytes with texts at 120, 120 and 300 give bytes 0 to 120,
    // two texts, bytes 120 to 300, the third text, then the rest.
    qsizetype drawn = 0;
    for (const Text& t : texts) {
        s.put(drawing.constData() + drawn, t.drawingEnd - drawn);
        drawn = t.drawingEnd;
        writeText(s, t);
    }
    s.put(drawing.constData() + drawn, drawing.size() - drawn);
    return s.take();
}

void PdfReportWriter::PageDrawing::writeText(PdfBytes& s, const Text& t) const
{
    const QRectF& r = t.rect;
    const QPointF& origin = t.origin;
    if (t.clip) {
        // Saved here and restored by the last Q, so the clip covers the underlines as well and
        // ends with this text.
        s.put("q ");
        for (const double v : {r.left(), r.top(), r.width(), r.height()})
            s.number(v);
        s.put("re W n\n");
    }
    s.put("BT\n");
    for (qsizetype k = t.firstRun; k < t.firstRun + t.runs; ++k) {
        const GlyphRun& run = runs[size_t(k)];
        const PdfFont& font = *run.font;
        if (!run.actualText.isEmpty()) {
            s.put("/Span <</ActualText ");
            s.put(run.actualText);
            s.put(">> BDC\n");
        }
        s.put('/');
        s.put(font.resourceName());
        s.put(' ');
        s.number(run.size);
        s.put("Tf\n");
        qsizetype i = run.first;
        const qsizetype end = run.first + run.count;
        while (i < end) {
            // One line of glyphs on the same baseline: a text matrix, then the glyphs with
            // the layout's corrections to the font's advances.
            const QPointF start = positions[size_t(i)] + origin;
            // The page matrix turns the y axis over, so the text matrix turns it back; without the
            // -1 the glyphs would stand on their heads.
            s.put("1 0 0 -1 ");
            s.number(start.x());
            s.number(start.y());
            s.put("Tm [(");
            double pen = positions[size_t(i)].x();
            const double baseline = positions[size_t(i)].y();
            // The first glyph always matches its own baseline, so each round of the outer loop
            // moves on.
            for (; i < end && positions[size_t(i)].y() == baseline; ++i) {
                // Thousandths of the font size, which TJ subtracts: with the pen at 110, a glyph
                // due at 112 and size 200, the number is -10 and moves 2 to the right.
                const double shift = (pen - positions[size_t(i)].x()) * 1000.0 / run.size;
                // Smaller corrections are left out to keep the stream short; at size 200 the limit
                // is 0.01 twips.
                if (std::abs(shift) >= 0.05) {
                    s.put(") ");
                    s.number(shift);
                    s.put('(');
                }
                s.code(glyphs[size_t(i)]);
                // Where the font's own advance would put the next glyph, counted from the layout's
                // position for this one.
                pen = positions[size_t(i)].x() + font.advance(glyphs[size_t(i)]) * run.size / 1000.0;
            }
            s.put(")] TJ\n");
        }
        if (run.spanEnds)
            s.put("EMC\n");
    }
    s.put("ET\n");
    if (!t.underlines.empty()) {
        // Paths may not be drawn between BT and ET, so underlines follow the text. Butt caps
        // replace the page's projecting ones, which would lengthen each underline, and q and Q
        // keep cap and width from later lines.
        s.put("q 0 J ");
        s.number(t.underlineWidth);
        s.put("w\n");
        for (const QLineF& l : t.underlines) {
            s.number(l.x1() + origin.x());
            s.number(l.y1() + origin.y());
            s.put("m ");
            s.number(l.x2() + origin.x());
            s.number(l.y2() + origin.y());
            s.put("l S\n");
        }
        s.put("Q\n");
    }
    if (t.clip)
        s.put("Q\n");
}

// Writes a picture once and returns its object number on later calls. A suitable JPEG goes in
// unchanged, another photograph is encoded anew, and the rest is stored as deflated RGB.
int PdfReportWriter::imageObject(const Picture& picture)
{
    const auto found = m_images.constFind(&picture);
    if (found != m_images.cend())
        return found.value();
    const int number = m_file->reserve();
    const auto head = [](QSize size, const char* space) -> QByteArray {
        return QByteArray(" /Type /XObject /Subtype /Image /Width ") + QByteArray::number(size.width()) + " /Height "
               + QByteArray::number(size.height()) + " /ColorSpace /" + space + " /BitsPerComponent 8";
    };
    QSize size;
    const int components = picture.isPhotograph() ? jpegComponents(picture.jpeg(), &size) : 0;
    if (components > 0) {
        // Passed as raw because the data is already in the filter named here; PdfFile must not
        // deflate it or name a filter of its own.
        m_file->writeStream(number, head(size, components == 1 ? "DeviceGray" : "DeviceRGB") + " /Filter /DCTDecode",
                            picture.jpeg(), true);
    } else if (picture.isPhotograph()) {
        const QImage image = picture.image().convertToFormat(QImage::Format_RGB888);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(94);
        writer.write(image);
        m_file->writeStream(number, head(image.size(), "DeviceRGB") + " /Filter /DCTDecode", buffer.data(), true);
    } else {
        const QImage source = picture.image();
        const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
        QByteArray pixels;
        pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
        // QImage pads each row to a multiple of 4 bytes and PDF rows have no such padding: at a
        // width of 5, 15 of 16 bytes are copied.
        for (int y = 0; y < rgb.height(); ++y)
            pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
        QByteArray mask;
        // RGB888 has no transparency, so the alpha channel becomes a grey image of its own that
        // the picture names as its soft mask.
        if (source.hasAlphaChannel()) {
            const QImage alpha = source.convertToFormat(QImage::Format_Alpha8);
            QByteArray a;
            for (int y = 0; y < alpha.height(); ++y)
                a.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), alpha.width());
            const int maskObject = m_file->reserve();
            m_file->writeStream(maskObject, head(alpha.size(), "DeviceGray"), a);
            mask = " /SMask " + QByteArray::number(maskObject) + " 0 R";
        }
        m_file->writeStream(number, head(rgb.size(), "DeviceRGB") + mask, pixels);
    }
    m_images.insert(&picture, number);
    return number;
}

void PdfReportWriter::drawPicture(PdfBytes& s, const PlacedObject& o)
{
    if (!o.picture || o.picture->size().isEmpty())
        return;
    const QRectF frame(o.rect);
    // Fitted into the frame and centred: 400 by 300 in a frame of 1000 by 1000 becomes 1000 by
    // 750, with 125 free above and below.
    const QSizeF size = QSizeF(o.picture->size()).scaled(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.left() + (frame.width() - size.width()) / 2,
                        frame.top() + (frame.height() - size.height()) / 2, size.width(), size.height());
    // m_images goes by address, so the picture is held to keep another from taking the same
    // address later. The test works only before imageObject() adds the entry.
    if (!m_images.contains(o.picture.get()))
        m_held.push_back(o.picture);
    const int image = imageObject(*o.picture);
    s.put("q ");
    // An image fills the unit square with its top at 1, so the height is negative and the origin
    // is the bottom edge, to stand upright on the flipped page.
    s.number(target.width());
    s.put("0 0 ");
    s.number(-target.height());
    s.number(target.left());
    s.number(target.bottom());
    s.put("cm /Im");
    s.put(QByteArray::number(image));
    s.put(" Do Q\n");
}

bool PdfReportWriter::writePage(const RenderedPage& page)
{
    auto drawing = std::make_shared<PageDrawing>();
    // The previous page's counts serve as a guess at what this one needs.
    drawing->texts.reserve(m_lastTexts);
    drawing->runs.reserve(m_lastTexts);
    drawing->glyphs.reserve(m_lastGlyphs);
    drawing->positions.reserve(m_lastGlyphs);
    PdfBytes s(4096);
    // From twips downwards to points upwards: on a page 16838 high, y 0 lands at 841.9 and y 16838
    // at 0.
    s.put("0.05 0 0 -0.05 0 ");
    s.number(m_page.height() / 20.0);
    s.put("cm 2 J 2 j 0 g 0 G\n");
    int width = -1;
    // Writes the width only when it changes. This holds across texts, because they set their own
    // width between q and Q.
    const auto lineWidth = [&](int w) {
        if (w == width)
            return;
        width = w;
        s.number(w);
        s.put("w\n");
    };
    for (const PlacedObject& o : page.objects) {
        const QRectF r(o.rect);
        switch (o.kind) {
        case ObjectKind::Field:
        case ObjectKind::Text:
            placeText(*drawing, s, o);
            break;
        case ObjectKind::Line:
            lineWidth(o.lineWidth);
            s.number(r.left());
            s.number(r.top());
            s.put("m ");
            // A line is drawn along the longer side of its rectangle, so it is either vertical or
            // horizontal, and horizontal when the sides are equal.
            if (r.height() > r.width()) {
                s.number(r.left());
                s.number(r.bottom());
            } else {
                s.number(r.right());
                s.number(r.top());
            }
            s.put("l S\n");
            break;
        case ObjectKind::Box:
            lineWidth(o.lineWidth);
            for (const double v : {r.left(), r.top(), r.width(), r.height()})
                s.number(v);
            s.put("re S\n");
            break;
        case ObjectKind::Picture:
            drawPicture(s, o);
            break;
        case ObjectKind::Subreport:
            break;
        }
        // Leaves before the page is added to m_pages; m_failed then makes finish() refuse the
        // document.
        if (m_failed)
            return false;
    }
    const int content = m_file->reserve();
    // Taken only after the last object, since the texts' drawingEnd offsets count into these
    // bytes.
    drawing->drawing = s.take();
    m_lastTexts = drawing->texts.size();
    m_lastGlyphs = drawing->glyphs.size();
    // The lambda shares ownership of the page, which lives until its stream is made. Nothing may
    // change it from here on, as a worker may already be reading.
    m_file->writeStream(content, QByteArray(), [drawing] { return drawing->stream(); });
    const int pageObject = m_file->reserve();
    m_pages.push_back(pageObject);
    PdfBytes dict(256);
    dict.put("<< /Type /Page /Parent ");
    dict.put(QByteArray::number(m_pagesObject));
    dict.put(" 0 R /MediaBox [0 0 ");
    dict.number(m_page.width() / 20.0);
    dict.number(m_page.height() / 20.0);
    dict.put("] /Resources ");
    dict.put(QByteArray::number(m_resources));
    dict.put(" 0 R /Contents ");
    dict.put(QByteArray::number(content));
    dict.put(" 0 R >>");
    m_file->writeObject(pageObject, dict.take());
    return true;
}

bool PdfReportWriter::finish()
{
    if (m_failed)
        return false;
    QByteArray resources = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font <<";
    // Fonts are written now that all pages have recorded their glyphs. One resource dictionary
    // lists them and the pictures for every page.
    for (const auto& font : m_fonts) {
        font->write(*m_file);
        resources += " /" + font->resourceName() + ' ' + QByteArray::number(font->objectNumber()) + " 0 R";
    }
    resources += " >> /XObject <<";
    // The name repeats the object number, matching what drawPicture() put in the page streams.
    for (const int image : std::as_const(m_images))
        resources += " /Im" + QByteArray::number(image) + ' ' + QByteArray::number(image) + " 0 R";
    m_file->writeObject(m_resources, resources + " >> >>");
    // Kids are in the order of the writePage() calls, which is the order readers show the pages
    // in.
    QByteArray kids = "<< /Type /Pages /Count " + QByteArray::number(qsizetype(m_pages.size())) + " /Kids [";
    for (const int p : m_pages)
        kids += QByteArray::number(p) + " 0 R ";
    m_file->writeObject(m_pagesObject, kids + "] >>");
    const int catalog = m_file->reserve();
    m_file->writeObject(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(m_pagesObject) + " 0 R >>");
    const int info = m_file->reserve();
    m_file->writeObject(info, "<< /Title " + pdfText(m_title) + " /Creator " + pdfText(QStringLiteral("VESK"))
                                  + " /Producer " + pdfText(QStringLiteral("VESK")) + " /CreationDate (D:"
                                  + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                                  + "Z) >>");
    return m_file->finish(catalog, info);
}

} // namespace vesk::report
