#include "platform/ui/FrameKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vesk {

namespace {

const char* const ClosesOnEscape = "closesOnEscape";

bool isCloseKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_F4 && key->modifiers() == Qt::ControlModifier;
}

bool isEscape(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

} // namespace

FrameKeys::FrameKeys(QMdiArea& area) : QObject(&area), m_area(&area)
{
    qApp->installEventFilter(this);
}

void FrameKeys::watch(QMdiArea& area)
{
    if (!area.findChild<FrameKeys*>(QString(), Qt::FindDirectChildrenOnly))
        new FrameKeys(area);
}

void FrameKeys::setClosesOnEscape(QWidget& window)
{
    window.setProperty(ClosesOnEscape, true);
}

QMdiSubWindow* FrameKeys::activeFrame() const
{
    QMdiSubWindow* frame = m_area->activeSubWindow();
    return frame && frame->widget() && frame->isVisible() ? frame : nullptr;
}

bool FrameKeys::inAreaWindow(QObject* watched) const
{
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_area->window() &&
           !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
}

bool FrameKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: the kind is looked at first.
    const QEvent::Type kind = event->type();
    if (kind != QEvent::ShortcutOverride && kind != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isCloseKey(key) && !isEscape(key))
        return false;
    if (!inAreaWindow(watched))
        return false;
    QMdiSubWindow* frame = activeFrame();
    if (!frame)
        return false;
    if (isCloseKey(key)) {
        key->accept();
        if (kind == QEvent::KeyPress)
            frame->close();
        return true;
    }
    // Esc is looked at as it rises unanswered: at the frame from inside the window, at the
    // main window from outside it while the window takes no keys.
    if (kind != QEvent::KeyPress)
        return false;
    QWidget* window = frame->widget();
    const bool fromInside = watched == frame && window->property(ClosesOnEscape).toBool();
    const bool noInput = !window->isEnabled() && watched == m_area->window();
    if (!fromInside && !noInput)
        return false;
    frame->close();
    return true;
}

} // namespace vesk
