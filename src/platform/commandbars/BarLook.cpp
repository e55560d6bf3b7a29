/*
 * Carries out the look commands that windows with a ribbon share, and ticks their controls.
 * execute changes the bars, or for a style the program-wide settings, while updateTick reads the
 * bars' state back into a control. Both answer false for an id they do not handle, so a caller can
 * go on to its own commands. The font commands index the heights by their distance from
 * FontSystemDefault, so those ids must stay consecutive.
 */
#include "platform/commandbars/BarLook.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/CommandBarsGlobalSettings.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/VeskError.h"

#include <QDir>

namespace vesk::BarLook {

bool isStyleCommand(int id)
{
    // Relies on the four style ids being consecutive, 3000 to 3003.
    return id >= StyleBlue && id <= StyleSilver;
}

int styleCommand(const QString& styleName)
{
    const auto is = [&](const char* name) { return styleName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Black"))
        return StyleBlack;
    if (is("Aqua"))
        return StyleAqua;
    if (is("Silver"))
        return StyleSilver;
    // An empty or unknown name falls back to Blue.
    return StyleBlue;
}

bool isLookCommand(int id)
{
    // The range covers the four font commands and AutoResizeIcons, 32883 to 32887; the other two
    // ids lie apart and are tested singly.
    return isStyleCommand(id) || (id >= FontSystemDefault && id <= AutoResizeIcons) || id == RightToLeft ||
           id == Animation;
}

namespace {

QString styleFile(int id, const QString& folder)
{
    switch (id) {
    case StyleBlack:
        return QDir(folder).filePath(QStringLiteral("Office2007Black.dll"));
    case StyleAqua:
        return QDir(folder).filePath(QStringLiteral("Office2007Aqua.dll"));
    case StyleSilver:
        return QDir(folder).filePath(QStringLiteral("Office2007Silver.dll"));
    default:
        return {}; // Blue: the kit's own look
    }
}

} // namespace

bool execute(CommandBars& bars, RibbonWidget* ribbon, int id, CommandControl* control, const FontHeights& heights,
             const QString& stylesFolder)
{
    if (isStyleCommand(id)) {
        CommandBarsGlobalSettings::instance().setStyleFile(styleFile(id, stylesFolder));
        // The name is read back from the settings, so the ribbon follows what they hold after the
        // change and not the id.
        if (ribbon)
            ribbon->setStyleName(CommandBarsGlobalSettings::instance().styleName());
        bars.recalcLayout();
        return true;
    }
    switch (id) {
    case FontSystemDefault:
    case FontNormal:
    case FontLarge:
    case FontExtraLarge:
        // FontLarge, 32885, takes heights[2]. setFontHeight announces the new layout itself, so no
        // recalcLayout follows as it does for the icons.
        bars.setFontHeight(heights[id - FontSystemDefault]);
        return true;
    case AutoResizeIcons:
        bars.setAutoResizeIcons(!bars.autoResizeIcons());
        bars.recalcLayout();
        return true;
    case RightToLeft:
        bars.setRightToLeft(!bars.rightToLeft());
        return true;
    case Animation:
        // The tick shows the animation option; the option itself stays as it is.
        if (!control)
            throw VeskError(ErrNo::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
        control->setChecked(bars.animation());
        return true;
    default:
        return false;
    }
}

bool updateTick(const CommandBars& bars, CommandControl* control, const FontHeights& heights)
{
    // The control is used at once and must not be null.
    const int id = control->id();
    switch (id) {
    case Animation:
        control->setChecked(bars.animation());
        return true;
    case FontSystemDefault:
    case FontNormal:
    case FontLarge:
    case FontExtraLarge:
        // With heights 8, 11, 15, 18 and a current height of 15 only FontLarge is ticked; commands
        // that share a height are ticked together.
        control->setChecked(bars.fontHeight() == heights[id - FontSystemDefault]);
        return true;
    case AutoResizeIcons:
        control->setChecked(bars.autoResizeIcons());
        return true;
    case RightToLeft:
        control->setChecked(bars.rightToLeft());
        return true;
    default:
        // The style ids end here as well: their control is left as it was and the answer is false.
        return false;
    }
}

} // namespace vesk::BarLook
