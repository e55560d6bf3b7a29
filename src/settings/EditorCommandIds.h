/*
 * Gives the numbers under which the editor's bars, groups, commands and icons are known, and makes
 * the BarLook names reachable through the same namespace.
 */
#pragma once

#include "platform/commandbars/BarLook.h"

// Command ids of the letterhead editor's own command bars.
namespace vesk::EditorCmd {

// The look of the bars, as in the main window.
using namespace vesk::BarLook;

// The icon table in EditorRibbon.cpp repeats many of these ids as plain numbers, for example 57635
// for Cut. Change a value in both places, or the icon stays registered under the old id.
inline constexpr int SystemButton = 1200;
inline constexpr int Tab = 5004;
inline constexpr int GroupClipboard = 5001;
inline constexpr int GroupFont = 1092;
inline constexpr int GroupParagraph = 5000;
inline constexpr int GroupReport = 1027;
inline constexpr int Save = 57603;
inline constexpr int Close = 57602;
inline constexpr int Cut = 57635;
inline constexpr int Copy = 57634;
inline constexpr int Paste = 57637;
inline constexpr int ClipboardOption = 5060;
inline constexpr int FontName = 7618;
inline constexpr int FontSize = 7619;
inline constexpr int Bold = 7608;
inline constexpr int Italic = 7610;
inline constexpr int Underline = 7611;
inline constexpr int FontColor = 2806;
inline constexpr int FontOption = 5061;
inline constexpr int AlignLeft = 32803;
inline constexpr int AlignCenter = 32804;
inline constexpr int AlignRight = 32805;
inline constexpr int DateSetting = 5071;
inline constexpr int Customize = 9607;
// Identifies a whole bar, set with setBarId(), and not a command on one.
inline constexpr int ContextMenu = 400;
inline constexpr int Warning = 32988;

} // namespace vesk::EditorCmd
