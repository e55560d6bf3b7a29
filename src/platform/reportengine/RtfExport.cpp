#include "platform/reportengine/RtfExport.h"

#include "platform/core/VeskError.h"
#include "platform/core/WholeFile.h"
#include "platform/reportengine/PageStore.h"
#include "platform/reportengine/RtfParagraphs.h"
#include "platform/reportengine/RtfRows.h"

#include <QBuffer>
#include <algorithm>
#include <functional>

namespace vesk::report {

namespace {

constexpr int MinRowHeight = 20; // twips
constexpr int MinSpacer = 10;    // a gap narrower than this is left to the next row
constexpr int MinClosing = 2;
// The body reaches this far into the footer's top: a word processor rounds each row's height
// to its own unit, and a page filled to its last line would run over by a few twips.
constexpr int FootSlack = 30;
// Rows of one table at most: a word processor (LibreOffice Writer) splits a longer table of
// eight or more columns at a page well before its foot, so longer runs of rows are parted
// by a paragraph of MinClosing.
constexpr int MaxTableRows = 20;

QString border(const char* side, int width)
{
    if (width <= 0)
        return QString();
    return QStringLiteral("\\clbrdr%1\\brdrs\\brdrw%2").arg(QLatin1String(side)).arg(width);
}

// Every page is a section of its own, in the page's size and margins, with the page's
// header and footer as the section's; the body flows in table rows placed as on the page.
class RtfWriter
{
public:
    // Writes the document of `count` pages, read one at a time by `pageAt`, to `out`. The body
    // goes to `scratch` first: the font table that opens the document is known only once every
    // page is written, and so only one page is held at a time. False when a write failed.
    bool write(QIODevice& out, QIODevice& scratch, QSize size, QMargins margins, int count,
               const std::function<RenderedPage(int)>& pageAt)
    {
        m_size = size;
        m_margins = margins;
        for (int p = 0; p < count; ++p) {
            const QByteArray text = (p > 0 ? QByteArrayLiteral("\\sect\n") : QByteArray()) + page(pageAt(p)).toLatin1();
            if (scratch.write(text) != text.size())
                return false;
        }
        const QByteArray head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl%1}\n"
                                               "\\paperw%2\\paperh%3\\margl%4\\margr%5\\margt%6\\margb%7\\widowctrl0\n")
                                    .arg(m_text.fontTable())
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(margins.left())
                                    .arg(margins.right())
                                    .arg(margins.top())
                                    .arg(margins.bottom())
                                    .toLatin1();
        if (out.write(head) != head.size() || !scratch.seek(0))
            return false;
        while (!scratch.atEnd()) {
            const QByteArray chunk = scratch.read(1 << 20);
            if (chunk.isEmpty() || out.write(chunk) != chunk.size())
                return false;
        }
        return out.write("\\par}\n") == 6;
    }

private:
    QString page(const RenderedPage& page)
    {
        const QMargins m = m_margins;
        const int height = m_size.height();
        const int bodyTop = page.bodyBottom > 0 ? page.bodyTop : m.top();
        const int bodyBottom = page.bodyBottom > 0 ? page.bodyBottom : height - m.bottom();
        m_marginLeft = m.left();
        m_textRight = m_size.width() - m.right();
        QString out = QStringLiteral("\\sectd\\sbkpage\\pgwsxn%1\\pghsxn%2\\marglsxn%3\\margrsxn%4\\margtsxn%5"
                                     "\\margbsxn%6\\headery%7\\footery%8\n")
                          .arg(m_size.width())
                          .arg(height)
                          .arg(m.left())
                          .arg(m.right())
                          .arg(bodyTop)
                          .arg(height - bodyBottom - FootSlack)
                          .arg(m.top())
                          .arg(m.bottom());
        // A word processor sets the footer on the bottom margin and lets the header grow
        // into the body: each fills its part of the page, so that the body keeps its place.
        int end = 0;
        const QString header = area(page, PageArea::Header, m.top(), end);
        if (!header.isEmpty())
            out += QStringLiteral("{\\header ") + header + spacer(bodyTop - end) + QStringLiteral("\\par}\n");
        const QString footer = area(page, PageArea::Footer, bodyBottom + FootSlack, end);
        if (!footer.isEmpty())
            out += QStringLiteral("{\\footer ") + footer + spacer(height - m.bottom() - end) + QStringLiteral("\\par}\n");
        return out + area(page, PageArea::Body, bodyTop, end) + spacer(MinClosing);
    }

    // A paragraph of that height without text: the space above a row, or what ends a header,
    // a footer or a page after its last row.
    static QString spacer(int height)
    {
        return QStringLiteral("\\pard\\plain\\sl-%1\\slmult0\\fs2 ").arg(std::max(MinClosing, height));
    }

