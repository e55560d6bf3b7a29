#pragma once

#include <QDialog>

namespace vesk {

class PhotoView;

// "Preview": the picture a caller already shows, as large as the maximised window holds it,
// its proportions kept.
class PhotoPreview : public QDialog
{
    Q_OBJECT

public:
    explicit PhotoPreview(QWidget* parent = nullptr);

    PhotoView* Image1() const { return m_image; }

    // Shows the view's picture modally; a view without a picture shows nothing.
    static void showPictureOf(const PhotoView& view, QWidget* parent);

private:
    PhotoView* m_image;
};

} // namespace vesk
