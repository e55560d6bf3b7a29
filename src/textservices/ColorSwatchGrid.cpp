/*
 * Fills a widget with small flat buttons, one for each standard colour, and turns a click on one
 * into the colorChosen signal. The colour list is built once and shared by every grid, and its
 * order alone decides where each swatch lands.
 */
#include "textservices/ColorSwatchGrid.h"

#include <QGridLayout>
#include <QToolButton>

namespace vesk {

const QList<QColor>& ColorSwatchGrid::standardColors()
{
    // Forty colours, which fill five rows of eight. Adding or removing one in the middle shifts
    // all the swatches after it.
    static const QList<QColor> colors = {
        QColor(0, 0, 0),       QColor(153, 51, 0),    QColor(51, 51, 0),     QColor(0, 51, 0),
        QColor(0, 51, 102),    QColor(0, 0, 128),     QColor(51, 51, 153),   QColor(51, 51, 51),
        QColor(128, 0, 0),     QColor(255, 102, 0),   QColor(128, 128, 0),   QColor(0, 128, 0),
        QColor(0, 128, 128),   QColor(0, 0, 255),     QColor(102, 102, 153), QColor(128, 128, 128),
        QColor(255, 0, 0),     QColor(255, 153, 0),   QColor(153, 204, 0),   QColor(51, 153, 102),
        QColor(51, 204, 204),  QColor(51, 102, 255),  QColor(128, 0, 128),   QColor(153, 153, 153),
        QColor(255, 0, 255),   QColor(255, 204, 0),   QColor(255, 255, 0),   QColor(0, 255, 0),
        QColor(0, 255, 255),   QColor(0, 204, 255),   QColor(153, 51, 102),  QColor(192, 192, 192),
        QColor(255, 153, 204), QColor(255, 204, 153), QColor(255, 255, 153), QColor(204, 255, 204),
        QColor(204, 255, 255), QColor(153, 204, 255), QColor(204, 153, 255), QColor(255, 255, 255)};
    return colors;
}

ColorSwatchGrid::ColorSwatchGrid(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    const QList<QColor>& colors = standardColors();
    for (int i = 0; i < colors.size(); ++i) {
        const QColor color = colors.at(i);
        auto* swatch = new QToolButton(this);
        swatch->setFixedSize(15, 15);
        swatch->setAutoRaise(true);
        swatch->setToolTip(color.name());
        swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #808080; }")
                                  .arg(color.name()));
        // The lambda keeps its own copy of the colour, because the loop variable is gone by the
        // time a click arrives.
        connect(swatch, &QToolButton::clicked, this, [this, color] { Q_EMIT colorChosen(color); });
        // Fills row by row: index 10 lands in row 1, column 2.
        grid->addWidget(swatch, i / 8, i % 8);
    }
}

} // namespace vesk
