#pragma once

#include "platform/commandbars/RibbonLook.h"

#include <QProxyStyle>

namespace vesk {

// The look of one ribbon's buttons and tabs in its colour scheme: flat buttons that light up
// under the mouse and when checked, with a readable text on each, and tabs that open onto
// the groups below. It is set on the ribbon's buttons and its tab bar alone (see apply),
// where a style sheet would restyle, and slow, every widget of the ribbon.
class RibbonLookStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit RibbonLookStyle(const RibbonLook& look);

    const RibbonLook& look() const { return m_look; }
    // The colours change in place; the widgets drawn with them are to be repainted.
    void setLook(const RibbonLook& look);

    // Sets this style on the widget and on the tool buttons and tab bars in it.
    void apply(QWidget* root);
    // The look of the nearest of the widget and its parents that has one, or null.
    static RibbonLookStyle* of(const QWidget* widget);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    RibbonLook m_look;
    QColor m_topText;
    QColor m_bodyText;
    QColor m_hoverText;
};

} // namespace vesk
