#include "VeskAsserts.h"
#include "platform/commandbars/ImageHeader.h"
#include "platform/commandbars/ImageManager.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtEndian>
#include <QTest>

using namespace vesk;

namespace {

// A strip of n square images of the pixel size; image i is filled with the colour (base + i, 0, 0).
QString writeStrip(const QTemporaryDir& dir, const QString& name, int n, int size, int base)
{
    QImage image(n * size, size, QImage::Format_ARGB32);
    for (int i = 0; i < n; ++i)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.setPixel(i * size + x, y, qRgb(base + i, 0, 0));
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// Cuts the end of the pixel data and the end mark off a PNG file: its header still reads well.
bool cutEnd(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.resize(file.size() - 20);
}

// The file header and info header of a BMP file, without pixels: the old 12-byte core header
// holds 16-bit sizes, the later ones 32-bit sizes.
QByteArray bmpHeader(quint32 infoSize, qint32 width, qint32 height)
{
    QByteArray out("BM");
    out.append(QByteArray(12, '\0'));
    const auto put = [&out](auto value) {
        const auto little = qToLittleEndian(value);
        out.append(reinterpret_cast<const char*>(&little), sizeof(little));
    };
    put(infoSize);
    if (infoSize == 12) {
        put(quint16(width));
        put(quint16(height));
    } else {
        put(width);
        put(height);
    }
    out.append(QByteArray(30, '\0'));
    return out;
}

int red(const QPixmap& p)
{
    return qRed(p.toImage().pixel(0, 0));
}

// The file of those bytes read by readImageFile as Qt's reader of that format reads it.
void readsAsQtReads(const QByteArray& bytes, const char* format)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("picture.") + QLatin1String(format)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QImageReader qt(file.fileName(), format);
    const QImage expected = qt.read();
    QVERIFY(!expected.isNull());
    const QImage read = readImageFile(file.fileName());
    QCOMPARE(read.format(), expected.format());
    QCOMPARE(read, expected);
    QCOMPARE(read.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(read.dotsPerMeterY(), expected.dotsPerMeterY());
}

} // namespace

class TestImageManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubleDensityFileAddsImagesButNoSize()
    {
        QTemporaryDir dir;
        ImageManager images;
        images.setIcons(writeStrip(dir, "strip.png", 3, 16, 10), {1, 2, 3});
        writeStrip(dir, "strip@2x.png", 3, 32, 100);
        images.setIcons(dir.filePath("strip.png"), {4, 5, 6});

        QCOMPARE(images.sizes(5), QList<QSize>({QSize(16, 16)}));
        const QPixmap hi = images.pixmap(5, QSize(16, 16), 2);
        QCOMPARE(hi.size(), QSize(32, 32));
        QCOMPARE(hi.devicePixelRatio(), 2.0);
        QCOMPARE(red(hi), 101);
        QCOMPARE(red(images.pixmap(5, QSize(16, 16))), 11);
        QCOMPARE(red(images.bestPixmap(5, 32)), 11); // a double-density image is never taken as a large one
        QVERIFY(images.pixmap(2, QSize(16, 16), 2).isNull()); // registered before the @2x file existed

        const QIcon icon = images.icon(6, 16);
        QCOMPARE(red(icon.pixmap(QSize(16, 16), 1.0)), 12);
        QCOMPARE(red(icon.pixmap(QSize(16, 16), 2.0)), 102);
        QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
        QCOMPARE(red(images.icon(6).pixmap(QSize(16, 16), 2.0)), 102);
    }

