/*
 * Maps windows and ribbon commands to help numbers and pages. For a widget, the search climbs its
 * parents and asks at each step for a number of its own or one from the class table. For the
 * ribbon, the tabs, their groups and the bars around them are walked once to build a table from
 * command number to page and anchor. Zero means that no help number was found.
 */
#include "app/HelpContexts.h"

#include "platform/commandbars/CommandBar.h"
#include "platform/commandbars/CommandControl.h"
#include "platform/commandbars/RibbonBar.h"

#include <QVariant>
#include <QWidget>

namespace vesk::HelpContexts {

const QList<HelpContext>& windows()
{
    // The names are compared with the full class name from Qt's meta-object, namespace included,
    // so renaming or moving a class means changing its row too.
    static const QList<HelpContext> table{
        {"vesk::MainMenu", MainWindow},
        {"vesk::Compbrch", CompanyTab},
        {"vesk::PlaceofMaster", 201},
        {"vesk::MakeModel", 202},
        {"vesk::Spot3Master", 203},
        {"vesk::ELEMACHed", 204},
        {"vesk::RemarkMaster", 205},
        {"vesk::Assessmentlabour", 206},
        {"vesk::Assessmentremarkmaster", 207},
        {"vesk::PolicyHeading", 208},
        {"vesk::ReportHed", 209},
        {"vesk::Settings", 210},
        {"vesk::Autocorrect", 211},
        {"vesk::About", 212},
        {"vesk::OpenRepor", 213},
        {"vesk::FrmBrowser", 214},
        {"vesk::frmPane", 215},
        {"vesk::spotFinalseating", 216},
        {"vesk::DefaultData", 217},
        {"vesk::ZOOM1", 218},
        {"vesk::Dialog", 219},
        {"vesk::GroupMaster", 220},
        {"vesk::AssMntgrp", 221},
        {"vesk::Surveyour", 222},
        {"vesk::Combomaster", 223},
        {"vesk::CustomizeDialog", 224},
        {"vesk::ValuMachin", 225},
        {"vesk::Letterpad", 226},
        {"vesk::OutstandingBill", 227},
        {"vesk::Surveyregister", 228},
        {"vesk::Registprn", 229},
        {"vesk::ReportSubmision", 230},
        {"vesk::Reminder", 231},
        {"vesk::ShowReminder", 232},
        {"vesk::ReceiptForm", 233},
        {"vesk::BackupDatabase", 234},
        {"vesk::FrmDataConversion", 235},
        {"vesk::ImportReport", 236},
        {"vesk::ImportEstimate", 237},
        {"vesk::ImportSpot", 238},
        {"vesk::FrmAssesessment", 239},
        {"vesk::Totalloss", 240},
        {"vesk::PhotoBrowser", 241},
        {"vesk::PhotoCompare", 242},
        {"vesk::PhotoPreview", 243},
        {"vesk::PhotoRotate", 244},
        {"vesk::PrintPreview", 245},
        {"vesk::PrintPreviewMotor", 247},
        {"vesk::FindReplaceDialog", 246},
    };
    return table;
}

int of(const QWidget* window)
{
    if (!window)
        return 0;
    // A valid property overrules the table, even with the value 0, which then counts as no number
    // for this widget.
    const QVariant own = window->property("HelpContextID");
    if (own.isValid())
        return own.toInt();
    // Only the exact class matches; a subclass with its own meta-object needs its own row.
    const QLatin1String name(window->metaObject()->className());
    for (const HelpContext& entry : windows())
        if (name == QLatin1String(entry.windowClass))
            return entry.context;
    return 0;
}

int at(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // The window itself is asked before the climb stops at it. From a button in FrmBrowser,
        // which has no number of its own, the next step up gives 214.
        if (const int id = of(w))
            return id;
        if (w->isWindow())
            break;
    }
    return 0;
}

namespace {

void addControls(QHash<int, QString>& topics, const CommandBar* bar, const QString& page)
{
    if (!bar)
        return;
    for (const CommandControl* c : bar->controls()) {
        // The first place found keeps the command, later ones are ignored. A control with id 0
        // gets no entry, but its sub-bar is still searched.
        if (c->id() != 0 && !topics.contains(RibbonOffset + c->id()))
            topics.insert(RibbonOffset + c->id(), page + QStringLiteral("#c") + QString::number(c->id()));
        // A control without a sub-bar passes null, which ends the recursion at the test above.
        // Nested commands keep the page of the outer bar, so id 1112 gets the anchor #c1112 there.
        addControls(topics, c->commandBar(), page);
    }
}

} // namespace

QHash<int, QString> ribbonTopics(const RibbonBar& ribbon)
{
    QHash<int, QString> topics;
    // Tabs go first, so a command that is also in the quick access bar leads to its tab's page,
    // not to the main window's.
    for (const RibbonTab* tab : ribbon.tabs()) {
        const QString page = QString::number(RibbonOffset + tab->id()) + QStringLiteral(".html");
        for (const RibbonGroup* group : tab->groups())
            addControls(topics, group, page);
    }
    const QString mainPage = QString::number(MainWindow) + QStringLiteral(".html");
    addControls(topics, ribbon.systemMenu(), mainPage);
    addControls(topics, ribbon.quickAccess(), mainPage);
    addControls(topics, ribbon.tabRowControls(), mainPage);
    return topics;
}

} // namespace vesk::HelpContexts
