#include "platform/ui/WindowFitFilter.h"

#include "platform/ui/WindowFit.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace vesk {

WindowFitFilter::WindowFitFilter(QObject* parent) : QObject(parent) {}

bool WindowFitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) {
        // Menus, tooltips, pop-ups and the splash window place themselves.
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
            WindowFit::fitWindow(*widget);
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(widget)) {
        WindowFit::fitSubWindow(*sub);
    }
    return false;
}

} // namespace vesk
