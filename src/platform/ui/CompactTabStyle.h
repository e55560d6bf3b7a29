#pragma once

#include <QProxyStyle>

class QTabWidget;

namespace vesk {

// Tabs with less room beside their captions, so that a report window's many tabs show whole
// on a small laptop's screen instead of scrolling with arrows.
class CompactTabStyle : public QProxyStyle
{
    Q_OBJECT

public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Gives the tab strip of the tab widget this style; the style lives with the strip.
    static void apply(QTabWidget& tabs);
};

} // namespace vesk
