#pragma once

#include <QLabel>
#include <QTimer>

namespace vesk {

class ThumbnailLoader;

// A picture box that shows its picture as large as it fits, its proportions kept, and tells
// clicks and double clicks (the viewer of the photo tab, the large picture of the browser, the pictures of Photo
// Compare). A file is decoded off the interface thread at the size shown; while it is, the
// box shows that it is loading, and a picture that cannot be shown leaves its reason there.
class PhotoView : public QLabel
{
    Q_OBJECT

public:
    // What a viewer shows at most of a photograph.
    static constexpr QSize ShownSize{1920, 1440};

    explicit PhotoView(QWidget* parent = nullptr);

    bool hasPicture() const { return !pixmap().isNull(); }
    void clearPicture();

    // Checks the file by its header at once (raising as checkPhoto does, the reason left in
    // the box) and shows its photograph, decoded no larger than atMost, once it is ready.
    void showFile(const QString& path, QSize atMost = ShownSize);
    // Whether a photograph is still being decoded.
    bool isLoading() const;
    // The file shown or being decoded; empty when none.
    QString file() const { return m_file; }

Q_SIGNALS:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showReason(const QString& text);
    void decoded(const QImage& image);

    ThumbnailLoader* m_loader;
    QTimer m_busy; // the loading text shows only when decoding takes a moment
    QString m_file;
};

} // namespace vesk
