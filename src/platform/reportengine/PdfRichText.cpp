/*
 * Turns a rich field's laid-out document into placed glyph runs and underlines, which the PDF
 * writer then draws. drawnAsGlyphs decides first: shapeRichText checks none of the formats it
 * turns away, so a list marker or a colour would be lost without notice. Shaping goes block by
 * block, line by line and run by run, asks the caller's callback for each run's font index, and
 * gives a line its text where the glyphs alone would not read back.
 */
#include "platform/reportengine/PdfRichText.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <cmath>

namespace vesk::report {

bool shapedOtherwise(QStringView text)
{
    for (const QChar c : text)
        switch (c.script()) {
        // Digits, spaces and punctuation are Common, so they never decide. One character of an
        // unlisted script is enough, even Chinese, at the cost of a longer file only.
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            break;
        default:
            return true;
        }
    return false;
}

QByteArray pdfTextString(const QString& text)
{
    QByteArray bytes("<FEFF");
    // The added bit 16 keeps the leading zeros: 'A' is 41 in hex, becomes 10041, and mid(1) leaves
    // 0041.
    for (const QChar c : text)
        bytes += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return bytes + '>';
}

bool drawnAsGlyphs(const QTextDocument& doc)
{
    if (!doc.rootFrame()->childFrames().isEmpty())
        return false;
    const auto black = [](const QTextFormat& f) {
        return !f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush
               || f.foreground().color() == QColor(Qt::black);
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        if (block.textList() || bf.hasProperty(QTextFormat::BackgroundBrush)
            || bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // Other underline styles, such as a wavy one, are refused because shapeRichText draws
            // each underline as a plain line.
            if (f.isImageFormat() || f.objectType() != QTextFormat::NoObject || f.hasProperty(QTextFormat::BackgroundBrush)
                || f.fontStrikeOut() || f.fontOverline() || !black(f)
                || (f.underlineStyle() != QTextCharFormat::NoUnderline
                    && f.underlineStyle() != QTextCharFormat::SingleUnderline))
                return false;
        }
    }
    return true;
}

PdfReportWriter::Shaped shapeRichText(const QTextDocument& doc, const QRectF& shown, bool sliced, const RunFont& font)
{
    PdfReportWriter::Shaped out;
    out.clip = true;
    doc.documentLayout()->documentSize(); // lays the document out when it is not yet
    // A slice leaves out the lines that only touch its edges: they print on the other page.
    const double shownTop = shown.top() + 1, shownBottom = shown.bottom() - 1;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QTextLayout* layout = block.layout();
        // Line positions are relative to their block. Results stay in document coordinates:
        // `shown` selects lines but is not subtracted.
        const QPointF at = layout->position();
        const QString text = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = at.y() + line.y();
            // With 100 to 200 shown, a line ending at 100.5 is skipped, while one from 190 to 204
            // is kept here and in a slice starting at 200.
            if (sliced && (top + line.height() < shownTop || top > shownBottom))
                continue;
            const size_t lineRuns = out.runs.size();
            bool readsBack = true;
            for (const QGlyphRun& run : line.glyphRuns()) {
                // The underline below reads the first position, so an empty run must not get
                // there.
                if (run.glyphIndexes().isEmpty())
                    continue;
                const int index = font(run, text, &readsBack);
                if (index < 0) {
                    out.failed = true;
                    return out;
                }
                PdfReportWriter::Run r = PdfReportWriter::Run::of(run, index, at);
                if (run.underline()) {
                    const QRectF bounds = run.boundingRect().translated(at.x(), 0);
                    // A first glyph at y 20 and an underline position of 1.2 give 20 + 2 + 0.5 =
                    // 22.5.
                    const double y = r.positions.front().y() + std::ceil(run.rawFont().underlinePosition()) + 0.5;
                    out.underlines.emplace_back(std::floor(bounds.left()), y, std::floor(bounds.right()), y);
                    out.underlineWidth = std::max(out.underlineWidth, run.rawFont().lineThickness());
                }
                out.runs.push_back(std::move(r));
            }
            const QString lineText = text.mid(line.textStart(), line.textLength()).trimmed();
            // A line that added no runs has none to carry the text. With a single run, the span
            // starts and ends on it.
            if (out.runs.size() > lineRuns && (!readsBack || shapedOtherwise(lineText))) {
                out.runs[lineRuns].actualText = pdfTextString(lineText);
                out.runs.back().spanEnds = true;
            }
        }
    }
    return out;
}

} // namespace vesk::report
