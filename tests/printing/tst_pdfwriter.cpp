// The program's own PDF writer against Qt's PDF engine: the same pages look the same and
// give the same text back.
#include "LayoutRuns.h"
#include "PdfText.h"

#include "platform/reportengine/PagePainter.h"
#include "platform/reportengine/PageStore.h"
#include "platform/reportengine/PdfReportWriter.h"
#include "platform/reportengine/Picture.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/ReportOutput.h"
#include "platform/reportengine/TwipsText.h"
#include "platform/ui/DesignFonts.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QTextLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <poppler-qt6.h>

using namespace vesk::report;
using namespace vesk::test;

namespace {

// Rectangles are in twips, 1440 to the inch. A text placed this way is whole; to make a slice of
// it the caller sets fullHeight and clipTop afterwards.
PlacedObject text(const QString& s, QRect rect, Qt::Alignment alignment, ObjectFont font = {})
{
    PlacedObject o;
    o.kind = ObjectKind::Field;
    o.text = s;
    o.rect = rect;
    o.alignment = alignment;
    o.font = font;
    return o;
}

// Also used for pictures, with a width of 0; the caller then adds the picture.
PlacedObject stroke(ObjectKind kind, QRect rect, int width)
{
    PlacedObject o;
    o.kind = kind;
    o.rect = rect;
    o.lineWidth = width;
    return o;
}

// Red fills the left half and blue the upper right quarter. The lower right quarter, 60 by 40
// pixels, stays transparent, so a writer that drops the transparency shows a block of colour
// there. The fill comes first because a new QImage has undefined contents.
QImage colours()
{
    QImage image(120, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, 0, 60, 80, Qt::red);
    p.fillRect(60, 0, 60, 40, Qt::blue);
    return image;
}

// Two pages: texts of every alignment, wrapped, clipped, underlined, in bold and italic,
// with a character the layout's font lacks; a text sliced over the page end; ruled lines,
// boxes, a picture with transparency and a photograph.
RenderedReport pages(const QString& photograph)
{
    RenderedReport r;
    // A4 in twips, about 8.27 by 11.69 inches.
    r.pageSize = QSize(11906, 16838);
    r.pages.resize(2);
    auto& first = r.pages[0].objects;
    ObjectFont bold{QString(), 12, true};
    ObjectFont italic{QStringLiteral("Times New Roman"), 9, false, true};
    ObjectFont underlined{QString(), 10, false, false, true};
    first.push_back(text(QStringLiteral("Survey Report Bill Issued"), QRect(1000, 700, 9000, 300), Qt::AlignHCenter, bold));
    first.push_back(text(QStringLiteral("Left 12/07/2014"), QRect(1000, 1200, 3000, 240), Qt::AlignLeft));
    first.push_back(text(QStringLiteral("1,23,456.00"), QRect(4000, 1200, 2000, 240), Qt::AlignRight));
    first.push_back(text(QStringLiteral("Centred AVAWAY"), QRect(6000, 1200, 3000, 600), Qt::AlignHCenter | Qt::AlignVCenter));
    first.push_back(text(QStringLiteral("Bottom"), QRect(9000, 1200, 1500, 600), Qt::AlignRight | Qt::AlignBottom, italic));
    // Words with ffi, ff and fl may be drawn with ligatures, and must still read back as separate
    // letters. The line feed forces a break where the wrapping would not.
    first.push_back(text(QStringLiteral("A long remark that wraps over several lines of its box, "
                                        "with words like office, affidavit and fluffy.\nA line of its own."),
                         QRect(1000, 2000, 3000, 1500), Qt::AlignLeft));
    first.push_back(text(QStringLiteral("A text too long for its little box"), QRect(4500, 2000, 1200, 240), Qt::AlignLeft));
    first.push_back(text(QStringLiteral("Underlined heading"), QRect(6000, 2000, 3000, 300), Qt::AlignLeft, underlined));
    first.push_back(text(QStringLiteral("Amount ₹ 2,500 – café"), QRect(6000, 2500, 4000, 300), Qt::AlignLeft));
    // Spaces at both ends of a right-aligned text show whether the two engines count them alike
    // when they place the words.
    first.push_back(text(QStringLiteral(" spaced  "), QRect(6000, 2900, 2000, 300), Qt::AlignRight));
    // A line is a rectangle without height or without width; lineWidth gives its thickness.
    first.push_back(stroke(ObjectKind::Line, QRect(1000, 3800, 9000, 0), 15));
    first.push_back(stroke(ObjectKind::Line, QRect(5000, 3800, 0, 2000), 30));
    first.push_back(stroke(ObjectKind::Box, QRect(1000, 4000, 3000, 1500), 15));
    PlacedObject logo = stroke(ObjectKind::Picture, QRect(1200, 6000, 2880, 1440), 0);
    // The 120 by 80 image goes into a box twice as wide as it is high, so its sides are not in the
    // proportion of the box and a difference in fitting would show.
    logo.picture = Picture::fromImage(colours());
    first.push_back(logo);
    PlacedObject photo = stroke(ObjectKind::Picture, QRect(5500, 6000, 4320, 2880), 0);
    // The rectangle is set before the file is loaded, since its size is handed to the loader.
    photo.picture = Picture::fromFile(photograph, photo.rect.size());
    first.push_back(photo);
    PlacedObject slice = text(QStringLiteral("First line\nSecond line\nThird line\nFourth line"),
                              QRect(1000, 15800, 3000, 500), Qt::AlignLeft);
    // The whole text is 1000 high and each page shows 500 of it: the first from 0, the second from
    // clipTop 500, so the two slices meet without a gap or a repeated line. push_back stores a
    // copy, which lets the same variable serve for the second page.
    slice.fullHeight = 1000;
    first.push_back(slice);
    slice.rect = QRect(1000, 700, 3000, 500);
    slice.clipTop = 500;
    r.pages[1].objects.push_back(slice);
    // The same picture on a second page covers a picture used more than once in a file.
    r.pages[1].objects.push_back(logo);
    return r;
}

// Draws the report with paintPage on Qt's own PDF engine, as the reference for the program's
// writer. The page is set up before the painter begins, because the first page starts with the
// painter.
void writeWithQt(const RenderedReport& report, const QString& path)
{
    QPdfWriter writer(path);
    // At 1440 dots to the inch one device unit is one twip, so the objects can be painted without
    // scaling. ExactMatch below keeps Qt from replacing the size by a standard one close to it.
    writer.setResolution(1440);
    writer.setPageSize(QPageSize(QSizeF(report.pageSize.width() / 1440.0, report.pageSize.height() / 1440.0),
                                 QPageSize::Inch, QString(), QPageSize::ExactMatch));
    // Without margins the origin is the corner of the sheet, from which the layout measures.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int i = 0; i < report.pageCount(); ++i) {
        // The painter already stands on a first page, so a new one is asked for only between
        // pages; otherwise the file would begin with an empty page.
        if (i > 0)
            writer.newPage();
        paintPage(painter, report.pages[size_t(i)]);
    }
}

