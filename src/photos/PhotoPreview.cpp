/*
 * Shows the picture a PhotoView already holds in a maximised modal window, without reading the
 * file again.
 */
#include "photos/PhotoPreview.h"

#include "photos/PhotoView.h"

#include <QVBoxLayout>

namespace vesk {

PhotoPreview::PhotoPreview(QWidget* parent) : QDialog(parent), m_image(new PhotoView(this))
{
    setObjectName(QStringLiteral("imagepreview"));
    setWindowTitle(QStringLiteral("Preview"));
    m_image->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image);
    setWindowState(Qt::WindowMaximized);
}

void PhotoPreview::showPictureOf(const PhotoView& view, QWidget* parent)
{
    if (!view.hasPicture())
        return;
    PhotoPreview preview(parent);
    // The pixmap is taken as the view holds it, so the preview has no more detail than was decoded
    // for that view.
    preview.m_image->setPixmap(view.pixmap());
    preview.exec();
}

} // namespace vesk