    // The rows of one area of the page from flowTop; `end` is where they end.
    QString area(const RenderedPage& page, PageArea which, int flowTop, int& end)
    {
        end = flowTop;
        std::vector<const PlacedObject*> objects;
        for (const PlacedObject& o : page.objects)
            if (o.area == which)
                objects.push_back(&o);
        if (objects.empty())
            return QString();
        const RtfRows layout = rtfRows(objects);
        // Rows of one table share their left and right ends: a word processor places the
        // table by one of them. Cells without objects fill each row out to them.
        int left = m_marginLeft, right = m_textRight;
        for (const RtfRow& r : layout.rows)
            if (!r.cells.empty()) {
                left = std::min(left, r.cells.front().left);
                right = std::max(right, r.cells.back().right);
            }
        QString out;
        for (const PlacedObject* o : layout.frames)
            out += m_text.framed(*o);
        int y = flowTop;
        int below = 0; // the border under the row before, which a word processor sets below the table it ends
        int inTable = 0; // rows since the last paragraph
        for (const RtfRow& r : layout.rows) {
            const int gap = r.top - y;
            int top = y;
            // A page opens with a paragraph: a word processor takes the section's page from it.
            const bool opensPage = which == PageArea::Body && &r == &layout.rows.front();
            const bool parts = inTable >= MaxTableRows && r.bottom - y - below - MinClosing >= MinRowHeight;
            if (opensPage || parts || (gap >= MinSpacer && r.framedAbove())) {
                const int space = std::max(MinClosing, gap - below);
                out += spacer(space) + QStringLiteral("\\par\n");
                top = y + space + below;
                inTable = 0;
            }
            ++inTable;
            const int height = std::max(MinRowHeight, r.bottom - top);
            out += row(r, top, height, left, right, top == y ? below : 0);
            y = top + height;
            below = 0;
            for (const RtfCell& c : r.cells)
                below = std::max(below, c.borderBottom);
        }
        end = y;
        return out;
    }

    // `above`: the border under the row before in the same table, which its cells' text sits below.
    QString row(const RtfRow& r, int top, int height, int left, int right, int above)
    {
        if (r.cells.empty())
            return QString();
        const auto blank = [](int from, int to) {
            RtfCell c;
            c.left = from;
            c.right = to;
            return c;
        };
        std::vector<RtfCell> cells;
        if (r.cells.front().left > left)
            cells.push_back(blank(left, r.cells.front().left));
        cells.insert(cells.end(), r.cells.begin(), r.cells.end());
        if (r.cells.back().right < right)
            cells.push_back(blank(r.cells.back().right, right));
        QString out = QStringLiteral("\\trowd\\trgaph0\\trleft%1\\trrh%2\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0"
                                     "\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3")
                          .arg(left - m_marginLeft)
                          .arg(height);
        for (const RtfCell& c : cells)
            out += border("t", c.borderTop) + border("l", c.borderLeft) + border("b", c.borderBottom)
                   + border("r", c.borderRight) + QStringLiteral("\\cellx%1").arg(c.right - m_marginLeft);
        out += u'\n';
        for (const RtfCell& c : cells)
            out += cell(c, top, above);
        return out + QStringLiteral("\\row\n");
    }

    QString cell(const RtfCell& c, int top, int above)
    {
        QStringList paragraphs;
        int y = top + std::max(c.borderTop, above); // a word processor sets a cell's text below its top border
        for (const PlacedObject* o : c.objects)
            paragraphs += m_text.inCell(*o, c.left, c.right, y);
        if (paragraphs.isEmpty())
            return QStringLiteral("\\pard\\plain\\intbl\\fs2\\cell\n");
        return paragraphs.join(QStringLiteral("\\par\n")) + QStringLiteral("\\cell\n");
    }

    RtfParagraphs m_text;
    QSize m_size;
    QMargins m_margins;
    int m_marginLeft = 0;
    int m_textRight = 0;
};

} // namespace

QString pagesToRtf(const RenderedReport& report)
{
    QBuffer out, scratch;
    out.open(QIODevice::WriteOnly);
    scratch.open(QIODevice::ReadWrite);
    RtfWriter().write(out, scratch, report.pageSize, report.margins, report.pageCount(),
                      [&](int p) { return report.pages[size_t(p)]; });
    return QString::fromLatin1(out.data());
}

namespace {

// The document written to the file, its body first to a scratch file beside it.
void writeFile(const QString& path, QSize size, QMargins margins, int count,
               const std::function<RenderedPage(int)>& pageAt)
{
    WholeFile file(path);
    WholeFile scratch(path); // never committed
    const bool written = RtfWriter().write(file, scratch, size, margins, count, pageAt);
    scratch.raiseFailure();
    file.raiseFailure();
    if (!written)
        throw VeskError(75, QStringLiteral("Path/File access error: %1").arg(path));
    file.commit();
}

} // namespace

void writeRtf(const RenderedReport& report, const QString& path)
{
    writeFile(path, report.pageSize, report.margins, report.pageCount(), [&](int p) { return report.pages[size_t(p)]; });
}

void writeRtf(const PageStore& pages, const QString& path)
{
    writeFile(path, pages.pageSize(), pages.margins(), pages.pageCount(), [&](int p) { return pages.page(p); });
}

} // namespace vesk::report
