#pragma once

class QWidget;

namespace vesk {

// Where a message or a question opens: over the window it speaks for. The owner is the given
// widget's window, else the modal window in front, else the active window, else the window of
// the focus, else the program's visible main window (none is active while a window manager
// hands the focus back after a progress or another box).
QWidget* ownerWindow(QWidget* preferred = nullptr);

// Centres a top-level dialog without a parent over its owner's frame, kept on the owner's screen.
void placeOver(QWidget* dialog, QWidget* owner);

} // namespace vesk
