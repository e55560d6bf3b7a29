/*
 * Overrides a single style metric, the horizontal space of a tab, and passes the others to the
 * base style.
 */
#include "platform/ui/CompactTabStyle.h"

#include <QTabBar>
#include <QTabWidget>

namespace vesk {

namespace {

constexpr int TabHorizontalSpace = 12; // both sides of a caption together

} // namespace

int CompactTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return TabHorizontalSpace;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void CompactTabStyle::apply(QTabWidget& tabs)
{
    auto* style = new CompactTabStyle;
    // A widget does not take ownership of its style, so the tab bar is made its parent and deletes
    // it.
    style->setParent(tabs.tabBar());
    tabs.tabBar()->setStyle(style);
}

} // namespace vesk
