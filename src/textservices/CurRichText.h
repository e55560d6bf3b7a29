#pragma once

#include "common/AppState.h"
#include "platform/richtext/RichTextBox.h"

namespace vesk {

// CurRichText (common/AppState.h), or error 91 (object not set) when there is none.
RichTextBox& requireCurRichText();

} // namespace vesk
