/*
 * Builds the main window's ribbon from fixed lists of commands: the system menu, seven tabs with
 * their groups, the Options menu, the quick-access buttons and the status bar panes. Create_Ribbon
 * does this in one pass, with addButtons and buildFontGroup filling groups for it, and the order
 * of its calls is the order in which things are added. No command is carried out here: buttons
 * only get a Cmd id, and one id may sit on several controls. fillCustomizeList separately fills
 * the customize list.
 */
#include "app/RibbonBuilder.h"

#include "app/CommandIds.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/GalleryControls.h"
#include "platform/commandbars/StatusBar.h"


namespace vesk {

namespace {

// One button of a group, its texts in UTF-8. A null tip means none is given, so an entry may stop
// after its caption, as {Cmd::Bold, "Bold"} does.
struct Entry
{
    int id;
    const char* caption;
    const char* tip = nullptr;
};

// Appends the entries in list order, so moving an entry within the braces moves its button. The
// group must not be null.
void addButtons(CommandBar* group, std::initializer_list<Entry> entries)
{
    for (const Entry& e : entries) {
        CommandControl* c = group->addControl(ControlKind::Button, e.id, QString::fromUtf8(e.caption));
        if (e.tip)
            c->setTipText(QString::fromUtf8(e.tip));
    }
}

void buildFontGroup(CommandBars& bars, CommandBar* font)
{
    // The two combos have empty captions and so no letter marked with & to reach them by. Their
    // key tips, FF and FS, share the first key and differ in the second.
    addGalleryCombo(bars, font, Cmd::FontName, QString(), 130, QStringLiteral("Tahoma"),
                    fontNameGalleryItems(Cmd::FontName), 290, 508)
        ->setKeyTip(QStringLiteral("FF"));
    addGalleryCombo(bars, font, Cmd::FontSize, QString(), 50, QStringLiteral("10"), fontSizeGalleryItems(Cmd::FontSize),
                    42, 272)
        ->setKeyTip(QStringLiteral("FS"));
    CommandControl* color = addColorPopup(bars, font, Cmd::FontColor, QStringLiteral("Font Color"),
                                          QStringLiteral("Apply Colour to active document Text box "));
    // Reaches into the popup's own bar for its first item, so addColorPopup must have filled that
    // bar before this line.
    color->commandBar()->at(0)->setTipText(QStringLiteral("Apply colour to current document"));
}

} // namespace

// Returns the Save split button of the File group, not the Save entries of the system menu or the
// quick-access bar. Meant to run once for a given bars: it does not look for an earlier ribbon,
// and a second call would add another ribbon bar.
CommandControl* Create_Ribbon(CommandBars& bars, StatusBar* statusBar)
{
    RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("The Ribbon"));
    ribbon->setDockingFlags(1048576);

    ribbon->setSystemButtonImage(Cmd::SystemButton);
    CommandBar* system = ribbon->systemMenu();
    system->addControl(ControlKind::Button, Cmd::Open, QStringLiteral("&Open..."));
    // Beginning a group sets an entry off from the one above it; here every entry but Open does
    // so.
    system->addControl(ControlKind::Button, Cmd::PrintSetupMenu, QStringLiteral("Pr&int Setup..."))->setBeginGroup(true);
    system->addControl(ControlKind::Button, Cmd::Save, QStringLiteral("Save"))->setBeginGroup(true);
    system->addControl(ControlKind::Button, Cmd::Exit, QStringLiteral("E&xit"))->setBeginGroup(true);
    system->setIconSize(QSize(25, 25));

    // The tabs in the order they are inserted. The code below fetches them by position in this
    // table (0 Survey Report, 1 Edit, 2 Master Files, 3 View, 4 Utility, 5 Window, 6 Help), so a
    // tab put in the middle shifts the index of each tab after it.
    const struct
    {
        int id;
        const char* caption;
    } tabs[] = {{1021, "&Survey Report"}, {1022, "&Edit"},   {1023, "&Master Files"}, {1024, "&View"},
                {1025, "&Utility"},       {1026, "&Window"}, {1007, "&Help"}};
    // The bound 7 is the length of the table above and has to change with it: a larger one reads
    // past the array, a smaller one leaves out tabs that the code below still asks for.
    for (int i = 0; i < 7; ++i)
        ribbon->insertTab(i, QString::fromUtf8(tabs[i].caption))->setId(tabs[i].id);
    RibbonTab* surveyTab = ribbon->tabs().at(0);
    RibbonTab* editTab = ribbon->tabs().at(1);

