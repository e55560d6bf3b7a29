/*
 * Ties the two zoom panes of the status bar to the viewer in front. A slider event is turned into
 * a new percentage, which goes to the slider, the viewer and the text pane; a click on the text
 * pane reads that text back and zooms to it.
 */
#include "printpreview/PreviewZoom.h"

#include "platform/commandbars/StatusBar.h"
#include "platform/reportengine/ReportViewer.h"
#include "printpreview/PreviewCommands.h"
#include "printpreview/ZoomRules.h"
#include "printpreview/ZoomSlider.h"

#include <QEvent>

namespace vesk {

PreviewZoom::PreviewZoom(StatusBar& statusBar, CurrentViewer viewer, QObject* parent)
    : QObject(parent), m_viewer(std::move(viewer))
{
    m_pane = statusBar.addPane(PreviewCmd::ZoomPane);
    m_pane->setText(QStringLiteral("100%"));
    m_pane->setToolTip(QStringLiteral("Zoom level. Click to open the Zoom dialog box."));
    m_pane->setAccessibleName(QStringLiteral("&Zoom"));
    // The filter is how a click on the pane is noticed; eventFilter passes it to
    // StatusBar_PaneClick.
    m_pane->installEventFilter(this);
    StatusPane* sliderPane = statusBar.addPane(PreviewCmd::ZoomSliderPane);
    m_slider = new ZoomSlider;
    m_slider->setAccessibleName(QStringLiteral("&Zoom Slider"));
    sliderPane->setContent(m_slider);
    connect(m_slider, &ZoomSlider::command, this, &PreviewZoom::StatusBar_SliderPaneClick);
    statusBar.setVisible(true);
}

void PreviewZoom::StatusBar_PaneClick(int paneId)
{
    if (paneId == PreviewCmd::ZoomPane)
        zoomViewer(ZoomRules::leadingZoom(m_pane->text()));
}

void PreviewZoom::StatusBar_SliderPaneClick(int command, int position)
{
    // The step starts from m_zoom, the slider's own last value. Zooms from the ribbon's box or the
    // text pane do not change it.
    const int next = ZoomRules::sliderZoom(m_zoom, command, position);
    if (next == m_zoom)
        return;
    m_zoom = next;
    m_slider->setValue(next);
    zoomViewer(next);
    m_pane->setText(QString::number(next) + u'%');
}

void PreviewZoom::zoomViewer(int percent) const
{
    if (report::ReportViewer* viewer = m_viewer())
        viewer->zoom(percent); // the viewer keeps it within its own range
}

bool PreviewZoom::eventFilter(QObject* watched, QEvent* event)
{
    // The click counts on release, with whichever mouse button. The event still goes on to the
    // pane.
    if (watched == m_pane && event->type() == QEvent::MouseButtonRelease)
        StatusBar_PaneClick(PreviewCmd::ZoomPane);
    return QObject::eventFilter(watched, event);
}

} // namespace vesk
