#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <future>
#include <memory>

namespace vesk::report {

// A picture as a report keeps it until output: decoded once at the size it prints (at
// most PrintDpi of its box, the right way round), then held small. A photograph (a JPEG
// file) is held as JPEG bytes and decoded only while a page is painted; other pictures
// (logos, line art) are held decoded and print without loss. A file whose header tells its
// size is decoded on a worker thread while the report is formatted (its pixels wait for it
// when they are first asked for), and kept in the PictureCache for the next pass.
class Picture
{
public:
    // A photograph goes into a PDF as the JPEG held here (Qt's engine, for a report with
    // rich text, encodes it again at quality 94): at 150 dpi a report of 40 photographs
    // stays under 10 MB (at 300 dpi it is about 21 MB), sharp on paper.
    static constexpr int PrintDpi = 150;
    // The most pixels a picture may hold: a larger one is refused before it is decoded.
    static constexpr qint64 MaxPixels = 100'000'000;

    // Reads a file for a box of that size in twips (an empty box: the file's own size).
    // A missing file raises 53, one that is no picture or larger than MaxPixels 481; one
    // whose decoding fails once its header was read prints empty, logged.
    static std::shared_ptr<const Picture> fromFile(const QString& path, QSize boxTwips);
    static std::shared_ptr<const Picture> fromImage(const QImage& image);

    // The largest pixel size that fits a box at PrintDpi with the aspect ratio of
    // `natural`, never larger than `natural`.
    static QSize printPixels(QSize natural, QSize boxTwips);

    QSize size() const { return m_size; }
    bool isPhotograph() const { return !pixels().jpeg.isEmpty(); }
    const QByteArray& jpeg() const { return pixels().jpeg; }

    // The pixels, decoded no larger than `atMost` when one is given (a screen at low zoom).
    QImage image(QSize atMost = QSize()) const;

    struct Pixels
    {
        QByteArray jpeg; // a photograph
        QImage image;    // any other picture
        QString failure; // why the decoding failed, logged when the pixels are first asked for
    };

private:
    const Pixels& pixels() const;

    QSize m_size;
    std::shared_future<Pixels> m_pixels;
    mutable std::atomic<bool> m_failureLogged{false};
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace vesk::report
