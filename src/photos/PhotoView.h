#pragma once

#include <QLabel>

namespace vesk {

// A picture box that stretches its picture over itself and tells clicks and double clicks
// (the viewer of the photo tab and the large picture of the browser).
class PhotoView : public QLabel
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget* parent = nullptr);

    bool hasPicture() const { return !pixmap().isNull(); }
    void clearPicture() { clear(); }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace vesk
