/*
 * Draws pictures from pseudo-random numbers and saves them as numbered JPEG files. A picture is
 * built in layers whose order matters: a vertical gradient, shapes, overlaid texture, then noise
 * on the finished pixels. One generator, seeded with the file's number, feeds the layers in turn,
 * so an added or removed draw changes what comes after it.
 */
#include "CameraPhotos.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdint>

namespace vesk::bench {

namespace {

// A xorshift generator. Its state must not be 0, which would yield zeros for ever; the added 1
// turns seed 0 into state 1.
class Random
{
public:
    explicit Random(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Gives 0 to n - 1; n must be positive, since a remainder by zero is undefined.
    int below(int n) { return int(next() % uint32_t(n)); }
    QColor colour() { return QColor::fromHsv(below(360), 40 + below(180), 60 + below(190)); }

private:
    uint32_t m_state;
};

// Random values on a coarse grid, enlarged smoothly: texture of that scale.
QImage texture(Random& random, QSize size, int cell)
{
    // At 4000 x 3000 a cell of 64 gives a grid of 62 x 46 points, a cell of 9 one of 444 x 333.
    QImage grid(std::max(2, size.width() / cell), std::max(2, size.height() / cell), QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grid.scanLine(y));
        for (int x = 0; x < grid.width(); ++x) {
            const int v = random.below(256);
            line[x] = qRgb(v, (v + random.below(40)) & 255, (v + random.below(40)) & 255);
        }
    }
    return grid.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage cameraPhoto(int seed, QSize size)
{
    Random random{uint32_t(seed)};
    const int w = size.width(), h = size.height();
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0, random.colour().lighter(130));
    ground.setColorAt(0.45, random.colour());
    ground.setColorAt(1, random.colour().darker(150));
    p.fillRect(image.rect(), ground);
    for (int i = 0; i < 90; ++i) {
        // The picture must be at least 3 pixels each way, or below() would be given 0.
        const QRectF r(random.below(w), random.below(h), 40 + random.below(w / 3), 40 + random.below(h / 3));
        QRadialGradient shade(r.center(), std::max(r.width(), r.height()) / 2);
        shade.setColorAt(0, random.colour());
        shade.setColorAt(1, random.colour());
        p.setBrush(shade);
        p.setPen(QPen(random.colour(), 1 + random.below(12)));
        p.save();
        // Turns the shape about its own centre; save and restore keep the turn from adding up over
        // the shapes.
        p.translate(r.center());
        p.rotate(random.below(360));
        p.translate(-r.center());
        if (i % 3 == 0)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, random.below(60), random.below(60));
        p.restore();
    }
    p.setCompositionMode(QPainter::CompositionMode_Overlay);
    for (const int cell : {64, 9}) {
        p.setOpacity(cell > 10 ? 0.35 : 0.22);
        p.drawImage(0, 0, texture(random, size, cell));
    }
    p.end();
    // Sensor noise.
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // One draw serves three channels, three bits each, as offsets from -3 to 4: the bits
            // 111 000 111 add 4 to red, take 3 from green and add 4 to blue.
            const uint32_t n = random.next();
            const auto add = [](int c, uint32_t v) { return std::clamp(c + int(v & 7) - 3, 0, 255); };
            line[x] = qRgb(add(qRed(line[x]), n), add(qGreen(line[x]), n >> 3), add(qBlue(line[x]), n >> 6));
        }
    }
    return image;
}

} // namespace

QStringList writeCameraPhotos(const QString& folder, int count, QSize size)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 1; i <= count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("IMG_%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        // The first failed write gives an empty list, though files already written stay in the
        // folder.
        if (!writer.write(cameraPhoto(i, size)))
            return {};
        paths << path;
    }
    return paths;
}

} // namespace vesk::bench
