#pragma once

#include <QObject>
#include <functional>

namespace vesk {

namespace report {
class ReportViewer;
}
class StatusBar;
class StatusPane;
class ZoomSlider;

// The zoom panes of a preview window's status bar: pane 228 with the zoom text (a click
// zooms to it) and the slider pane 229. The slider writes pane 228; nothing else updates
// another control. Zooms act on the window's current viewer, within the viewer's range.
class PreviewZoom : public QObject
{
    Q_OBJECT

public:
    using CurrentViewer = std::function<report::ReportViewer*()>;

    PreviewZoom(StatusBar& statusBar, CurrentViewer viewer, QObject* parent = nullptr);

    int sliderZoom() const { return m_zoom; }
    StatusPane* zoomPane() const { return m_pane; }
    ZoomSlider* slider() const { return m_slider; }

    // The status bar's pane click and slider events.
    void StatusBar_PaneClick(int paneId);
    void StatusBar_SliderPaneClick(int command, int position);

    // Zooms the current viewer to the percentage.
    void zoomViewer(int percent) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CurrentViewer m_viewer;
    StatusPane* m_pane;
    ZoomSlider* m_slider;
    int m_zoom = 100;
};

} // namespace vesk
