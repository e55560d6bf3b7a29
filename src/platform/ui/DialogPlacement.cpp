/*
 * Picks the window a dialog belongs over and moves the dialog there. ownerWindow tries its
 * candidates in turn and may return null, on which placeOver leaves the dialog where it is.
 */
#include "platform/ui/DialogPlacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vesk {

namespace {

// Null is refused here, so the modal and active widgets need no check of their own.
bool isOwnerCandidate(const QWidget* w)
{
    return w && w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip);
}

} // namespace

QWidget* ownerWindow(QWidget* preferred)
{
    if (preferred && isOwnerCandidate(preferred->window()))
        return preferred->window();
    if (QWidget* modal = QApplication::activeModalWidget(); isOwnerCandidate(modal))
        return modal;
    if (QWidget* active = QApplication::activeWindow(); isOwnerCandidate(active))
        return active;
    if (QWidget* focus = QApplication::focusWidget(); focus && isOwnerCandidate(focus->window()))
        return focus->window();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && isOwnerCandidate(top))
            return top;
    return nullptr;
}

void placeOver(QWidget* dialog, QWidget* owner)
{
    if (!dialog || !owner || dialog == owner)
        return;
    if (!dialog->testAttribute(Qt::WA_Resized))
        dialog->adjustSize();
    const QRect over = owner->frameGeometry();
    QRect placed(QPoint(0, 0), dialog->frameGeometry().size().expandedTo(dialog->size()));
    placed.moveCenter(over.center());
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        // On an area from 0 to 1919 a dialog 400 wide gets a left edge of at most 1520. One wider
        // than the area starts at its left edge: the inner max keeps clamp's upper bound from
        // falling below the lower.
        placed.moveLeft(std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() - placed.width() + 1)));
        placed.moveTop(std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() - placed.height() + 1)));
    }
    dialog->move(placed.topLeft());
}

} // namespace vesk
