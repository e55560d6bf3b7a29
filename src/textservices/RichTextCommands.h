#pragma once

#include <QVariant>

// src/textservices, what every rich-text field shares: executeRichTextCommand (this file),
// CurRichText (requireCurRichText), RtfContextMenus and MiniToolBar, SpellingService (the main
// window's), RtfFieldConvention with makeRichField (focus, F2, F5, mouse), RtfFindReplace,
// RtfTextProcedures (LoadDefaultIfEmpty, placeholders), the zoom editor ZOOM1 with ZoomHistory
// (its history query a SELECT with bound values, ZoomSqlParams), the Autocorrect window with
// AutoCorrectLibrary, and the drawn CommandIcons.
// Uses: common, richtext, spell.

namespace vesk {

// Runs one rich-text editing command by its id; the ribbon, the context menu and the
// mini toolbar all come through here. Formatting acts on CurRichText (error 91 when
// there is none); the clipboard and undo commands send their key to the focused widget.
// `value` carries the font name or size text, or the colour. Returns false for an id
// that is no rich-text editing command (Spell Check included: see Check_Spelling).
bool executeRichTextCommand(int id, const QVariant& value = {});

} // namespace vesk
