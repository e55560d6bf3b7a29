/*
 * Draws one page, sized to its paper at the zoom and the screen's resolution, on a white ground.
 */
#include "platform/reportengine/ReportPageView.h"

#include "platform/reportengine/PagePainter.h"

#include <QPainter>

namespace vesk::report {

ReportPageView::ReportPageView(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double ReportPageView::scale() const
{
    // Pixels per twip: 96 dots an inch at 150 percent give 0.1.
    return logicalDpiX() / 1440.0 * m_zoom / 100.0;
}

void ReportPageView::showPage(const RenderedPage* page, QSize pageTwips, int zoomPercent)
{
    // Borrowed, not copied: the page must stay alive while it is shown.
    m_page = page;
    m_pageTwips = pageTwips;
    m_zoom = zoomPercent;
    const double s = scale();
    setFixedSize(std::max(1, int(m_pageTwips.width() * s)), std::max(1, int(m_pageTwips.height() * s)));
    update();
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_page)
        return;
    scaleToTwips(painter, logicalDpiX(), m_zoom / 100.0);
    paintPage(painter, *m_page);
}

} // namespace vesk::report