    // File
    RibbonGroup* file = surveyTab->addGroup(QStringLiteral("File"), 1027);
    file->addControl(ControlKind::Button, Cmd::Open, QStringLiteral("&Open"));
    // The split button has the same id as the first entry of its drop-down, so pressing the button
    // and choosing Save from the list are one command, while Save As has its own. Print below is
    // built the same way.
    CommandControl* controlSave = file->addControl(ControlKind::SplitButton, Cmd::Save, QStringLiteral("Save"));
    CommandBar* saveItems = addDropDown(bars, controlSave);
    saveItems->addControl(ControlKind::Button, Cmd::Save, QStringLiteral("&Save"));
    saveItems->addControl(ControlKind::Button, Cmd::SaveAs, QStringLiteral("Save As"));
    CommandControl* print = file->addControl(ControlKind::SplitButton, Cmd::Print, QStringLiteral("Print"));
    CommandBar* printItems = addDropDown(bars, print);
    printItems->addControl(ControlKind::Button, Cmd::Print, QStringLiteral("&Print"));
    printItems->addControl(ControlKind::Button, Cmd::PrintPreview, QStringLiteral("Print Preview"));
    // A separate constant from the PrintSetupMenu of the system menu, so a handler has to deal
    // with both.
    printItems->addControl(ControlKind::Button, Cmd::PrintSetup, QStringLiteral("Print Setup"));
    file->addControl(ControlKind::Button, Cmd::Close, QStringLiteral("&Close"));

    // Edit tab
    addButtons(editTab->addGroup(QStringLiteral("Editing"), 1098), {{Cmd::Copy, "&Copy"},
                                                                    {Cmd::Cut, "&Cut"},
                                                                    {Cmd::Paste, "&Paste"},
                                                                    {Cmd::Undo, " Undo"},
                                                                    {Cmd::Redo, " Redo"}});
    addButtons(editTab->addGroup(QStringLiteral("Format"), 1091), {{Cmd::Bold, "Bold"},
                                                                   {Cmd::Italic, "Italic"},
                                                                   {Cmd::Underline, "Underline"},
                                                                   {Cmd::SpellCheck, "&Spell Check"}});
    // Called here so that the Font group comes between Format and Alignment. Its combos and colour
    // popup need more than the id, caption and tip that addButtons can set.
    buildFontGroup(bars, editTab->addGroup(QStringLiteral("Font"), 1092));
    addButtons(editTab->addGroup(QStringLiteral("Alignment"), 1093), {{Cmd::AlignLeft, "Left"},
                                                                      {Cmd::AlignCenter, "Center"},
                                                                      {Cmd::AlignRight, "Right"},
                                                                      {Cmd::IncreaseIndent, " Increase Indent"},
                                                                      {Cmd::DecreaseIndent, " Decrease Indent"}});

