#pragma once

#include "platform/richtext/RichTextBox.h"

#include <QPointer>
#include <functional>

namespace vesk {

// The rich-text box that last took the focus: a guarded reference that becomes none when
// the box goes away. The ribbon's and mini toolbar's formatting commands, Spell Check and
// the zoom editor's write-back act on it.
inline QPointer<RichTextBox> CurRichText;

// CurRichText, or error 91 (object not set) when there is none.
RichTextBox& requireCurRichText();

// Opens the default-text window for CurDefaID (F5 in a field that keeps a default text).
// Filled by the window that edits default texts; while it is unset F5 does nothing.
inline std::function<void()> OpenDefaultTextWindow;

} // namespace vesk
