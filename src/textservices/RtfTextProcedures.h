#pragma once

#include <QString>

namespace vesk {

class RichTextBox;

// Placeholder filling: replaces the first whole-word match of `find` (without regard to
// letter case) by `replacement`, in the look of the match. An empty replacement changes
// nothing; call again for further matches.
void RtfFindReplace(RichTextBox* box, const QString& find, const QString& replacement);

// Loads the stored default text `defaId` into the box when the box's text, with trailing
// blanks removed, is empty. A missing default leaves the box as it is. The box is entered by
// the keyboard with the caret at the end of its text from then on.
void LoadDefaultIfEmpty(RichTextBox* box, const QString& defaId);

} // namespace vesk
