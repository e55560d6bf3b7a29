/*
 * Shows one photograph at a time, decoded in the background. showFile drops the previous picture,
 * checks the new file and starts the loader; its answer comes back through decoded(), which sets
 * the pixmap that paintEvent scales to the box. On failure the reason text takes the picture's
 * place.
 */
#include "photos/PhotoView.h"

#include "photos/PhotoImage.h"
#include "photos/ThumbnailLoader.h"
#include "platform/core/VeskError.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace vesk {

PhotoView::PhotoView(QWidget* parent) : QLabel(parent), m_loader(new ThumbnailLoader(this))
{
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(120, 90);
    // Ignored keeps the picture's own size out of the layout, so a large photograph cannot push
    // the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    m_busy.setSingleShot(true);
    // A photograph decoded within 150 ms appears without the loading text flashing up first.
    m_busy.setInterval(150);
    connect(&m_busy, &QTimer::timeout, this, [this] {
        if (isLoading())
            showReason(QStringLiteral("Loading %1 ...").arg(QFileInfo(m_file).fileName()));
    });
    connect(m_loader, &ThumbnailLoader::failed, this, [this](int, const VeskError& e) { showReason(e.description()); });
    connect(m_loader, &ThumbnailLoader::thumbnailReady, this, [this](int, const QImage& image) { decoded(image); });
}

void PhotoView::clearPicture()
{
    // Cancelled first, so a late result of the old file cannot appear in the emptied box.
    m_loader->cancel();
    m_busy.stop();
    unsetCursor();
    m_file.clear();
    clear();
}

bool PhotoView::isLoading() const
{
    return m_loader->isRunning();
}

void PhotoView::showFile(const QString& path, QSize atMost)
{
    clearPicture();
    m_file = path;
    try {
        checkPhoto(path);
    } catch (const VeskError& e) {
        // m_file keeps the refused path and no decoding starts; the caller still gets the error.
        showReason(e.description());
        throw;
    }
    setCursor(Qt::BusyCursor);
    m_busy.start();
    m_loader->start({path}, atMost, PhotoFit::Within);
}

void PhotoView::showReason(const QString& text)
{
    clear();
    setText(text);
}

void PhotoView::decoded(const QImage& image)
{
    m_busy.stop();
    unsetCursor();
    // The loader's failed signal came just before and left the reason as text; setting a null
    // pixmap would wipe it.
    if (image.isNull())
        return;
    setPixmap(QPixmap::fromImage(image));
}

void PhotoView::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Only the frame is drawn by the base class, as QLabel would paint the pixmap at its own size.
    QFrame::paintEvent(event);
    const QRect room = contentsRect();
    // A 1920 x 1440 picture in an 800 x 400 room becomes 533 x 400; a small one is enlarged the
    // same way.
    QRect target(QPoint(0, 0), shown.deviceIndependentSize().scaled(room.size(), Qt::KeepAspectRatio).toSize());
    target.moveCenter(room.center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, shown);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt ends a double click with a second release, so listeners get clicked, doubleClicked,
    // clicked.
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClicked();
}

} // namespace vesk
