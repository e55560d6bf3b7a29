#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace vesk::test {

// Text typed at a typist's pace: one key every `msPerKey` while the program runs on, each
// key sent where a keyboard's goes (a widget that grabbed the keyboard, an open pop-up menu,
// a modal window shown, else the focused widget). Returns the widget each key went to; a pop-up still open after
// the last key is closed, so that a menu that took the keyboard cannot hold up the test.
// afterLastKey, when given, runs right after the last key, inside whatever window's loop the
// keys ran in (a message box they met, which it may answer by a click).
QList<QPointer<QWidget>> typeAtPace(const QString& text, int msPerKey = 15,
                                    const std::function<void()>& afterLastKey = {});

// Keys typed ahead of the program, as a window system hands over a burst that came while the
// program was busy: all queued at once, behind what the program had queued and ahead of what
// it queues while they are handled; each goes where the keyboard goes when its turn comes.
void typeAhead(const QString& text);

// The widget a key pressed now goes to.
QWidget* keyboardReceiver();

} // namespace vesk::test
