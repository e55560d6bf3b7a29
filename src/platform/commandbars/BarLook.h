#pragma once

#include <QString>
#include <array>

namespace vesk {

class CommandBars;
class CommandControl;
class RibbonWidget;

// The commands that change the look of a window's command bars, alike in every window that
// has a ribbon: the four styles, the four ribbon font heights, automatic icon resizing,
// right-to-left layout and the animation tick.
namespace BarLook {

inline constexpr int StyleBlue = 3000;
inline constexpr int StyleBlack = 3001;
inline constexpr int StyleAqua = 3002;
inline constexpr int StyleSilver = 3003;
inline constexpr int RightToLeft = 5062;
inline constexpr int Animation = 5063;
inline constexpr int FontSystemDefault = 32883;
inline constexpr int FontNormal = 32884;
inline constexpr int FontLarge = 32885;
inline constexpr int FontExtraLarge = 32886;
inline constexpr int AutoResizeIcons = 32887;

// The ribbon font heights of the four font commands, by position id - FontSystemDefault.
using FontHeights = std::array<int, 5>;

bool isLookCommand(int id);
bool isStyleCommand(int id);
// The style command of a style name ("" is Blue).
int styleCommand(const QString& styleName);

// Runs a look command on the bars (and the ribbon widget showing them); the style commands
// set the style file in the program's styles folder. Answers whether the id was one.
// The Animation command needs its control (error 91 without one).
bool execute(CommandBars& bars, RibbonWidget* ribbon, int id, CommandControl* control, const FontHeights& heights,
             const QString& stylesFolder);

// Sets the tick of a look command's control from the bars' state; answers whether the id was one.
bool updateTick(const CommandBars& bars, CommandControl* control, const FontHeights& heights);

} // namespace BarLook
} // namespace vesk
