/*
 * Builds the letterhead editor's bars: it registers icons by command id, then fills the ribbon,
 * the context menu and the mini toolbar with controls carrying those ids. Small helpers add the
 * font, alignment and colour controls, so the ribbon and the mini toolbar hold the same set.
 * Everything is added to the CommandBars object passed in, except the warning icon, which goes to
 * a shared image list. One command may sit in several places under one id, as Save does in the
 * system menu, the Report group and the quick-access bar.
 */
#include "settings/EditorRibbon.h"

#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/GalleryControls.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/core/ProgramFolder.h"
#include "settings/EditorCommandIds.h"


namespace vesk {

using namespace EditorCmd;

namespace {

// Ties one image file to the command ids whose icons it supplies.
struct Registration
{
    const char* file;
    // An initializer_list does not own its elements. These stay alive because the table is
    // brace-initialised at namespace scope; an entry filled in by assignment from a temporary list
    // would be left pointing at nothing.
    std::initializer_list<int> ids;
};

// Rows are registered from top to bottom. The id 57603 (Save) stands in two of them, first for
// repo9.png and later for group.PNG, so moving rows changes which file is registered last for it.
const Registration registrations[] = {
    {"GroupIcons.bmp", {5001, 1092, 5000, 1094}},
    {"GroupParagraph.bmp",
     {32777, 2796, 2797, 2798, 2799, 2800, 2802, 32803, 32804, 32805, 2801, 2803, 2804, 2805}},
    {"GroupFont.bmp", {2792, 2793, 2794, 7608, 7610, 7611, 7620, 7621, 7622, 2795, 7623, 2806}},
    {"datesetting1.png", {5071}},
    {"close1.png", {57602}},
    {"repo9.png", {57603}},
    {"group.PNG", {57600, 57601, 57603, 57635, 57634, 57637, 1104, 57643, 57607, 57664}},
    {"shiny-gear.png", {1200}},
};

// The colour pop-up "Highlight Color" with its "Color Popup": Auto, the colour grid, More Colors...
void addHighlightPopup(CommandBars& bars, CommandBar* bar)
{
    // Uses the FontColor id wherever it is added, so the pop-ups of the Font group and the mini
    // toolbar stand for the same command.
    addColorPopup(bars, bar, FontColor, QStringLiteral("Highlight Color"));
}

// Font name and size boxes, Bold, Italic, Underline and the colour pop-up, as the Font group
// and the mini toolbar hold them (the mini toolbar without captions on the buttons).
void addFontControls(CommandBars& bars, CommandBar* bar, bool captions)
{
    // The gallery items are made with the same id as the combo that shows them, and the size box
    // below follows the same pattern.
    addGalleryCombo(bars, bar, FontName, QStringLiteral("Font Face"), 130, QStringLiteral("Tahoma"),
                    fontNameGalleryItems(FontName), 290, 508)
        ->setKeyTip(QStringLiteral("FF"));
    addGalleryCombo(bars, bar, FontSize, QStringLiteral("Font Size"), 50, QStringLiteral("10"),
                    fontSizeGalleryItems(FontSize), 42, 272)
        ->setKeyTip(QStringLiteral("FS"));
    // Without captions the button gets a null string and is told apart by its id alone. The group
    // begins here, which sets the buttons off from the two boxes.
    bar->addControl(ControlKind::Button, Bold, captions ? QStringLiteral("&Bold") : QString())
        ->setBeginGroup(true);
    bar->addControl(ControlKind::Button, Italic, captions ? QStringLiteral("&Italic") : QString());
    bar->addControl(ControlKind::Button, Underline, captions ? QStringLiteral("&Underline") : QString());
}

// The caption switch works as in addFontControls(), and the first button begins a group, so the
// three alignments stand apart from whatever the bar already holds.
void addAlignments(CommandBar* bar, bool captions)
{
    bar->addControl(ControlKind::Button, AlignLeft, captions ? QStringLiteral("&Left") : QString())
        ->setBeginGroup(true);
    bar->addControl(ControlKind::Button, AlignCenter, captions ? QStringLiteral("&Center") : QString());
    bar->addControl(ControlKind::Button, AlignRight, captions ? QStringLiteral("&Right") : QString());
}

} // namespace

ImageManager& applicationImages()
{
    // Created on the first call and shared by all later callers for the rest of the program,
    // unlike the list in bars.images(), which belongs to one set of bars.
    static ImageManager images;
    return images;
}

void Load_EditorIcons(CommandBars& bars)
{
    const QString res = programPath(QStringLiteral("res/"));
    // The ids are copied into a QList, so the image list does not depend on the table's own
    // storage.
    for (const Registration& r : registrations)
        bars.images().setIcons(res + QString::fromUtf8(r.file), QList<int>(r.ids));
    // Comes after the loop, so an error raised by one of the files above also leaves the warning
    // icon unregistered.
    applicationImages().setIcons(res + QStringLiteral("Warning.ico"), {Warning});
}

void Create_EditorRibbon(CommandBars& bars)
{
    RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("The Ribbon"));
    ribbon->setDockingFlags(64);

