#include "photos/PhotoView.h"

#include <QMouseEvent>

namespace vesk {

PhotoView::PhotoView(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(120, 90);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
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
