#pragma once

#include "platform/commandbars/BarLook.h"

#include <QString>

namespace vesk {

class CommandBars;
class RibbonWidget;

// The ribbon's look options that outlive a run: the style, the ribbon font height and the
// right-to-left layout.
class LookSettings
{
public:
    static void save(const CommandBars& bars);
    // Gives the bars and the ribbon the options kept; without any, they stay as built.
    static void restore(CommandBars& bars, RibbonWidget* ribbon, const BarLook::FontHeights& heights,
                        const QString& stylesFolder);
};

} // namespace vesk
