/*
 * Draws the status bar panel and dock titles in the given frame colours and leaves everything else
 * to the base style. Each override handles one element and passes the others on unchanged.
 */
#include "app/FrameLookStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace vesk {

FrameLookStyle::FrameLookStyle(const RibbonLook::FrameColors& colors) : m_colors(colors) {}

void FrameLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_PanelStatusBar) {
        painter->fillRect(option->rect, m_colors.background);
        painter->setPen(m_colors.border);
        painter->drawLine(option->rect.topLeft(), option->rect.topRight());
        // Leaving here keeps the base style from painting its own panel over the colours.
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FrameLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == CE_DockWidgetTitle) {
        painter->fillRect(option->rect, m_colors.background);
        painter->setPen(m_colors.border);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so a 200
        // x 20 title is drawn as 199 x 19 to stay inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        // The cast gives null for an option of another type; then only background and border are
        // drawn.
        if (const auto* title = qstyleoption_cast<const QStyleOptionDockWidget*>(option)) {
            // The option is constant, so the text colour and the inset go into a copy, which the
            // base style uses to draw the title on the new background.
            QStyleOptionDockWidget shown = *title;
            shown.palette.setColor(QPalette::WindowText, m_colors.text);
            shown.rect = title->rect.adjusted(3, 0, -3, 0);
            QProxyStyle::drawControl(element, &shown, painter, widget);
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int FrameLookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_DockWidgetTitleMargin)
        return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace vesk