    ribbon->setSystemButtonImage(SystemButton);
    ribbon->setSystemButtonCaption(QStringLiteral("&File"));
    CommandBar* system = ribbon->systemMenu();
    // Save and Close reuse the ids of the buttons in the Report group, so each pair is one command
    // in two places.
    system->addControl(ControlKind::Button, Save, QStringLiteral("&Save"));
    system->addControl(ControlKind::Button, Close, QStringLiteral("Close"));
    system->setIconSize(QSize(25, 25));

    RibbonTab* tab = ribbon->insertTab(0, QStringLiteral("&VESK Setting"));
    tab->setId(Tab);

    RibbonGroup* clipboard = tab->addGroup(QStringLiteral("&Clipboard"), GroupClipboard);
    clipboard->addControl(ControlKind::Button, Cut, QStringLiteral("&Cut"))->setKeyTip(QStringLiteral("X"));
    clipboard->addControl(ControlKind::Button, Copy, QStringLiteral("&Copy"));
    CommandControl* paste = clipboard->addControl(ControlKind::SplitButton, Paste, QStringLiteral("&Paste"));
    paste->setKeyTip(QStringLiteral("V"));
    // The drop-down of the split button holds an item with the button's own id, so choosing it
    // there is the same command as pressing the button.
    addDropDown(bars, paste)->addControl(ControlKind::Button, Paste, QStringLiteral("&Paste"));
    CommandControl* clipboardOption = clipboard->optionButton();
    // The option button is a control that the group already owns; it is given its id and texts
    // here and then made visible, not added.
    clipboardOption->setId(ClipboardOption);
    clipboardOption->setCaption(QStringLiteral("&Clipboard"));
    clipboardOption->setKeyTip(QStringLiteral("FO"));
    clipboardOption->setTooltipTitle(QStringLiteral("Clipboard"));
    clipboardOption->setTipText(QStringLiteral("Show clipboard dialog"));
    clipboard->setShowOptionButton(true);

    RibbonGroup* font = tab->addGroup(QStringLiteral("&Font"), GroupFont);
    addFontControls(bars, font, true);
    // The colour pop-up is added separately from the font controls because the mini toolbar places
    // it after the alignments.
    addHighlightPopup(bars, font);
    CommandControl* fontOption = font->optionButton();
    fontOption->setId(FontOption);
    fontOption->setTooltipTitle(QStringLiteral("Font Dialog"));
    fontOption->setTipText(QStringLiteral("Show the Font dialog box"));
    font->setShowOptionButton(true);

    RibbonGroup* paragraph = tab->addGroup(QStringLiteral("&Paragraph"), GroupParagraph);
    addAlignments(paragraph, true);
    paragraph->setShowOptionButton(true); // shown, with no command of its own

