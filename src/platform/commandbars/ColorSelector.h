#pragma once

#include <QColor>
#include <QWidget>

namespace vesk {

// A grid of colour swatches; a click picks a colour, or the arrow keys and Enter.
class ColorSelector : public QWidget
{
    Q_OBJECT
public:
    explicit ColorSelector(QWidget* parent = nullptr);

    static const QList<QColor>& palette();
    QSize sizeHint() const override;

Q_SIGNALS:
    void colorPicked(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int indexAt(const QPoint& pos) const;
    QRect cellRect(int index) const;
    int m_hover = -1; // the swatch under the mouse, or the keys' current one
};

} // namespace vesk