// Draws the pages at 100 dots to the inch, so an A4 page is about 827 by 1169 pixels. A file that
// cannot be loaded gives an empty list, which is why callers check the number of images before
// comparing. RGB32 gives the four-byte pixels that differing() reads.
QList<QImage> rendered(const QString& pdf)
{
    QList<QImage> images;
    const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
    if (!doc)
        return images;
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    for (int i = 0; i < doc->numPages(); ++i)
        images << doc->page(i)->renderToImage(100, 100).convertToFormat(QImage::Format_RGB32);
    return images;
}

// The share of pixels whose colour differs visibly. Qt's engine rounds a page to whole
// points, the writer keeps the layout's size: the pages compare over what both cover.
double differing(const QImage& a, const QImage& b)
{
    // Rounding the page size can cost one pixel in a direction. A larger gap means pages of
    // different size, and the answer 1 fails any limit.
    if (std::abs(a.width() - b.width()) > 1 || std::abs(a.height() - b.height()) > 1)
        return 1;
    const QSize common = a.size().boundedTo(b.size());
    qint64 n = 0;
    for (int y = 0; y < common.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        // The three channel differences are added, at most 765. A grey that is off by 32 in each
        // channel gives 96 and passes, one off by 33 gives 99 and counts, so slight differences in
        // smoothing are ignored.
        for (int x = 0; x < common.width(); ++x)
            if (std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x]))
                    + std::abs(qBlue(pa[x]) - qBlue(pb[x]))
                > 96)
                ++n;
    }
    return double(n) / (double(common.width()) * common.height());
}