    RibbonGroup* report = tab->addGroup(QStringLiteral("&Report"), GroupReport);
    report->addControl(ControlKind::Button, Save, QStringLiteral("&Save"));
    report->addControl(ControlKind::Button, Close, QStringLiteral("&Close"));
    report->addControl(ControlKind::Button, DateSetting, QStringLiteral("&Date Setting"));

    // Options, Styles and Font are pop-ups with id 0: they have no command id of their own and
    // serve to open the drop-down attached to them. The ids that count are those of the items
    // inside.
    CommandControl* options =
        ribbon->tabRowControls()->addControl(ControlKind::Popup, 0, QStringLiteral("Options"));
    options->setAlignRight(true);
    CommandBar* optionItems = addDropDown(bars, options);
    CommandBar* styles =
        addDropDown(bars, optionItems->addControl(ControlKind::Popup, 0, QStringLiteral("Styles")));
    // The style, font-size and layout ids below come from BarLook, which EditorCmd brings in with
    // its using directive.
    styles->addControl(ControlKind::Button, StyleBlue, QStringLiteral("Blue"));
    styles->addControl(ControlKind::Button, StyleBlack, QStringLiteral("Black"));
    styles->addControl(ControlKind::Button, StyleSilver, QStringLiteral("Silver"));
    styles->addControl(ControlKind::Button, StyleAqua, QStringLiteral("Aqua"));
    CommandBar* fonts =
        addDropDown(bars, optionItems->addControl(ControlKind::Popup, 0, QStringLiteral("Font")));
    fonts->addControl(ControlKind::RadioItem, FontSystemDefault, QStringLiteral("System Default"));
    fonts->addControl(ControlKind::RadioItem, FontNormal, QStringLiteral("Normal"))->setBeginGroup(true);
    fonts->addControl(ControlKind::RadioItem, FontLarge, QStringLiteral("Large"));
    fonts->addControl(ControlKind::RadioItem, FontExtraLarge, QStringLiteral("Extra Large"));
    fonts->addControl(ControlKind::Button, AutoResizeIcons, QStringLiteral("Auto Resize Icons"))
        ->setBeginGroup(true);
    optionItems->addControl(ControlKind::Button, RightToLeft, QStringLiteral("Right To Left"));
    optionItems->addControl(ControlKind::Button, Animation, QStringLiteral("Animation"));

    CommandBar* qat = ribbon->quickAccess();
    qat->addControl(ControlKind::Button, Copy, QStringLiteral("&Copy"));
    qat->addControl(ControlKind::Button, Paste, QStringLiteral("&Paste"));
    qat->addControl(ControlKind::Button, Save, QStringLiteral("&Save"));
    // Runs after the tab, the Options pop-up and the quick-access bar are filled, so one layout
    // pass covers them all. Add new ribbon controls above this line.
    bars.recalcLayout();
}

void Show_EditorStatusBar(CommandBars& bars, StatusBar* statusBar)
{
    // A null status bar is still passed on to the bars; only showing it is skipped.
    bars.setStatusBar(statusBar);
    if (statusBar)
        statusBar->setVisible(true);
}

void Create_EditorContextMenus(CommandBars& bars)
{
    CommandBar* menu = bars.addCommandBar(QStringLiteral("Context Menu"), CommandBar::Kind::ContextMenu);
    menu->setBarId(ContextMenu);
    // The access key is T here, which leaves C to Copy in the same menu.
    menu->addControl(ControlKind::Button, Cut, QStringLiteral("Cu&t"));
    menu->addControl(ControlKind::Button, Copy, QStringLiteral("&Copy"));
    menu->addControl(ControlKind::Button, Paste, QStringLiteral("&Paste"));

    CommandBar* mini = bars.addCommandBar(QStringLiteral("MiniBar"), CommandBar::Kind::MiniToolBar);
    // Passing false leaves out the button captions, but the two combo boxes are built exactly as
    // on the ribbon.
    addFontControls(bars, mini, false);
    addAlignments(mini, false);
    addHighlightPopup(bars, mini);
}

} // namespace vesk
