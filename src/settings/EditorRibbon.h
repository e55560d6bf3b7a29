#pragma once

namespace vesk {

class CommandBars;
class ImageManager;
class StatusBar;

// The letterhead editor's command bars, built once when the editor loads, in this order.

// Registers the editor's images from the res folder into its own image list (and the
// warning icon into the application-wide one). A file that cannot be read ends the
// registration there (the error rises to the caller).
void Load_EditorIcons(CommandBars& bars);
// The ribbon: system menu, the tab "&VESK Setting" with Clipboard, Font, Paragraph and
// Report, the Options pop-up of the tab row and the quick-access bar.
void Create_EditorRibbon(CommandBars& bars);
// Keeps the status bar in the bars and shows it; it has no panes.
void Show_EditorStatusBar(CommandBars& bars, StatusBar* statusBar);
// The context menu "Context Menu" (400) and the mini toolbar "MiniBar" with the editor's ids.
void Create_EditorContextMenus(CommandBars& bars);

// The kit's application-wide image list (it holds the warning icon).
ImageManager& applicationImages();

} // namespace vesk