    // Survey Report tab, after File
    addButtons(surveyTab->addGroup(QStringLiteral("New Motor Survey Type"), 1088),
               {{Cmd::NewSpot, "Spot", "Create New Spot Survey Report "},
                {Cmd::NewFinal, "Final", "Create New Final Survey Report "},
                {Cmd::NewReinspection, "Reinspection", "Create New Reinspection Survey Report "},
                {Cmd::NewTheftOpinion, "Theft Opinion", "Create New Theft Opinion Survey Report "},
                {Cmd::NewInvestigation, "Investigation", "Create New Investigation Survey Report "},
                {Cmd::NewMotorValuation, "Motor Valuation", "Create New Motor Valuation Survey Report "}});
    // Engineering, Miscellaneous and Fire lead to the three kinds that ReportKinds::setsShiftto
    // picks out; Machinary Valuation leads to MAC, which has no heading.
    addButtons(surveyTab->addGroup(QStringLiteral("Other Survey"), 1089),
               {{Cmd::NewEngineering, "Engineering", "Create New Engineering Survey Report "},
                {Cmd::NewMiscellaneous, "Miscellaneous", "Create New Miscellaneous Survey Report "},
                {Cmd::NewFire, "Fire", "Create New Fire Survey Report "},
                {Cmd::MachinaryValuation, "Machinary Valuation", "Create New Machinary Valuation Survey Report "}});
    // ReportKinds::kindOfNewCommand has no case for these two commands and gives an empty code for
    // them, unlike the survey buttons above.
    addButtons(surveyTab->addGroup(QStringLiteral("Marine"), 1090),
               {{Cmd::Cargo, "Cargo", "Create New Cargo Survey Report "},
                {Cmd::MarineHull, "Marine Hull", "Create New Marine Survey Report "}});
    addButtons(surveyTab->addGroup(QStringLiteral("LetterPad"), 1990),
               {{Cmd::LetterPad, "Letter Pad", "Create New Letter "}});

    // From here on each of the remaining five tabs is fetched by its position and gets a single
    // group.
    RibbonGroup* masters = ribbon->tabs().at(2)->addGroup(QStringLiteral("Master File"), 1069);
    masters->optionButton()->setTipText(QStringLiteral("Create Master File ")); // never shown
    addButtons(masters, {{Cmd::InsuranceCompanyMaster, "Insurance Company Master"},
                         {Cmd::PlaceOfSurvey, "Place Of Survey"},
                         {Cmd::PolicyHeading, "Policy Heading"},
                         {Cmd::SpotDamage, "Spot Damage"},
                         {Cmd::MiscEngFireHeading, "Misc./Eng./Fire Heading"},
                         {Cmd::Remarks, "Remarks"},
                         {Cmd::PartLabourShedule, "Part Labour Shedule"},
                         {Cmd::AssessmentRemark, "Assessment Remark"},
                         {Cmd::MakeModel, "Make/Model"}});
    addButtons(ribbon->tabs().at(3)->addGroup(QStringLiteral("Report"), 1095),
               {{Cmd::OutstandingBill, "OutStanding Bill"}, {Cmd::SurveyRegisters, "Survey Registers"}});
    addButtons(ribbon->tabs().at(4)->addGroup(QStringLiteral("Utility"), 6013),
               {{Cmd::ReportHeaderFooter, "Report Header Footer"},
                {Cmd::Reminder, "Reminder"},
                {Cmd::ImportReport, "Import Report"},
                {Cmd::ExportReport, "Export Report"},
                {Cmd::DatabaseBackup, "Database Backup"},
                {Cmd::ReportSubmission, "Report Submission"},
                {Cmd::ReceiptForm, "Receipt Form "},
                {Cmd::AutoCorrectionLibrary, "Auto Correction Library"},
                {Cmd::Settings, "Settings"},
                {Cmd::DataConversion, "Data Conversion"}});
    addButtons(ribbon->tabs().at(5)->addGroup(QStringLiteral("Windows"), 1101),
               {{Cmd::TileHorizontally, "Tile horizontally"},
                {Cmd::TileVertically, "Tile  vertically"},
                {Cmd::Cascade, "Cascade"},
                {Cmd::RecentPane, "Recent Survey Reports"}});
    addButtons(ribbon->tabs().at(6)->addGroup(QStringLiteral("Help"), 6014),
               {{Cmd::About, "  About  "},
                {Cmd::Contents, "  Content's  "},
                {Cmd::OnlineHelp, "  Online Help And Manual "},
                {Cmd::ContextHelp, "  Context Help "}});

