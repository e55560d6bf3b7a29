/*
 * Fits windows as their Show event passes and consumes no event. A top-level window whose frame is
 * still unknown is remembered, and its later move, resize, paint or activation events are used to
 * ask for the frame again; the first one known leads to a second fit. Hiding or destruction ends
 * the wait.
 */
#include "platform/ui/WindowFitFilter.h"

#include "platform/ui/WindowFit.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace vesk {

WindowFitFilter::WindowFitFilter(QObject* parent) : QObject(parent) {}

bool WindowFitFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type kind = event->type();
    if (!m_awaitingFrame.isEmpty() && m_awaitingFrame.contains(watched)) {
        auto* window = static_cast<QWidget*>(watched);
        if (kind == QEvent::Hide) {
            m_awaitingFrame.remove(watched);
        } else if (kind == QEvent::Move || kind == QEvent::Resize || kind == QEvent::Paint ||
                   kind == QEvent::WindowActivate) {
            const QMargins frame = WindowFit::ownFrameMargins(*window);
            if (!frame.isNull()) {
                // Taken out before fitting, since the resize and move send events back through
                // this filter.
                m_awaitingFrame.remove(watched);
                WindowFit::fitFrame(*window, frame);
            }
        }
    }
    if (kind != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) {
        // Menus, tooltips, pop-ups and the splash window place themselves.
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) {
            WindowFit::fitWindow(*widget);
            if (WindowFit::ownFrameMargins(*widget).isNull() && !m_awaitingFrame.contains(widget)) {
                m_awaitingFrame.insert(widget);
                // The set holds bare pointers: an entry left behind could match a new object at
                // the same address.
                connect(widget, &QObject::destroyed, this, [this, widget] { m_awaitingFrame.remove(widget); });
            }
        }
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(widget)) {
        WindowFit::fitSubWindow(*sub);
    }
    return false;
}

} // namespace vesk
