#pragma once

#include "platform/reportengine/RenderedReport.h"

#include <QByteArray>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

namespace vesk::report {

class PdfBytes;
class PdfFile;
class PdfFont;
class PlainGlyphs;

// Writes laid-out pages to a PDF of their own: the texts as glyph runs of embedded
// TrueType fonts, lines and boxes as strokes, pictures as images (a photograph's JPEG
// passed through). The texts are laid out as QPainter::drawText lays out a rectangle's
// word-wrapped text, so the pages look as Qt's PDF engine draws them, in a fraction of
// its time; a rich field's lines as Qt laid them out (PdfRichText). Pages with rich text
// it cannot draw so, or fonts without TrueType outlines, it leaves to Qt's engine
// (supports).
class PdfReportWriter
{
public:
    // `threads` deflate the pages beside the caller's; -1 as many as the machine spares.
    PdfReportWriter(QIODevice& out, QSize pageTwips, const QString& title, int threads = -1);
    ~PdfReportWriter();
    PdfReportWriter(const PdfReportWriter&) = delete;
    PdfReportWriter& operator=(const PdfReportWriter&) = delete;

    static bool supports(const RenderedReport& report);

    // False once a text needed a font that cannot be embedded; the file is then unusable.
    bool writePage(const RenderedPage& page);
    // False when the file could not be written whole.
    bool finish();

    // A text as drawn in its rectangle, relative to the rectangle's top left.
    struct Run
    {
        int font = 0; // index into m_fonts
        double size = 0;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        // The text of a line whose glyphs do not map one to one onto its characters: a span
        // from the line's first run to its last carries it, for text extraction.
        QByteArray actualText;
        bool spanEnds = false;

        // A glyph run of a laid-out line in the font of that index, its glyphs placed at `at`.
        static Run of(const QGlyphRun& run, int font, QPointF at);
    };
    struct Shaped
    {
        std::vector<Run> runs;
        std::vector<QLineF> underlines;
        double underlineWidth = 0;
        bool clip = false;
        bool failed = false;
    };

private:
    const Shaped& shaped(const PlacedObject& o, QSizeF box);
    Shaped shape(const QString& text, const ObjectFont& font, QSizeF box, Qt::Alignment alignment);
    bool shapeSimple(const QString& text, const ObjectFont& font, QSizeF box, Qt::Alignment alignment, Shaped* out);
    int fontIndex(const QRawFont& font);
    struct PageDrawing;
    void placeText(PageDrawing& page, const PdfBytes& drawing, const PlacedObject& o);
    void drawPicture(PdfBytes& s, const PlacedObject& o);
    int imageObject(const Picture& picture);

    std::unique_ptr<PdfFile> m_file;
    QSize m_page;
    QString m_title;
    int m_pagesObject = 0;
    int m_resources = 0;
    std::vector<int> m_pages;
    std::vector<std::unique_ptr<PdfFont>> m_fonts;
    QHash<QString, int> m_fontByKey;
    int m_lastFont = -1; // the font last looked up
    QHash<const Picture*, int> m_images;
    std::vector<PicturePtr> m_held; // keeps the pictures of m_images alive
    QHash<QString, Shaped> m_cache;
    struct Plain
    {
        ObjectFont font;
        std::unique_ptr<PlainGlyphs> glyphs;
        int fontIndex = -1;
    };
    std::vector<Plain> m_plain;
    Shaped m_simple; // the last one-line text, its lists kept for the next
    Shaped m_richText; // the last rich field
    size_t m_lastTexts = 0, m_lastGlyphs = 0; // the last page's, to reserve for the next

    bool m_failed = false;
};

} // namespace vesk::report
