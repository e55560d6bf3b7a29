#pragma once

#include <QColor>
#include <QWidget>

namespace vesk {

// The colour selector of the "Color Popup": a grid of standard colours; a click
// chooses one.
class ColorSwatchGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSwatchGrid(QWidget* parent = nullptr);
    static const QList<QColor>& standardColors();

Q_SIGNALS:
    void colorChosen(const QColor& color);
};

} // namespace vesk
