#pragma once

#include <QObject>
#include <functional>

class QMdiSubWindow;
class QWidget;

namespace vesk {

// Calls a window's activation each time its frame becomes the active child of the main
// window's area. The area activates a new child before the child is first shown, so the
// watch starts from the window's load: attaching runs the activation at once when the
// frame is active already.
class MdiActivation : public QObject
{
    Q_OBJECT

public:
    // Watches the frame the window sits in; a window without one is never activated.
    static void attach(QWidget* window, std::function<void()> activated);

private:
    MdiActivation(QMdiSubWindow* frame, std::function<void()> activated);

    std::function<void()> m_activated;
};

} // namespace vesk
