#pragma once

#include "platform/commandbars/RibbonLook.h"

#include <QProxyStyle>

namespace vesk {

// The ribbon style's frame look of the main window's status bar and docked panes: their
// background, border and title text. It is set on those widgets alone, where a style sheet
// would restyle every widget inside them (the recent pane's grid among them) and make the
// start and every paint of theirs slower.
class FrameLookStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit FrameLookStyle(const RibbonLook::FrameColors& colors);

    const RibbonLook::FrameColors& colors() const { return m_colors; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    RibbonLook::FrameColors m_colors;
};

} // namespace vesk
