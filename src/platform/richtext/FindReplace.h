#pragma once

#include <QString>

namespace vesk {

class RichTextBox;

// Finding and replacing text in a rich-text box, without regard to letter case; with
// wholeWord a match must not be part of a longer word.
namespace FindReplace {

// Selects the next match: from the caret, or after the start of the selection when there
// is one (so a selected match leads to the following one). False (and a beep) when there
// is none; the selection then stays.
bool findNext(RichTextBox& box, const QString& text, bool wholeWord);

// Replaces the first match at or after the start of the selection (the caret stands after
// the inserted text). False (and a beep) when there is none.
bool replaceNext(RichTextBox& box, const QString& text, const QString& replacement, bool wholeWord);

// Replaces every match from the start of the selection on, each search going on after the
// text inserted before; one undo step. Returns the number replaced (0: a beep).
int replaceAll(RichTextBox& box, const QString& text, const QString& replacement, bool wholeWord);

} // namespace FindReplace
} // namespace vesk