    // A plain screen draws an icon without reading its double-density file; a double-density
    // one reads it when it first draws.
    void doubleDensityFileIsReadOnlyForItsScale()
    {
        QTemporaryDir dir;
        ImageManager images;
        writeStrip(dir, "strip@2x.png", 2, 32, 100);
        images.setIcons(writeStrip(dir, "strip.png", 2, 16, 10), {1, 2});
        const QIcon icon = images.icon(2, 16, true);
        writeStrip(dir, "strip@2x.png", 2, 32, 150);
        QCOMPARE(red(icon.pixmap(QSize(16, 16), 1.0)), 11);
        QVERIFY(red(icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled)) != 11);
        writeStrip(dir, "strip@2x.png", 2, 32, 200);
        QCOMPARE(red(icon.pixmap(QSize(16, 16), 2.0)), 201);
        QCOMPARE(red(icon.pixmap(QSize(16, 16), 1.0)), 11);
    }

    // A file named as one built-in format but holding another still reads, by its content.
    void imageFileReadsWhateverItsSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bmp named png") << "a.png" << QByteArray("BMP");
        QTest::newRow("png named bmp") << "b.bmp" << QByteArray("PNG");
        QTest::newRow("png as PNG") << "c.PNG" << QByteArray("PNG");
        QTest::newRow("no suffix") << "d" << QByteArray("PNG");
    }

    void imageFileReadsWhateverItsSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QImage image(5, 3, QImage::Format_RGB32);
        image.fill(qRgb(40, 50, 60));
        QVERIFY(image.save(dir.filePath(name), format.constData()));
        const QImage read = readImageFile(dir.filePath(name));
        QCOMPARE(read.size(), QSize(5, 3));
        QCOMPARE(qRed(read.pixel(4, 2)), 40);
        QVERIFY(readImageFile(dir.filePath("missing.png")).isNull());
    }

    // A 24-bit BMP file reads as Qt's own reader reads it, whichever way its rows are stored
    // and however its rows are padded.
    void plainBmpReadsAsQtReadsIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QImage picture(7, 5, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 30, y * 50, 255 - x * y));
        picture.setDotsPerMeterX(3780);
        picture.setDotsPerMeterY(2835);
        QByteArray bottomUp;
        QBuffer buffer(&bottomUp);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "BMP"));
        QCOMPARE(qFromLittleEndian<quint16>(bottomUp.constData() + 28), quint16(24));
        QTest::newRow("bottom up, padded rows") << bottomUp;
        // The same pixels stored top down: a negative height and the rows in reverse.
        QByteArray topDown = bottomUp.left(54);
        const qint32 negative = qToLittleEndian(qint32(-5));
        topDown.replace(22, 4, reinterpret_cast<const char*>(&negative), 4);
        const int stride = (7 * 3 + 3) & ~3;
        for (int row = 4; row >= 0; --row)
            topDown.append(bottomUp.mid(54 + row * stride, stride));
        QTest::newRow("top down") << topDown;
        QFile splash(QStringLiteral(VESK_SOURCE_DIR "/data/res/splash.bmp"));
        QVERIFY(splash.open(QIODevice::ReadOnly));
        QTest::newRow("splash picture") << splash.readAll();
    }

    void plainBmpReadsAsQtReadsIt()
    {
        QFETCH(QByteArray, bytes);
        readsAsQtReads(bytes, "bmp");
    }

    // An icon file reads as Qt's own reader reads it: one 32-bit picture with its alpha by the
    // plain loop, with its mask ignored as Qt ignores it; one without alpha, or anything else, by Qt.
    void plainIcoReadsAsQtReadsIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const auto icon = [](int width, int height, bool alpha, bool mask) {
            QByteArray out;
            const auto put16 = [&](int v) { out.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
            const auto put32 = [&](qint64 v) { put16(int(v & 0xffff)); put16(int((v >> 16) & 0xffff)); };
            const int maskStride = ((width + 31) / 32) * 4;
            const int size = 40 + (width * 4 + maskStride) * height;
            put16(0); put16(1); put16(1);
            out.append(char(width)).append(char(height)).append(char(0)).append(char(0));
            put16(1); put16(32); put32(size); put32(22);
            put32(40); put32(width); put32(2 * height); put16(1); put16(32);
            for (int i = 0; i < 6; ++i)
                put32(0);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    out.append(char(x * 40)).append(char(y * 60)).append(char(200 - x * y))
                        .append(char(alpha ? (x + y) * 37 % 256 : 0));
            for (int y = 0; y < height; ++y)
                for (int b = 0; b < maskStride; ++b)
                    out.append(char(mask ? (y % 2 ? 0xaa : 0x55) : 0));
            return out;
        };
        QTest::newRow("alpha, no mask") << icon(5, 3, true, false);
        QTest::newRow("alpha and a mask") << icon(33, 2, true, true);
        QTest::newRow("mask only") << icon(4, 4, false, true);
        QByteArray written;
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(6, 4, QImage::Format_ARGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                picture.setPixel(x, y, qRgba(x * 40, y * 60, 90, x * 50));
        QVERIFY(picture.save(&buffer, "ICO"));
        QTest::newRow("written by Qt") << written;
        QFile letter(QStringLiteral(VESK_SOURCE_DIR "/data/res/Letter.ico"));
        QVERIFY(letter.open(QIODevice::ReadOnly));
        QTest::newRow("reminder's letter") << letter.readAll();
    }

    void plainIcoReadsAsQtReadsIt()
    {
        QFETCH(QByteArray, bytes);
        readsAsQtReads(bytes, "ico");
    }

    // The size of a PNG or BMP file comes from its first bytes, whatever the file's suffix;
    // anything else, a short file or a size that is not positive gives none, so that the image
    // plug-ins judge the file.
    void headerSizeOfPngAndBmpFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        const auto encoded = [](const char* format, QImage::Format pixels) {
            QByteArray out;
            QBuffer buffer(&out);
            buffer.open(QIODevice::WriteOnly);
            QImage(7, 5, pixels).save(&buffer, format);
            return out;
        };
        const QByteArray png = encoded("PNG", QImage::Format_ARGB32);
        QTest::newRow("png") << png << QSize(7, 5);
        QTest::newRow("bmp") << encoded("BMP", QImage::Format_RGB888) << QSize(7, 5);
        QTest::newRow("bmp stored top down") << bmpHeader(40, 2, -3) << QSize(2, 3);
        QTest::newRow("bmp core header") << bmpHeader(12, 9, 8) << QSize(9, 8);
        QTest::newRow("bmp of no width") << bmpHeader(40, 0, 8) << QSize();
        QTest::newRow("bmp of an unknown header") << bmpHeader(20, 9, 8) << QSize();
        QByteArray noWidth = png;
        noWidth.replace(16, 4, QByteArray(4, '\0'));
        QTest::newRow("png of no width") << noWidth << QSize();
        QTest::newRow("png cut in its header") << png.left(20) << QSize();
        QTest::newRow("text") << QByteArray("not a picture, not at all") << QSize();
        QTest::newRow("empty") << QByteArray() << QSize();
    }

    void headerSizeOfPngAndBmpFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        QFile file(dir.filePath("image.ico")); // the suffix says nothing
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(pngOrBmpHeaderSize(file.fileName()), size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (tag == QLatin1String("png") || tag == QLatin1String("bmp"))
            QCOMPARE(QImageReader(file.fileName()).size(), size); // as the image plug-ins read it
    }

    void headerSizeOfAMissingFileIsNone()
    {
        QTemporaryDir dir;
        QVERIFY(!pngOrBmpHeaderSize(dir.filePath("gone.png")).isValid());
        QVERIFY(!pngOrBmpHeaderSize(dir.path()).isValid());
    }

    void unreadableDoubleDensityFileIsAnError()
    {
        QTemporaryDir dir;
        ImageManager images;
        const QString file = writeStrip(dir, "one.png", 1, 16, 10);
        QFile bad(dir.filePath("one@2x.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        bad.close();
        QVERIFY_VESK_ERROR(images.setIcons(file, {1}), 481);
    }

    // Many files at once register as one by one, in order: a later registration of an id
    // wins, and an unreadable file stops there with the earlier ones registered.
    void manyFilesRegisterInTurn()
    {
        QTemporaryDir dir;
        writeStrip(dir, "a@2x.png", 2, 48, 100);
        writeStrip(dir, "c_16.png", 1, 16, 60);
        const QList<ImageManager::IconFile> files{{writeStrip(dir, "a.png", 2, 24, 10), {1, 2}},
                                                  {writeStrip(dir, "b.png", 1, 24, 40), {2}},
                                                  {writeStrip(dir, "c.png", 1, 32, 50), {3}},
                                                  {dir.filePath("missing.png"), {4}},
                                                  {writeStrip(dir, "d.png", 1, 24, 70), {5}}};
        ImageManager images;
        QVERIFY_VESK_ERROR(images.setIcons(files), 481);
        QCOMPARE(red(images.pixmap(1, QSize(24, 24))), 10);
        QCOMPARE(red(images.pixmap(1, QSize(24, 24), 2)), 100);
        QCOMPARE(red(images.pixmap(2, QSize(24, 24))), 40);
        QCOMPARE(red(images.pixmap(2, QSize(24, 24), 2)), 101);
        QCOMPARE(images.sizes(3), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
        QCOMPARE(red(images.pixmap(3, QSize(16, 16))), 60);
        QVERIFY(!images.contains(4));
        QVERIFY(!images.contains(5));
    }

    void smallCompanionServesSingleImagesOnly()
    {
        QTemporaryDir dir;
        ImageManager images;
        writeStrip(dir, "big_16.png", 1, 16, 50);
        writeStrip(dir, "big_16@2x.png", 1, 32, 60);
        images.setIcons(writeStrip(dir, "big.png", 1, 32, 70), {1});
        QCOMPARE(images.sizes(1), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
        QCOMPARE(red(images.pixmap(1, QSize(16, 16))), 50);
        QCOMPARE(red(images.pixmap(1, QSize(16, 16), 2)), 60);

        writeStrip(dir, "pair_16.png", 2, 16, 50);
        images.setIcons(writeStrip(dir, "pair.png", 2, 32, 70), {2, 3});
        QCOMPARE(images.sizes(2), QList<QSize>({QSize(32, 32)}));
    }

    // Which image an icon of one logical height takes at each density.
    void iconOfAHeightTakesTheBestImage_data()
    {
        QTest::addColumn<QList<int>>("physical"); // pixel heights held at single density, then "-h" for @2x
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("source"); // the red value of the image used: its pixel height (negative for @2x)
        QTest::addColumn<int>("pixels");

        QTest::newRow("exact single") << QList<int>{16, 32} << 16 << 1 << 16 << 16;
        QTest::newRow("exact double of its own size") << QList<int>{16, -32, 32} << 16 << 2 << -32 << 32;
        QTest::newRow("double from a larger single") << QList<int>{32} << 16 << 2 << 32 << 32;
        QTest::newRow("smaller from larger") << QList<int>{32, -64} << 16 << 1 << 32 << 16;
        QTest::newRow("large option from the double") << QList<int>{32, -64} << 48 << 1 << -64 << 48;
        QTest::newRow("upscaled when nothing larger") << QList<int>{16} << 32 << 1 << 16 << 32;
    }

    void iconOfAHeightTakesTheBestImage()
    {
        QFETCH(QList<int>, physical);
        QFETCH(int, height);
        QFETCH(int, density);
        QFETCH(int, source);
        QFETCH(int, pixels);
        ImageManager images;
        for (int h : physical) {
            QImage image(std::abs(h), std::abs(h), QImage::Format_ARGB32);
            image.fill(qRgb(h < 0 ? 128 - h : h, 0, 0));
            QPixmap p = QPixmap::fromImage(image);
            p.setDevicePixelRatio(h < 0 ? 2 : 1);
            images.setIcon(7, p);
        }
        const QPixmap p = images.icon(7, height).pixmap(QSize(height, height), density);
        QCOMPARE(p.height(), pixels);
        QCOMPARE(red(p), source < 0 ? 128 - source : source);
        QVERIFY(images.icon(8, height).isNull());
    }

    void bmpWithAlphaKeepsItAndPlainBmpKeysMagenta()
    {
        QTemporaryDir dir;
        QImage plain(32, 16, QImage::Format_RGB32);
        plain.fill(qRgb(255, 0, 255));
        plain.setPixel(20, 5, qRgb(1, 2, 3));
        QVERIFY(plain.save(dir.filePath("plain.bmp")));
        ImageManager images;
        images.setIcons(dir.filePath("plain.bmp"), {1, 2});
        const QImage second = images.pixmap(2, QSize(16, 16)).toImage();
        QCOMPARE(qAlpha(second.pixel(0, 0)), 0);
        QCOMPARE(second.pixel(4, 5), qRgb(1, 2, 3));
    }

    // A file is read when one of its images is first asked for, not when it is registered,
    // and once for all the ids it serves.
    void filesAreReadWhenFirstAskedFor()
    {
        QTemporaryDir dir;
        ImageManager images;
        images.setIcons(writeStrip(dir, "late.png", 3, 16, 10), {1, 2, 3});
        const QIcon icon = images.icon(2, 16, true);
        const QIcon all = images.icon(3);
        writeStrip(dir, "late.png", 3, 16, 40); // changed before anything was drawn
        QCOMPARE(red(icon.pixmap(QSize(16, 16))), 41);
        writeStrip(dir, "late.png", 3, 16, 70); // already read: the ids keep what they got
        QCOMPARE(red(images.pixmap(1, QSize(16, 16))), 40);
        QCOMPARE(red(all.pixmap(QSize(16, 16))), 42);
        QCOMPARE(images.sizes(3), QList<QSize>({QSize(16, 16)}));
    }

    void iconsGreyTheirDisabledStateOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("greyed");
        QTest::newRow("greyed") << true;
        QTest::newRow("style's own") << false;
    }

    void iconsGreyTheirDisabledStateOnlyWhenAsked()
    {
        QFETCH(bool, greyed);
        QTemporaryDir dir;
        ImageManager images;
        images.setIcons(writeStrip(dir, "one.png", 1, 16, 200), {1});
        const QImage normal = images.icon(1, 16, greyed).pixmap(QSize(16, 16)).toImage();
        const QImage disabled = images.icon(1, 16, greyed).pixmap(QSize(16, 16), QIcon::Disabled).toImage();
        QCOMPARE(qRed(normal.pixel(0, 0)), 200);
        QCOMPARE(disabled.size(), QSize(16, 16));
        QCOMPARE(disabled.pixel(0, 0) == ImageManager::greyed(QPixmap::fromImage(normal)).toImage().pixel(0, 0),
                 greyed);
    }

    // An icon that outlives its images draws nothing instead of reaching freed memory.
    void iconOutlivingItsManagerIsEmpty()
    {
        QTemporaryDir dir;
        QIcon icon;
        {
            ImageManager images;
            images.setIcons(writeStrip(dir, "gone.png", 1, 16, 10), {1});
            icon = images.icon(1, 16, true);
        }
        QVERIFY(icon.pixmap(QSize(16, 16)).isNull());
    }

    // A file whose header reads well but whose pixels do not registers, and its images stay
    // empty, with the error in the log.
    void damagedPixelsAreLoggedWhenFirstAskedFor()
    {
        QTemporaryDir dir;
        const QString path = writeStrip(dir, "cut.png", 2, 16, 10);
        QVERIFY(cutEnd(path));
        ImageManager images;
        images.setIcons(path, {1, 2});
        QCOMPARE(images.sizes(2), QList<QSize>({QSize(16, 16)}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Command images: error 481: .*cut\\.png"));
        QVERIFY(images.pixmap(1, QSize(16, 16)).isNull());
        QVERIFY(images.pixmap(2, QSize(16, 16)).isNull()); // read once, logged once
    }

    // On a plain screen only the plain-density files are decoded ahead; a double-density one
    // is read when it is first asked for.
    void readAheadLeavesDoubleDensityToPlainScreens()
    {
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        QTemporaryDir dir;
        ImageManager images;
        writeStrip(dir, "one@2x.png", 1, 32, 100);
        images.setIcons(writeStrip(dir, "one.png", 1, 16, 10), {1});
        images.readAhead();
        QThreadPool::globalInstance()->waitForDone();
        writeStrip(dir, "one.png", 1, 16, 50);
        writeStrip(dir, "one@2x.png", 1, 32, 150);
        QCOMPARE(red(images.pixmap(1, QSize(16, 16), 1)), 10);
        QCOMPARE(red(images.pixmap(1, QSize(16, 16), 2)), 150);
    }

    // Files decoded ahead on other threads give the ids the same images, and a damaged one
    // its error in the log when first asked for, once, on the thread that asks.
    void readAheadGivesTheSameImagesAndErrors_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("whole") << false;
        QTest::newRow("damaged") << true;
    }

    void readAheadGivesTheSameImagesAndErrors()
    {
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString path = writeStrip(dir, "ahead.png", 3, 16, 10);
        if (damaged)
            QVERIFY(cutEnd(path));
        ImageManager images;
        images.setIcons(path, {1, 2, 3});
        images.setIcons(writeStrip(dir, "other.png", 1, 16, 90), {4});
        images.readAhead();
        images.readAhead(); // a file already on its way is not read again
        if (damaged) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Command images: error 481: .*ahead\\.png"));
            QVERIFY(images.pixmap(2, QSize(16, 16)).isNull());
            QVERIFY(images.pixmap(3, QSize(16, 16)).isNull());
        } else {
            QCOMPARE(red(images.pixmap(2, QSize(16, 16))), 11);
            QCOMPARE(red(images.icon(3, 16, true).pixmap(QSize(16, 16))), 12);
        }
        QCOMPARE(red(images.pixmap(4, QSize(16, 16))), 90);
    }
};

QTEST_MAIN(TestImageManager)
#include "tst_imagemanager.moc"
