#pragma once

namespace vesk::RichTextCommand {

// Command ids of the rich-text editing commands (ribbon, context menu, mini toolbar).
inline constexpr int ContextMenu = 400;
inline constexpr int Cut = 57635;
inline constexpr int Copy = 57634;
inline constexpr int Paste = 57637;
inline constexpr int Undo = 57643;
inline constexpr int Redo = 1104;
inline constexpr int Bold = 1046;
inline constexpr int Italic = 1047;
inline constexpr int Underline = 1048;
inline constexpr int SpellCheck = 1049;
inline constexpr int FontSize = 1051;
inline constexpr int FontName = 1052;
inline constexpr int AlignLeft = 1055;
inline constexpr int AlignRight = 1056;
inline constexpr int AlignCenter = 1057;
inline constexpr int FontColor = 2806;

} // namespace vesk::RichTextCommand
