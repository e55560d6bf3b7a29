#pragma once

#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class QWidget;

namespace vesk {

// A window shown in an MDI frame that closes itself (its own Close or Exit button) takes the
// frame with it, so that no empty frame stays behind in the main window.
class FrameClose : public QObject
{
    Q_OBJECT

public:
    static void attach(QMdiSubWindow& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameClose(QMdiSubWindow& frame, QWidget& window);
    void closeEmptyFrame();

    QMdiSubWindow* m_frame;
    QPointer<QWidget> m_window;
};

} // namespace vesk