// Pages of a register: forty rows of eight fields, each page's own numbers, and its number
// at its foot.
RenderedReport registerPages(int count)
{
    // The numbers in a cell depend on page, row and column: the last cell of the first page reads
    // 39/259, that of the thirtieth 1199/288. A page out of place or written twice is therefore
    // seen in its text.
    RenderedReport r;
    r.pageSize = QSize(11906, 16838);
    r.pages.resize(size_t(count));
    const ObjectFont small{QString(), 8};
    for (int p = 0; p < count; ++p) {
        auto& objects = r.pages[size_t(p)].objects;
        // The last column ends at 10580 of 11906 twips and the last row at 12920, above the rule
        // at 13100, so no cell runs into another object.
        for (int row = 0; row < 40; ++row)
            for (int col = 0; col < 8; ++col)
                objects.push_back(text(QStringLiteral("%1/%2").arg(p * 40 + row).arg(col * 37 + p),
                                       QRect(1080 + col * 1200, 1000 + row * 300, 1100, 220), Qt::AlignRight, small));
        objects.push_back(stroke(ObjectKind::Line, QRect(1080, 13100, 9600, 0), 15));
        objects.push_back(text(QStringLiteral("Page %1 of %2").arg(p + 1).arg(count), QRect(1080, 13300, 9600, 240),
                               Qt::AlignRight, small));
    }
    return r;
}

// The moment of writing apart.
QByteArray withoutDate(QByteArray pdf)
{
    // Cuts the entry up to its closing bracket, so files written in different seconds can be
    // compared byte for byte. Without such an entry the bytes come back unchanged.
    const qsizetype date = pdf.indexOf("/CreationDate (D:");
    return date < 0 ? pdf : pdf.remove(date, pdf.indexOf(')', date) + 1 - date);
}

// Writes into memory with the given number of threads. Any failure gives an empty array, so a
// caller must check that one result is not empty before comparing two, or two failures would look
// equal.
QByteArray writtenWith(const RenderedReport& report, int threads)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfReportWriter writer(buffer, report.pageSize, QStringLiteral("Register"), threads);
    for (const RenderedPage& page : report.pages)
        if (!writer.writePage(page))
            return QByteArray();
    // The data is complete only after finish(), so the buffer is read after it.
    if (!writer.finish())
        return QByteArray();
    return withoutDate(buffer.data());
}

// A file that cannot be opened gives an empty array, so a caller has to check for that before
// comparing.
QByteArray fileWithoutDate(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? withoutDate(file.readAll()) : QByteArray();
}

// An RTF document of these paragraphs (RTF control words and text), its letters beyond ASCII
// as \u escapes.
QString rtf(const QStringList& paragraphs)
{
    // \fs20 is 10 point, as RTF counts in half points, and \f1 is there for paragraphs that switch
    // to the second font.
    QString out = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}\\f0\\fs20 ");
    for (const QString& paragraph : paragraphs) {
        for (const QChar c : paragraph)
            out += c.unicode() < 128 ? QString(c) : QStringLiteral("\\u%1?").arg(int(c.unicode()));
        out += QStringLiteral("\\par ");
    }
    return out + u'}';
}

// Tells which engine wrote the file. Null when the file cannot be loaded.
QString producer(const QString& pdf)
{
    const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf);
    return doc ? doc->info(QStringLiteral("Producer")) : QString();
}

// The total is handed over after the last page, as in a print whose page count is known only at
// the end; the page number marks are filled in when a page is read back.
PageStore stored(const RenderedReport& report, const QString& total)
{
    PageStore store;
    store.setPageSize(report.pageSize);
    for (const RenderedPage& page : report.pages)
        store.add(page);
    store.setPageCountText(total);
    return store;
}

} // namespace

