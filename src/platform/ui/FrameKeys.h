#pragma once

#include <QObject>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace vesk {

// The keys of an MDI area's child windows, as on a desktop: Ctrl+F4 closes the active child
// window (it asks what its own close asks). Esc that nothing in the child took (no editor,
// list, picker or menu was open) closes it where closing loses nothing typed: a window that
// says so, or one that takes no input (a disabled window, which no key reaches).
class FrameKeys : public QObject
{
    Q_OBJECT

public:
    // Watches the area's keys; once per area.
    static void watch(QMdiArea& area);
    // Esc closes the window when nothing in it took the key.
    static void setClosesOnEscape(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameKeys(QMdiArea& area);
    QMdiSubWindow* activeFrame() const;
    bool inAreaWindow(QObject* watched) const;

    QMdiArea* m_area;
};

} // namespace vesk
