/*
 * Carries the ribbon's look from one run to the next through three keys in the program settings.
 * The main window saves after each look command it executes and restores once while loading, after
 * the ribbon widget and font heights it passes are set up.
 */
#include "app/LookSettings.h"

#include "app/ProgramSettings.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"

namespace vesk {

namespace {
const QString StyleKey = QStringLiteral("Ribbon/Style");
const QString FontKey = QStringLiteral("Ribbon/FontHeight");
const QString RightToLeftKey = QStringLiteral("Ribbon/RightToLeft");
} // namespace

void LookSettings::save(const CommandBars& bars)
{
    const auto settings = openProgramSettings();
    // The style is kept as its command number, so restore can check it and run it like a chosen
    // command.
    settings->setValue(StyleKey, BarLook::styleCommand(CommandBarsGlobalSettings::instance().styleName()));
    settings->setValue(FontKey, bars.fontHeight());
    settings->setValue(RightToLeftKey, bars.rightToLeft());
    syncProgramSettings(*settings, QStringLiteral("ribbon options"));
}

void LookSettings::restore(CommandBars& bars, RibbonWidget* ribbon, const BarLook::FontHeights& heights,
                           const QString& stylesFolder)
{
    const auto settings = openProgramSettings();
    const int style = settings->value(StyleKey, BarLook::StyleBlue).toInt();
    // StyleBlue is also the fallback for a missing key, so it runs nothing; a number that is no
    // style command is ignored.
    if (BarLook::isStyleCommand(style) && style != BarLook::StyleBlue)
        BarLook::execute(bars, ribbon, style, nullptr, heights, stylesFolder);
    const int fontHeight = settings->value(FontKey, 0).toInt();
    // Zero means no height was kept, and text that is no number also reads as 0.
    if (fontHeight > 0 && fontHeight != bars.fontHeight())
        bars.setFontHeight(fontHeight);
    // The two values differ here, so negating the current one gives the kept one: kept true,
    // current false, sets true.
    if (settings->value(RightToLeftKey, false).toBool() != bars.rightToLeft())
        bars.setRightToLeft(!bars.rightToLeft());
}

} // namespace vesk