// The tests compare in three ways: pixels and text of the two engines' PDFs, bytes of two files
// without their date, and pages read back from a PageStore. They share one temporary folder, and
// some use the same file name in it, so a test has to write a file before it reads it.
class TestPdfWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void pagesLookAsQtDrawsThem()
    {
        const QString photograph = m_dir.filePath(QStringLiteral("photo.jpg"));
        QImage photo(400, 300, QImage::Format_RGB32);
        photo.fill(QColor(40, 120, 60));
        // The painter is a temporary and ends with this statement, so the picture is finished
        // before it is saved.
        QPainter(&photo).fillRect(100, 50, 200, 150, QColor(230, 200, 40));
        QVERIFY(photo.save(photograph, "JPEG", 90));
        const RenderedReport report = pages(photograph);
        const QString own = m_dir.filePath(QStringLiteral("own.pdf"));
        const QString qt = m_dir.filePath(QStringLiteral("qt.pdf"));
        writePdf(report, own, QStringLiteral("Pages"));
        writeWithQt(report, qt);
        keepForViewing(own, QStringLiteral("PdfWriterOwn.pdf"));
        keepForViewing(qt, QStringLiteral("PdfWriterQt.pdf"));
        QVERIFY(QFile(own).size() > 0);

        QCOMPARE(pdfPageTexts(own), pdfPageTexts(qt));
        const QList<QImage> a = rendered(own), b = rendered(qt);
        // Two unreadable files would have equal texts and give no images, and the loop below would
        // check nothing; the fixed count rules that out.
        QCOMPARE(a.size(), 2);
        QCOMPARE(b.size(), 2);
        // The limit of 0.0005 is about 480 of the 967000 pixels of a page, which leaves room for
        // smoothing at the edges but not for a missing word or line.
        for (int i = 0; i < a.size(); ++i)
            QVERIFY2(differing(a[i], b[i]) < 0.0005,
                     qPrintable(QStringLiteral("page %1: %2 of its pixels differ").arg(i + 1).arg(differing(a[i], b[i]))));
    }

    // Page streams deflated on several threads: the file is the one a single thread writes.
    void pagesWrittenInParallelAsInOne()
    {
        const RenderedReport report = registerPages(30);
        // With 0 threads the pages are deflated one after another. The check that follows keeps
        // two failed runs from passing as equal.
        const QByteArray one = writtenWith(report, 0);
        QVERIFY(!one.isEmpty());
        QCOMPARE(writtenWith(report, 3), one);
        const QString path = m_dir.filePath(QStringLiteral("register.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(writtenWith(report, 3));
        file.close();
        const QStringList pages = pdfPageTexts(path);
        QCOMPARE(pages.size(), 30);
        for (int p = 0; p < 30; ++p) {
            // The last cell and the page number at the end of each text show that page p stands in
            // place p, whichever thread was done first.
            QVERIFY2(pages[p].contains(QStringLiteral("%1/%2").arg(p * 40 + 39).arg(7 * 37 + p)), qPrintable(pages[p]));
            QVERIFY2(pages[p].endsWith(QStringLiteral("Page %1 of 30").arg(p + 1)), qPrintable(pages[p]));
        }
    }

    // Pages held compactly read back as they were placed, in every field, their page numbers
    // filled in; and they write the same file as the pages held whole.
    void pagesInAStoreReadBackAndPrintAsPlaced()
    {
        const QString photograph = m_dir.filePath(QStringLiteral("store.jpg"));
        QImage photo(200, 100, QImage::Format_RGB32);
        photo.fill(QColor(40, 120, 60));
        QVERIFY(photo.save(photograph, "JPEG", 90));
        RenderedReport placed = pages(photograph);
        RenderedPage& first = placed.pages[0];
        // Values unlike the defaults, since a store that dropped one of these fields would
        // otherwise read back as equal.
        first.bodyTop = 1440;
        first.bodyBottom = 15000;
        first.objects[0].name = QStringLiteral("Heading");
        first.objects[0].section = QStringLiteral("Subreport4_Section10");
        first.objects[0].area = PageArea::Header;
        // Limits of the compact form: a null text in an empty rectangle at negative coordinates,
        // and below it a left edge of 70000, which does not fit in 16 bits.
        first.objects.push_back(text(QString(), QRect(-120, -5, 0, 0), Qt::AlignLeft));
        first.objects.push_back(text(QStringLiteral(""), QRect(70000, 16000, 1, 2), Qt::AlignRight));
        // Two of the marks are to be filled in; {Other} is no mark and has to stay as it is, as
        // does the letter beyond ASCII.
        first.objects.push_back(text(QStringLiteral("Page {PageNumber} of {TotalPageCount} {Other} \xe9"),
                                     QRect(1000, 16400, 9000, 240), Qt::AlignRight, ObjectFont{QStringLiteral("Courier New"), 7}));
        first.objects.back().area = PageArea::Footer;
        PlacedObject footer = first.objects.back();
        footer.text = QStringLiteral("{PageNumber}/{TotalPageCount}");
        placed.pages[1].objects.push_back(footer);

        // A copy with the marks already filled in is what the store must give back; placed keeps
        // its marks, as the store has to fill them itself. Pages are counted from 1 here.
        RenderedReport expected = placed;
        for (size_t p = 0; p < expected.pages.size(); ++p)
            for (PlacedObject& o : expected.pages[p].objects)
                fillPageMarks(o.text, int(p) + 1, QStringLiteral("2"));
        const PageStore store = stored(placed, QStringLiteral("2"));
        QCOMPARE(store.pageCount(), 2);
        QVERIFY(!store.hasRich());
        for (int p = 0; p < 2; ++p)
            QCOMPARE(pageDifference(store.page(p), expected.pages[size_t(p)]), QString());
        QCOMPARE(store.page(0).objects.back().text, QStringLiteral("Page 1 of 2 {Other} \xe9"));
        QCOMPARE(store.page(1).objects.back().text, QStringLiteral("2/2"));

        const QString whole = m_dir.filePath(QStringLiteral("whole.pdf"));
        const QString fromStore = m_dir.filePath(QStringLiteral("stored.pdf"));
        writePdf(expected, whole, QStringLiteral("Pages"));
        writePdf(store, fromStore, QStringLiteral("Pages"));
        // Both reads would be empty if neither file could be opened, and the comparison below
        // would then pass.
        QVERIFY(!fileWithoutDate(whole).isEmpty());
        QCOMPARE(fileWithoutDate(fromStore), fileWithoutDate(whole));

        // A rich field reads back as the same document and prints its words; a character
        // beyond the first plane reads back whole.
        RenderedReport rich;
        rich.pageSize = placed.pageSize;
        rich.pages.resize(1);
        PlacedObject field = text(QStringLiteral("Rich words"), QRect(1000, 1000, 4000, 600), Qt::AlignLeft);
        field.rich = std::make_shared<QTextDocument>(QStringLiteral("Rich words"));
        rich.pages[0].objects.push_back(field);
        const PageStore richStore = stored(rich, QStringLiteral("1"));
        QVERIFY(richStore.hasRich());
        QCOMPARE(pageDifference(richStore.page(0), rich.pages[0]), QString());
        RenderedReport wide = rich;
        // The copied report shares its document with the first one; reset() lets go of the copy's
        // pointer and leaves the document of the first alone.
        wide.pages[0].objects[0].rich.reset();
        // The first character lies outside the first plane and takes two UTF-16 units, which must
        // not be parted or cut to one.
        wide.pages[0].objects[0].text = QStringLiteral("\U0001F600 \u20B9 x");
        QCOMPARE(pageDifference(stored(wide, QString()).page(0), wide.pages[0]), QString());
        const QString richPdf = m_dir.filePath(QStringLiteral("rich.pdf"));
        writePdf(richStore, richPdf);
        QCOMPARE(pdfPageTexts(richPdf), QStringList{QStringLiteral("Rich words")});
    }

    // Mended: a page with a rich field goes to the program's own writer when the field's
    // paragraphs are black words (bold, italic, underlined, aligned, in Indian scripts): it
    // looks as Qt's engine draws it, a slice of it over two pages too, and the text behind the
    // shaped letters is the text typed. A field Qt's engine alone draws (a table, a colour)
    // goes to that engine with its page.
    void richFieldsPrintAsQtDrawsThem_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("own");
        const QString gujarati = QStringLiteral("ગુજરાત પ્લાસ્ટિક");
        const QString name = QStringLiteral("પટેલ");
        const QString hindi = QStringLiteral("राजेश कुमार शर्मा");
        // In RTF the first space after a control word ends it and is not printed, hence the double
        // spaces. Alignment and size last beyond \par: the long remark sets \ql to return to the
        // left but keeps the \fs28 of the line before, 14 point.
        QTest::newRow("paragraphs")
            << rtf({"The \\b insured\\b0  was \\i present\\i0  at the \\ul survey\\ul0 .",
                    "\\qc A centred line in \\f1 Times\\f0 .", "\\qr\\fs28 A larger line on the right.",
                    "\\ql A long remark that wraps over the lines of its box, with words like office and affidavit, "
                    "and goes on to a second line and a third."})
            << QStringList{"insured", "present", "survey", "centred", "right.", "affidavit"} << true;
        QTest::newRow("Indian names")
            << rtf({"Insured: " + name + ", " + gujarati, "\\b " + hindi + "\\b0 , Anand"})
            << QStringList{name, gujarati, hindi, "Anand"} << true;
        QTest::newRow("a table") << QStringLiteral("<table border=1><tr><td>Cell one</td><td>Cell two</td></tr></table>")
                                 << QStringList{"Cell one", "Cell two"} << false;
        QTest::newRow("a colour") << rtf({"{\\colortbl;\\red200\\green0\\blue0;}\\cf1 Red words"})
                                  << QStringList{"Red words"} << false;
    }
    void richFieldsPrintAsQtDrawsThem()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, words);
        QFETCH(bool, own);
        RenderedReport report;
        report.pageSize = QSize(11906, 16838);
        report.pages.resize(2);
        const ObjectFont font{QStringLiteral("Arial"), 10};
        PlacedObject field = text(QString(), QRect(1000, 1000, 6000, 2400), Qt::AlignLeft, font);
        // HTML rows are told from RTF rows by their first character. The font is set before the
        // HTML is read and the width after it, the same 6000 as the field's rectangle, so the
        // lines wrap as they do in the box.
        if (document.startsWith(u'<')) {
            field.rich = std::make_shared<QTextDocument>();
            field.rich->setDefaultFont(twipsFont(font));
            field.rich->setHtml(document);
            field.rich->setTextWidth(6000);
        } else {
            field.rich = richDocument(document, font, 6000);
        }
        field.text = field.rich->toPlainText();
        report.pages[0].objects.push_back(field);
        // The same field sliced over the foot of the first page and the top of the second.
        const int full = int(std::ceil(field.rich->size().height()));
        PlacedObject slice = field;
        // Halving in whole numbers drops the odd twip, so the second slice takes the rest: a
        // height of 721 is cut into 360 and 361, and clipTop of 360 starts the second where the
        // first ends.
        slice.rect = QRect(1000, 15800, 6000, full / 2);
        slice.fullHeight = full;
        report.pages[0].objects.push_back(slice);
        slice.rect = QRect(1000, 700, 6000, full - full / 2);
        slice.clipTop = full / 2;
        report.pages[1].objects.push_back(slice);

        const QString ownPdf = m_dir.filePath(QStringLiteral("rich.pdf"));
        const QString qtPdf = m_dir.filePath(QStringLiteral("rich-qt.pdf"));
        writePdf(report, ownPdf, QStringLiteral("Rich"));
        writeWithQt(report, qtPdf);
        keepForViewing(ownPdf, QStringLiteral("PdfWriterRich %1.pdf").arg(QLatin1String(QTest::currentDataTag())));
        keepForViewing(qtPdf, QStringLiteral("PdfWriterRich %1 Qt.pdf").arg(QLatin1String(QTest::currentDataTag())));
        // Compared as two truth values, so the test also fails when a table or a colour is taken
        // on by the program's own writer.
        QCOMPARE(producer(ownPdf) == QLatin1String("VESK"), own);
        const QList<QImage> a = rendered(ownPdf), b = rendered(qtPdf);
        QCOMPARE(a.size(), 2);
        QCOMPARE(b.size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(differing(a[i], b[i]) < 0.0005,
                     qPrintable(QStringLiteral("page %1: %2 of its pixels differ").arg(i + 1).arg(differing(a[i], b[i]))));
        // The words as pdftotext reads the first page.
        QProcess pdftotext;
        // Both page options are 1 and the dash sends the text to standard output.
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                      QStringLiteral("1"), ownPdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        // Runs of spaces and line ends become single spaces, so a name of several words is found
        // even where it wraps.
        const QString page = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        for (const QString& word : words)
            QVERIFY2(page.contains(word), qPrintable(word + u'\n' + page));
    }

    // Gujarati and Devanagari in a design font print in the script families, shaped as Qt
    // shapes them on screen; their text reads back as typed, and the page shows them.
    void indianScriptsPrintAndReadBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fontName");
        QTest::newRow("Gujarati name") << QStringLiteral("રમેશભાઈ પટેલ") << QStringLiteral("Arial");
        QTest::newRow("Gujarati address, bold serif") << QStringLiteral("સ્ટેશન રોડ, આણંદ") << QStringLiteral("Times New Roman");
        QTest::newRow("Devanagari name") << QStringLiteral("श्री गणेश ट्रेडर्स") << QStringLiteral("Tahoma");
        QTest::newRow("mixed with Latin") << QStringLiteral("Insured: કિશોર શાહ, Anand") << QStringLiteral("Verdana");
    }
    void indianScriptsPrintAndReadBack()
    {
        QFETCH(QString, typed);
        QFETCH(QString, fontName);
        RenderedReport report;
        report.pageSize = QSize(11906, 16838);
        report.pages.resize(1);
        const QRect rect(1000, 1000, 9000, 400);
        // The last value makes the font bold when its name begins with T, so the Times New Roman
        // and Tahoma rows are bold and the others are not.
        report.pages[0].objects.push_back(text(typed, rect, Qt::AlignLeft, ObjectFont{fontName, 12, fontName.startsWith(u'T')}));
        const QString own = m_dir.filePath(QStringLiteral("indic.pdf"));
        const QString qt = m_dir.filePath(QStringLiteral("indic-qt.pdf"));
        writePdf(report, own, QStringLiteral("Indic"));
        writeWithQt(report, qt);
        keepForViewing(own, QStringLiteral("PdfWriterIndic.pdf"));
        // The whole text must come back as typed, although shaping joins and reorders the letters
        // into other glyphs.
        QCOMPARE(pdfPageTexts(own), QStringList{typed});
        const QList<QImage> a = rendered(own), b = rendered(qt);
        QCOMPARE(a.size(), 1);
        QCOMPARE(b.size(), 1);
        QVERIFY2(differing(a[0], b[0]) < 0.0005, qPrintable(QString::number(differing(a[0], b[0]))));

        // The page as the preview paints it: every character has a glyph of a script family.
        QImage page(1191, 1684, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            // Ten twips make a pixel, which brings the page of 11906 by 16838 twips to the size of
            // the image. The block ends the painter before the pixels are read.
            painter.scale(0.1, 0.1);
            paintPage(painter, report.pages[0]);
        }
        int ink = 0;
        // These bounds are the text's rectangle divided by ten, 900 by 40 pixels. More than 100
        // dark ones show that something was drawn there; which glyphs were used is checked below.
        for (int y = 100; y < 140; ++y)
            for (int x = 100; x < 1000; ++x)
                ink += qGray(page.pixel(x, y)) < 128;
        QVERIFY(ink > 100);
        QFont font(fontName);
        font.setFamilies(vesk::designFamilies({fontName}));
        QTextLayout layout(typed, font);
        // The glyph runs exist only after a line has been laid out between these two calls.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            // Glyph 0 is the font's sign for a character it lacks, so one zero means a letter
            // printed as an empty box.
            QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(run.rawFont().familyName()));
            const QString family = run.rawFont().familyName();
            // The family must come from the program's own list. A font that Qt found elsewhere on
            // the machine would also have the glyphs, but might be absent on another one.
            QVERIFY2(vesk::designFamilies({fontName}).contains(family), qPrintable(family));
        }
    }
};

QTEST_MAIN(TestPdfWriter)
#include "tst_pdfwriter.moc"
