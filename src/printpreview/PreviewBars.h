#pragma once

namespace vesk {

class CommandBars;

// The ribbon of the preview windows: the tab "Print Preview" with the groups "Print" and
// "Preview", and for the motor preview "Other settings"; the application menu with Print
// and Close.
enum class PreviewRibbonKind { Shared, Motor };

void Create_PreviewRibbon(CommandBars& bars, PreviewRibbonKind kind);
// The command images from the res folder; an image that cannot be read is logged and left out.
void Load_PreviewIcons(CommandBars& bars, PreviewRibbonKind kind);

} // namespace vesk
