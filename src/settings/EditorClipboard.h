#pragma once

class QWidget;

namespace vesk {

// Cut, Copy and Paste of the letterhead editor on the control that has the focus, and only
// on it. A rich-text box puts its selection on the clipboard as RTF ("text/rtf") and as
// plain text, and pastes RTF when the clipboard holds it; a text box uses plain text.
// A control that is neither is left alone.
namespace EditorClipboard {

bool hasSelection(const QWidget* control);
void copy(QWidget* control);
void cut(QWidget* control);
void paste(QWidget* control);

} // namespace EditorClipboard
} // namespace vesk
