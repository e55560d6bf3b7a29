/*
 * Captures a caret and its selection as two plain offsets and restores them later, each clamped to
 * the text present at that moment, so that a shortened text gives a shorter selection or a bare
 * caret.
 */
#include "platform/ui/CaretPlace.h"

#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

namespace vesk {

CaretPlace CaretPlace::of(const QLineEdit& box)
{
    const int position = box.cursorPosition();
    if (!box.hasSelectedText())
        return {position, position};
    const int start = box.selectionStart();
    const int end = box.selectionEnd();
    // The box reports its selection from left to right whatever its direction, so the anchor is
    // the end without the caret: 2 to 5 with the caret at 2 gives anchor 5.
    return {position == start ? end : start, position};
}

CaretPlace CaretPlace::of(const QTextEdit& text)
{
    const QTextCursor cursor = text.textCursor();
    return {cursor.anchor(), cursor.position()};
}

void CaretPlace::putBack(QLineEdit& box) const
{
    const int size = int(box.text().size());
    const int from = std::clamp(anchor, 0, size);
    const int to = std::clamp(position, 0, size);
    // A negative length selects backwards: anchor 5 and position 2 become a start of 5 and a
    // length of -3, which leaves the caret at 2.
    if (from == to)
        box.setCursorPosition(to);
    else
        box.setSelection(from, to - from);
}

void CaretPlace::putBack(QTextEdit& text) const
{
    QTextCursor cursor = text.textCursor();
    // The count includes the closing paragraph separator, so the last valid position is one less.
    const int last = std::max(0, text.document()->characterCount() - 1);
    cursor.setPosition(std::clamp(anchor, 0, last));
    cursor.setPosition(std::clamp(position, 0, last), QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
}

} // namespace vesk
