/*
 * Runs a callback when an MDI frame turns active, and once at attach if it already is.
 */
#include "claimreport/MdiActivation.h"

#include <QMdiSubWindow>

namespace vesk {

MdiActivation::MdiActivation(QMdiSubWindow* frame, std::function<void()> activated)
    : QObject(frame), m_activated(std::move(activated))
{
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                // The signal also reports other changes, such as maximizing; only the step from
                // inactive to active counts.
                if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                    m_activated();
            });
}

void MdiActivation::attach(QWidget* window, std::function<void()> activated)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!frame)
        return;
    // The frame is the watch's parent and deletes it, so no pointer is kept.
    auto* watch = new MdiActivation(frame, std::move(activated));
    if (frame->windowState().testFlag(Qt::WindowActive))
        watch->m_activated();
}

} // namespace vesk
