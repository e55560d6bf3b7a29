#pragma once

#include <QObject>
#include <QSet>

namespace vesk {

// Fits every window of the program into the screen's available area as it is shown, and
// every child window of an MDI area into the area's viewport (WindowFit). A window shown
// before the window system said its frame (a window manager frames it after it is mapped) is
// fitted again, frame included, once the frame is known.
class WindowFitFilter : public QObject
{
    Q_OBJECT

public:
    explicit WindowFitFilter(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<QObject*> m_awaitingFrame;
};

} // namespace vesk