    // Options, at the right end of the tab row.
    CommandControl* options = ribbon->tabRowControls()->addControl(ControlKind::Popup, 0, QStringLiteral("Options"));
    options->setAlignRight(true);
    // Options and its submenus Styles and Font carry id 0 instead of a Cmd id, as they only open a
    // list. Each needs addDropDown to get a bar before entries can be added.
    CommandBar* optionItems = addDropDown(bars, options);
    CommandBar* styles = addDropDown(bars, optionItems->addControl(ControlKind::Popup, 0, QStringLiteral("Styles")));
    addButtons(styles, {{Cmd::StyleBlue, "Blue"}, {Cmd::StyleBlack, "Black"}, {Cmd::StyleSilver, "Silver"},
                        {Cmd::StyleAqua, "Aqua"}});
    CommandBar* fonts = addDropDown(bars, optionItems->addControl(ControlKind::Popup, 0, QStringLiteral("Font")));
    // The four radio items are choices of one setting, but none is marked here; marking the
    // current one is left to other code.
    fonts->addControl(ControlKind::RadioItem, Cmd::FontSystemDefault, QStringLiteral("System Default"));
    fonts->addControl(ControlKind::RadioItem, Cmd::FontNormal, QStringLiteral("Normal"))->setBeginGroup(true);
    fonts->addControl(ControlKind::RadioItem, Cmd::FontLarge, QStringLiteral("Large"));
    fonts->addControl(ControlKind::RadioItem, Cmd::FontExtraLarge, QStringLiteral("Extra Large"));
    fonts->addControl(ControlKind::Button, Cmd::AutoResizeIcons, QStringLiteral("Auto Resize Icons"))->setBeginGroup(true);
    // These two go into the Options list itself, after the submenus, not into Font.
    optionItems->addControl(ControlKind::Button, Cmd::RightToLeft, QStringLiteral("Right To Left"));
    optionItems->addControl(ControlKind::Button, Cmd::Animation, QStringLiteral("Animation"));

    // Further controls for ids used on the tabs: Save and Print from the File group, Undo from the
    // Editing group.
    CommandBar* qat = ribbon->quickAccess();
    qat->addControl(ControlKind::Button, Cmd::Save, QStringLiteral("&Save"));
    qat->addControl(ControlKind::Button, Cmd::Undo, QStringLiteral("&Undo"));
    qat->addControl(ControlKind::Button, Cmd::Print, QStringLiteral("&Print"));

    // Runs for a null statusBar too; only the pane set-up below depends on there being one.
    bars.setStatusBar(statusBar);
    if (statusBar) {
        statusBar->setVisible(true);
        // The panes are added in the order that paneAt() counts below: on a bar without panes, 0
        // is the message pane and 1 the progress pane. A pane put before them would make the next
        // lines hide and label the wrong ones.
        for (int id : {Cmd::PaneMessage, Cmd::PaneProgress, Cmd::PaneCaps, Cmd::PaneNum, Cmd::PaneScroll})
            statusBar->addPane(id);
        // The progress pane starts hidden, so code that wants to report progress has to show it
        // first.
        statusBar->paneAt(1)->setPaneVisible(false);
        statusBar->paneAt(0)->setText(QStringLiteral("HALVANE SERVICES "));
    }
    // Comes after the last control and pane, so that one layout covers them all.
    bars.recalcLayout();
    return controlSave;
}

// Sets every property from the arguments, empty texts included, where addButtons leaves a missing
// tip alone. The control is returned for further changes; fillCustomizeList has no use for it.
CommandControl* Add_RibbonControl(CommandBar* list, ControlKind kind, int id, const QString& caption, bool beginGroup,
                                  const QString& tipText, int buttonStyle, const QString& category)
{
    CommandControl* c = list->addControl(kind, id, caption);
    c->setBeginGroup(beginGroup);
    c->setTipText(tipText);
    c->setStyle(buttonStyle);
    c->setCategory(category);
    return c;
}

void fillCustomizeList(CommandBars& bars)
{
    CommandBar* list = bars.customizeList();
    // Keeps a repeated call from adding the two controls again. An entry from elsewhere has the
    // same effect: a list that already holds one gets neither of them.
    if (list->count() > 0)
        return;
    Add_RibbonControl(list, ControlKind::Button, Cmd::Cargo, QStringLiteral("&Marin Cargo"), false,
                      QStringLiteral("Corgo report"), 5, QStringLiteral("Marin Cargo"));
    Add_RibbonControl(list, ControlKind::Button, Cmd::NewSpot, QStringLiteral("&Spot Survey"), false,
                      QStringLiteral("New Spot Survey Report"), 0, QStringLiteral("&Spot Survey"));
}

} // namespace vesk
