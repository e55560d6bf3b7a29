#include "platform/ui/FrameClose.h"

#include "platform/ui/FrameKeys.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vesk {

FrameClose::FrameClose(QMdiSubWindow& frame, QWidget& window)
    : QObject(&frame), m_frame(&frame), m_window(&window)
{
    window.installEventFilter(this);
}

void FrameClose::attach(QMdiSubWindow& frame)
{
    if (QWidget* window = frame.widget())
        new FrameClose(frame, *window);
    if (QMdiArea* area = frame.mdiArea())
        FrameKeys::watch(*area);
}

bool FrameClose::eventFilter(QObject* watched, QEvent* event)
{
    // Whether the window accepts its close is known only after it has handled the event.
    if (watched == m_window && event->type() == QEvent::Close)
        QMetaObject::invokeMethod(this, &FrameClose::closeEmptyFrame, Qt::QueuedConnection);
    return false;
}

void FrameClose::closeEmptyFrame()
{
    // A frame closing itself has closed its window first: it is hidden already.
    if (!m_frame->isHidden() && (!m_window || m_window->isHidden()))
        m_frame->close();
}

} // namespace vesk
