#pragma once

#include <QWidget>

class QSlider;
class QToolButton;

namespace vesk {

// The zoom slider of the preview status bars: "Zoom Out" and "Zoom In" buttons beside a
// slider from 0 to 200. What the user does arrives as one slider command (ZoomRules).
class ZoomSlider : public QWidget
{
    Q_OBJECT

public:
    explicit ZoomSlider(QWidget* parent = nullptr);

    int value() const;
    void setValue(int value); // without a command
    QSlider* slider() const { return m_slider; }
    QToolButton* zoomOut() const { return m_out; }
    QToolButton* zoomIn() const { return m_in; }

Q_SIGNALS:
    void command(int command, int position);

private:
    QToolButton* m_out;
    QSlider* m_slider;
    QToolButton* m_in;
};

} // namespace vesk
