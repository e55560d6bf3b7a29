/*
 * Builds the preview window's ribbon and loads the pictures for its buttons. Both steps take the
 * same kind, and the Motor kind adds a group of its own and the icons to go with it. Controls and
 * icons are tied together by command id alone, so a button without an entry in the icon tables
 * simply gets no picture from here. Commands are not handled here; the code sets up the ids they
 * are sent under.
 */
#include "printpreview/PreviewBars.h"

#include "common/GuardedStep.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/GalleryControls.h"
#include "platform/commandbars/GalleryItems.h"
#include "platform/commandbars/RibbonBar.h"
#include "platform/commandbars/RibbonGroup.h"
#include "platform/commandbars/RibbonTab.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "printpreview/PreviewCommands.h"

namespace vesk {

using namespace PreviewCmd;

namespace {

struct Icon
{
    const char* file;
    // The command id the picture belongs to; each control added under this id shares it.
    int id;
};

const Icon sharedIcons[] = {
    {"shiny-gear.png", AppButton}, {"pri.png", Print},      {"pri1.png", PrintSetup}, {"pri3.png", ExportPdf},
    {"first.png", FirstPage},      {"next.png", NextPage},  {"last.png", LastPage},   {"prev.png", PreviousPage},
    {"close1.png", Close},
};

// One picture for each button of the "Other settings" group, which exists for the Motor kind
// alone.
const Icon motorIcons[] = {
    {"report header.png", ReportHeaderFooter},
    {"setting.png", FontSettings},
    {"POLICYHEADING.png", PolicyHeading},
    {"Copy (2) of Symbol-Refresh_32x32-32.gif", Refresh},
};

// Each item's id is the percentage itself, so picking "75%" yields id 75 and the text need not be
// parsed. The list is created with new and goes straight to addGalleryCombo.
GalleryItems* zoomItems()
{
    auto* items = new GalleryItems(ZoomBox);
    for (int percent : {10, 25, 50, 75, 100, 150, 200, 300, 400})
        items->addItem(percent, QString::number(percent) + u'%');
    return items;
}

void loadIcon(CommandBars& bars, const QString& res, const Icon& icon)
{
    // Each picture is loaded in its own logged step, so a file that is missing or unreadable is
    // noted in the log and the remaining icons still load.
    runLogged(lcReport(), QStringLiteral("preview icon"),
              [&] { bars.images().setIcons(res + QString::fromUtf8(icon.file), {icon.id}); });
}

} // namespace

void Create_PreviewRibbon(CommandBars& bars, PreviewRibbonKind kind)
{
    const bool motor = kind == PreviewRibbonKind::Motor;
    RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("The Ribbon"));
    ribbon->setSystemButtonImage(AppButton);
    CommandBar* system = ribbon->systemMenu();
    // The menu entry and the ribbon button below share the id Print, as the two Close entries
    // share theirs, so one handler and one icon serve both places.
    system->addControl(ControlKind::Button, Print, QStringLiteral("&Print"));
    system->addControl(ControlKind::Button, Close, QStringLiteral(" Close "));

    RibbonTab* tab = ribbon->insertTab(0, QStringLiteral("Print Preview"));
    tab->setId(Tab);

    RibbonGroup* print = tab->addGroup(QStringLiteral("Print"), GroupPrint);
    print->addControl(ControlKind::Button, Print, QStringLiteral("Print"));
    print->addControl(ControlKind::Button, PrintSetup, QStringLiteral("Print Setup"));
    print->addControl(ControlKind::Button, ExportPdf, QStringLiteral("Export To PDF"));
    // The box starts unticked whatever PhotoAttachOn holds at that moment.
    print->addControl(ControlKind::CheckBox, PhotoAttach, QStringLiteral("Photo Attach"))->setChecked(false);
    // The combo opens showing 100%, which is also one of the items zoomItems offers.
    addGalleryCombo(bars, print, ZoomBox, QString(), 70, QStringLiteral("100%"), zoomItems(), 70, 200);

    RibbonGroup* preview = tab->addGroup(QStringLiteral("Preview"), GroupPreview);
    // Only the caption differs between the kinds; the command id is the same.
    preview->addControl(ControlKind::Button, FirstPage, motor ? QStringLiteral("First Page") : QStringLiteral("1st Page"));
    preview->addControl(ControlKind::Button, PreviousPage, QStringLiteral("Previous Page"));
    preview->addControl(ControlKind::Button, NextPage, QStringLiteral("Next Page"));
    preview->addControl(ControlKind::Button, LastPage, QStringLiteral("Last Page"));
    preview->addControl(ControlKind::Button, Close, QStringLiteral("Close Report"));

    // A new Motor button needs its icon in motorIcons as well, under the same id.
    if (motor) {
        RibbonGroup* other = tab->addGroup(QStringLiteral("Other settings"), GroupOther);
        other->addControl(ControlKind::Button, ReportHeaderFooter, QStringLiteral("Report Header Footer"));
        other->addControl(ControlKind::Button, FontSettings, QStringLiteral("Font Settings"));
        other->addControl(ControlKind::Button, PolicyHeading, QStringLiteral("Policy Heading"));
        other->addControl(ControlKind::Button, Refresh, QStringLiteral("Refresh"));
    }
    // The shortcut sends ExportTo, whereas the ribbon button is added under ExportPdf, so a change
    // to the export command has to consider both ids.
    bars.addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_E), ExportTo);
    // Done last, when every tab, group and control is in place to be measured.
    bars.recalcLayout();
}

// Pictures are read from the res folder beneath the program's own folder, not from built-in
// resources, so that folder has to be installed along with the program.
void Load_PreviewIcons(CommandBars& bars, PreviewRibbonKind kind)
{
    const QString res = programPath(QStringLiteral("res/"));
    for (const Icon& icon : sharedIcons)
        loadIcon(bars, res, icon);
    if (kind == PreviewRibbonKind::Motor)
        for (const Icon& icon : motorIcons)
            loadIcon(bars, res, icon);
}

} // namespace vesk
