/*
 * Builds small pictures of four coloured quarters, writes them to a temporary directory and reads
 * them back through Picture::fromFile(). The colours at the quarter middles show whether a picture
 * came out upright, and its pixel size shows whether it was scaled for its box in twips at 150
 * dpi. JPEG bytes with an orientation tag and PNG headers with a false size are put together by
 * hand, so no sample files are needed. Later tests follow the picture further: into the cache, a
 * report object, a layout text and the images of a written PDF. The cache and the directory
 * outlive a single test, so tests that reuse a path depend on a changed file being noticed.
 */
#include "PdfText.h"

#include "platform/core/VeskError.h"
#include "platform/reportengine/LayoutReader.h"
#include "platform/reportengine/Picture.h"
#include "platform/reportengine/PictureCache.h"
#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/ReportOutput.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QtEndian>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace vesk;
using namespace vesk::report;
using namespace vesk::test;

namespace {

// The values index QuarterColours, and nearest() counts from Red to White, so both lists must keep
// the same order.
enum Quarter { Red, Green, Blue, White };
const QColor QuarterColours[] = {Qt::red, Qt::green, Qt::blue, Qt::white};

// An upright picture: red top left, green top right, blue bottom left, white bottom right.
QImage quarters(QSize size)
{
    // A new QImage holds undefined pixels, so the four rectangles must cover all of it. The right
    // and lower ones take the remainder of an odd size: with a width of 5, w is 2 and the right
    // half is 3 wide.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    p.fillRect(0, 0, w, h, QuarterColours[Red]);
    p.fillRect(w, 0, size.width() - w, h, QuarterColours[Green]);
    p.fillRect(0, h, w, size.height() - h, QuarterColours[Blue]);
    p.fillRect(w, h, size.width() - w, size.height() - h, QuarterColours[White]);
    return image;
}

// JPEG compression and scaling shift colours slightly, so a pixel is matched to the closest
// quarter colour by the sum of its channel differences. For example (250, 8, 5) is 18 away from
// red but 502 from white.
Quarter nearest(QRgb pixel)
{
    int best = Red;
    int bestDistance = INT_MAX;
    for (int q = Red; q <= White; ++q) {
        const QColor c = QuarterColours[q];
        const int d = std::abs(qRed(pixel) - c.red()) + std::abs(qGreen(pixel) - c.green()) + std::abs(qBlue(pixel) - c.blue());
        // Strictly less, so at equal distance the earlier colour stays; the first pass always sets
        // a value because no distance exceeds 765.
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return Quarter(best);
}

// The quarters read at the middle of each quarter, in the order red, green, blue, white.
QList<Quarter> quartersOf(const QImage& image)
{
    const int w = image.width(), h = image.height();
    // The points lie far from the borders between quarters, where scaling blends two colours. In a
    // picture of 600 x 450 they are (150, 112), (450, 112), (150, 337) and (450, 337).
    return {nearest(image.pixel(w / 4, h / 4)), nearest(image.pixel(3 * w / 4, h / 4)),
            nearest(image.pixel(w / 4, 3 * h / 4)), nearest(image.pixel(3 * w / 4, 3 * h / 4))};
}

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    // The buffer writes into bytes without owning it; declared after it, the buffer is also
    // destroyed first.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// The JPEG with an EXIF block holding only the orientation tag, as a camera writes it.
QByteArray withOrientation(const QByteArray& jpegBytes, int orientation)
{
    // The lengths are given because the data contains zero bytes, at which a QByteArray made from
    // a plain C string would end.
    QByteArray tiff("MM\0\x2a\0\0\0\x08\0\x01", 10);           // big-endian header, one entry
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);          // Orientation, SHORT, one value
    // A SHORT fills only the first two bytes of the four-byte value field, high byte first. Of the
    // six zeros that follow, two pad that field and four are the offset of the next directory.
    tiff += QByteArray("\0", 1) + char(orientation) + QByteArray(6, '\0'); // value, no next directory
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    // The length counts its own two bytes but not the marker before it: 6 bytes of Exif name and
    // 26 of TIFF data make 32, so 34 is written, as 0x00 0x22.
    const int length = int(exif.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    // The first two bytes are the JPEG start marker, which has to stay in front; the EXIF segment
    // goes directly behind it.
    return jpegBytes.left(2) + segment + exif + jpegBytes.mid(2);
}

// What a camera stores for a picture meant to be seen upright with that orientation tag.
QImage storedFor(const QImage& upright, int orientation)
{
    // The turn is the reverse of the one a viewer applies for the tag. Tag 6 asks for a quarter
    // turn clockwise, so the stored picture is turned counter-clockwise, and an upright 1800 x
    // 2400 is stored as 2400 x 1800. Values other than 3, 6 and 8 leave the picture as it is.
    const int turn = orientation == 6 ? -90 : orientation == 8 ? 90 : orientation == 3 ? 180 : 0;
    return upright.transformed(QTransform().rotate(turn));
}

// A PNG of one pixel whose header claims the size given: what a reader learns from the
// header alone.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    // Starts from a real PNG of one pixel, so everything but the claimed size and its checksum is
    // well formed.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    QByteArray png = buffer.data();
    // The IHDR chunk: its type at 12, width and height at 16 and 20, its CRC after 13 bytes of data.
    qToBigEndian<quint32>(width, png.data() + 16);
    qToBigEndian<quint32>(height, png.data() + 20);
    // The CRC has to match the new size, or a reader could reject the file for its checksum before
    // looking at the size. It covers bytes 12 to 28, the 4 of the type and the 13 of data, and
    // leaves out the chunk length before them.
    quint32 crc = 0xffffffffu;
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(png[i]);
        // The polynomial is XORed in only when the lowest bit is set: 0u minus that bit is a mask
        // of all ones or of zeros.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // CRC-32 is stored inverted, as the counterpart to its start value of all ones.
    qToBigEndian<quint32>(~crc, png.data() + 29);
    return png;
}

// Opening with WriteOnly empties an existing file, which the tests use to change a picture under
// the same path. The contents are flushed and the file closed when QFile goes out of scope, before
// the caller reads it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Zero stands for work that threw nothing. Only VeskError is caught; another exception goes on to
// the caller.
int errorNumberOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const VeskError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

class TestPrintPictures : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Takes the size as seen, not as stored: the pixels are turned first and the tag then tells
    // the reader to turn them back. Orientation 1 gets no EXIF block at all. The helper stands
    // outside the slots, so QtTest does not run it as a test.
    QString photo(const QString& name, QSize upright, int orientation)
    {
        const QString path = m_dir.filePath(name);
        QByteArray bytes = jpeg(storedFor(quarters(upright), orientation));
        if (orientation != 1)
            bytes = withOrientation(bytes, orientation);
        writeFile(path, bytes);
        return path;
    }

private Q_SLOTS:
    void printPixels_data()
    {
        // The natural and expected sizes are in pixels, the box in twips.
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        // 5760 twips are 4 inches, 600 pixels at 150 dpi.
        QTest::newRow("camera photo into a landscape box") << QSize(4000, 3000) << QSize(5760, 4320) << QSize(600, 450);
        // The smaller of the two factors counts: 2880 twips are 300 pixels, and 300 / 4000 is
        // 0.075, against 600 / 3000 for the height. 3000 times 0.075 gives 225.
        QTest::newRow("narrow box decides") << QSize(4000, 3000) << QSize(2880, 5760) << QSize(300, 225);
        QTest::newRow("low box decides") << QSize(4000, 3000) << QSize(8640, 1440) << QSize(200, 150);
        // The height decides: 450 / 4000 is 0.1125, and 3000 times that is 337.5, expected as 337.
        QTest::newRow("portrait photo") << QSize(3000, 4000) << QSize(5760, 4320) << QSize(337, 450);
        // The box would hold about 1145 x 708 pixels, a factor above 1, which is held at 1.
        QTest::newRow("smaller than it prints: never enlarged") << QSize(640, 480) << QSize(11000, 6800) << QSize(640, 480);
        QTest::newRow("no box: its own size") << QSize(4000, 3000) << QSize(0, 0) << QSize(4000, 3000);
        // 20 twips are about 2 pixels; the height would shrink to a fraction of one pixel and is
        // raised to 1, as a picture with a side of 0 would be empty.
        QTest::newRow("tiny box keeps a pixel") << QSize(4000, 10) << QSize(20, 20) << QSize(2, 1);
    }
    void printPixels()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        QCOMPARE(Picture::printPixels(natural, box), expected);
    }

    // The reader scales before it turns the picture: a turned photograph must come out upright
    // and at the size that fits its box, both from the file and from the bytes kept for output.
    void photographDecodedUprightAtItsBox_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("upright");
        QTest::addColumn<QSize>("expected");
        // Into a box of 5760 x 4320 twips (600 x 450 pixels).
        QTest::newRow("upright landscape") << 1 << QSize(2400, 1800) << QSize(600, 450);
        QTest::newRow("upside down") << 3 << QSize(2400, 1800) << QSize(600, 450);
        // Stored as 2400 x 1800. Fitted in that shape it would become 600 x 450 and, once turned,
        // 450 x 600, too high for the box; the fit has to use the turned size.
        QTest::newRow("portrait turned right (6)") << 6 << QSize(1800, 2400) << QSize(337, 450);
        QTest::newRow("portrait turned left (8)") << 8 << QSize(1800, 2400) << QSize(337, 450);
        // Stored as 1800 x 2400, so the tag and not the stored shape has to decide which way is
        // up.
        QTest::newRow("landscape turned (6)") << 6 << QSize(2400, 1800) << QSize(600, 450);
    }
    void photographDecodedUprightAtItsBox()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, upright);
        QFETCH(QSize, expected);
        // Each row writes other contents to the same path and asks for the same box, so a picture
        // cached for an earlier row must not come back here.
        const QString path = photo(QStringLiteral("turned.jpg"), upright, orientation);
        const PicturePtr picture = Picture::fromFile(path, QSize(5760, 4320));
        QVERIFY(picture);
        QVERIFY(picture->isPhotograph());
        QCOMPARE(picture->size(), expected);
        const QList<Quarter> upright4{Red, Green, Blue, White};
        const QImage kept = picture->image();
        QCOMPARE(kept.size(), expected);
        QCOMPARE(quartersOf(kept), upright4);
        // The viewer at a low zoom decodes smaller, still upright.
        const QImage small = picture->image(expected / 3);
        // One pixel of leeway for the rounding of the decoder's own scaling.
        QVERIFY(small.width() <= expected.width() / 3 + 1 && small.height() <= expected.height() / 3 + 1);
        QCOMPARE(quartersOf(small), upright4);
    }

    // A picture whose header claims more than 100 megapixels is refused before any of it is
    // decoded, naming the file; one within the limit is read.
    void aHugePictureIsRefusedByItsHeader()
    {
        const QString path = m_dir.filePath(QStringLiteral("huge.png"));
        // 20000 x 20000 are 400 million pixels, four times the limit, in a file that holds data
        // for only one.
        writeFile(path, pngClaiming(20000, 20000));
        QElapsedTimer timer;
        timer.start();
        try {
            Picture::fromFile(path, QSize(5760, 4320));
            QFAIL("a picture of 400 megapixels was read");
        } catch (const VeskError& e) {
            QCOMPARE(e.number(), ReportErrNo::InvalidPicture);
            QVERIFY2(e.description().contains(path) && e.description().contains("20000 x 20000"),
                     qPrintable(e.description()));
        }
        QVERIFY(timer.elapsed() < 1000);
        // Exactly 100 million pixels, so the limit itself is still allowed. The file has no pixel
        // data for that size, hence only a result is asked for and not its colours.
        writeFile(path, pngClaiming(10000, 10000));
        QVERIFY(Picture::fromFile(path, QSize(5760, 4320)));
    }

    // 320 x 240 is below the 600 x 450 pixels of the box and there is no tag, so nothing has to be
    // scaled or turned. The bytes must then be those of the file, as another compression would
    // cost quality.
    void smallUprightPhotographKeepsItsOwnBytes()
    {
        const QString path = photo(QStringLiteral("small.jpg"), QSize(320, 240), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const PicturePtr picture = Picture::fromFile(path, QSize(5760, 4320));
        QCOMPARE(picture->size(), QSize(320, 240));
        QCOMPARE(picture->jpeg(), file.readAll());
    }

    // A photograph printed again from the same unchanged file is the picture decoded the first
    // time; another box, a changed file or a cache without room decodes anew.
    void unchangedFileDecodedOnce()
    {
        const QString path = photo(QStringLiteral("kept.jpg"), QSize(2400, 1800), 1);
        const PicturePtr first = Picture::fromFile(path, QSize(5760, 4320));
        // Pointers are compared, so the very same object has to come back, not just an equal
        // picture.
        QCOMPARE(Picture::fromFile(path, QSize(5760, 4320)), first);
        QVERIFY(Picture::fromFile(path, QSize(2880, 2160)) != first);
        QCOMPARE(quartersOf(first->image()), (QList<Quarter>{Red, Green, Blue, White}));

        // Path, box and pixel size stay the same and only the contents differ. A half turn swaps
        // opposite corners, so red, green, blue, white is read as white, blue, green, red.
        writeFile(path, jpeg(storedFor(quarters(QSize(2400, 1800)), 3))); // now upside down, untagged
        const PicturePtr changed = Picture::fromFile(path, QSize(5760, 4320));
        QVERIFY(changed != first);
        QCOMPARE(quartersOf(changed->image()), (QList<Quarter>{White, Blue, Green, Red}));

        // The limit belongs to the whole process, so it is remembered here and put back for the
        // tests that follow.
        const qint64 limit = PictureCache::limit();
        PictureCache::setLimit(0);
        PictureCache::clear();
        // Holding this picture keeps its address in use, so the second read cannot compare equal
        // by being placed at the same address.
        const PicturePtr unkept = Picture::fromFile(path, QSize(5760, 4320));
        QVERIFY(Picture::fromFile(path, QSize(5760, 4320)) != unkept);
        PictureCache::setLimit(limit);
        QCOMPARE(PictureCache::limit(), limit);
    }

    void otherPicturesKeptWithoutLoss()
    {
        const QString path = m_dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(quarters(QSize(800, 400)).save(path, "PNG"));
        const PicturePtr picture = Picture::fromFile(path, QSize(2880, 2880));
        QVERIFY(!picture->isPhotograph());
        QCOMPARE(picture->size(), QSize(300, 150));
        // The colour is compared exactly, without nearest(), because PNG loses nothing and the
        // point lies well inside the red quarter.
        QCOMPARE(picture->image().pixel(10, 10), QColor(Qt::red).rgb());
    }

    void fileErrors_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("missing file") << QByteArray() << "missing.jpg" << int(ReportErrNo::FileNotFound);
        QTest::newRow("not a picture") << QByteArray("plain text, not a JPEG") << "text.jpg" << int(ReportErrNo::InvalidPicture);
        // These four bytes begin a JPEG and then stop, so the contents look like a picture but
        // cannot be decoded.
        QTest::newRow("header only") << QByteArray("\xFF\xD8\xFF\xE0", 4) << "cut.jpg" << int(ReportErrNo::InvalidPicture);
    }
    void fileErrors()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, name);
        QFETCH(int, error);
        const QString path = m_dir.filePath(name);
        // Each row has its own file name, so no file of another row stands where the missing one
        // is expected.
        if (!contents.isEmpty())
            writeFile(path, contents);
        // Reading directly and reading through a report object have to raise the same number, and
        // the object must be left without a picture.
        QCOMPARE(errorNumberOf([&] { Picture::fromFile(path, QSize(5760, 4320)); }), error);
        ReportObject object(ObjectKind::Picture, QStringLiteral("Picture1"));
        object.setDesignedRect(QRect(0, 0, 5760, 4320));
        QCOMPARE(errorNumberOf([&] { object.setPictureFile(path); }), error);
        QVERIFY(!object.picture());
    }

    void layoutPictureDecodedForItsBox()
    {
        const QString path = photo(QStringLiteral("layout.jpg"), QSize(2400, 1800), 1);
        const auto doc = readLayout(QStringLiteral("report R\nsection details S height=2200\n"
                                                   "picture P left=0 top=0 width=2880 height=2880 file=%1\n")
                                        .arg(path));
        const ReportObject* object = doc->findSection(QStringLiteral("S"))->findObject(QStringLiteral("P"));
        QVERIFY(object && object->picture());
        QCOMPARE(object->picture()->size(), QSize(300, 225));
    }

    // The PDF holds the photograph as JPEG at its print size and the logo losslessly.
    void pdfEmbedsPrintResolution()
    {
        const QString photoPath = photo(QStringLiteral("camera.jpg"), QSize(1800, 2400), 6);
        const QString logoPath = m_dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(quarters(QSize(800, 400)).save(logoPath, "PNG"));
        RenderedReport report;
        report.pageSize = QSize(11906, 16838);
        report.pages.resize(1);
        // Decodes each picture for the rectangle it is placed in, so the pixels of the PDF can be
        // worked out from the rectangles below.
        const auto place = [&](const QString& file, QRect rect) {
            PlacedObject o;
            o.kind = ObjectKind::Picture;
            o.rect = rect;
            o.picture = Picture::fromFile(file, rect.size());
            report.pages[0].objects.push_back(o);
        };
        place(photoPath, QRect(1000, 1000, 5760, 4320));
        place(logoPath, QRect(1000, 5500, 2880, 2880));
        const QString pdf = m_dir.filePath(QStringLiteral("out.pdf"));
        writePdf(report, pdf);
        const QList<PdfImage> images = pdfImages(pdf);
        QCOMPARE(images.size(), 2);
        QCOMPARE(QSize(images[0].width, images[0].height), QSize(337, 450));
        // DCTDecode is the PDF filter for JPEG data. The images are expected in the order of
        // placing, the photograph first.
        QCOMPARE(images[0].filter, QStringLiteral("DCTDecode"));
        QCOMPARE(QSize(images[1].width, images[1].height), QSize(300, 150));
        QVERIFY2(images[1].filter != QLatin1String("DCTDecode"), qPrintable(images[1].filter));
    }
};

// The test class is declared in this source file, so its moc file has to be included at the end;
// without it the signals and slots machinery of Q_OBJECT would not link.
QTEST_MAIN(TestPrintPictures)
#include "tst_printpictures.moc"
