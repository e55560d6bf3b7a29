#pragma once

#include "platform/ui/CommonDialog.h"
#include "platform/ui/FrameClose.h"
#include "registers/ReminderStore.h"
#include "textservices/SpellingService.h"

#include <optional>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <array>
#include <memory>

class QDockWidget;
class QMdiArea;
class QMdiSubWindow;

// src/app, the program and its main window: Main (splash, ConnectDatabase, LoadSettings, the
// Recent rule, MainMenu; a VeskError on the way ends the program with status 1), MainMenu (this
// file; finishLoad runs after the first paint), RibbonBuilder, CommandIcons, CommandDispatcher
// (every command id; a failing step meets the one handler: 91 stops the save progress, 438 does
// nothing, else "VESK ERROR"), WindowTable and ReportWindowTable (a command stays disabled until
// its window is registered), ReportOpening, RecentList and frmPane, the Open Report window
// (OpenRepor, OpenReportQuery, OpenReportResult, OpenReportModel, OpenReportGrid, OpenReportList,
// ReportDeletion; lists read through FastQuery), DueReminders, HelpContexts, LookSettings and
// WindowPlacement (VESK.ini), FrmDataConversion, BackupDatabase, and FrmBrowser, built into the
// plugin lib/libveskbrowser.so (BrowserLoader), so Qt WebEngine stays out of the program.
// Uses: common, commandbars, textservices, masters, settings, motor, theftopinion, miscreport,
// receipts, reinspection, transfer, valuation, investigation, registers, letterpad.

namespace vesk {

class CommandBars;
class ReportWindow;
class VeskGrid;
class frmPane;
class CommandControl;
class CommandDispatcher;
class PopupControl;
class RibbonWidget;
class SaveProgress;
class StatusBar;

// The main window: the ribbon and status bar of its command bars, an MDI area for the report
// and office windows, the docked recent-reports pane, the reminder pop-up and the
// save-progress bar. Every command of its bars goes to its command dispatcher.
class MainMenu : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

    // The one main window of the process, or null before start-up made it.
    static MainMenu* instance();

    static constexpr int HelpContextID = 139;

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QWidget* activeChild() const;
    CommandBars* commandBars() const { return m_commandBars; }
    RibbonWidget* ribbon() const { return m_ribbon; }
    StatusBar* statusPanes() const { return m_statusBar; }
    CommandDispatcher& dispatcher() const { return *m_dispatcher; }
    SaveProgress& saveProgress() const { return *m_saveProgress; }
    PopupControl* popupControl() const { return m_popup; }
    // The number of due reminders the load found, which the pop-up shows; as a closed recordset's
    // count (3704) when the load could not count them.
    int dueReminderCount() const;
    QDockWidget* Pane1() const { return m_pane1; }
    CommandControl* ControlSave() const { return m_controlSave; }
    // The file dialog of the Import command and of the report windows' export.
    CommonDialog& dlgCommonDialog() { return m_dlgCommonDialog; }
    // The spelling checker every rich-text field uses.
    SpellingService& spelling() { return m_spelling; }

    // Ribbon font heights of the commands System Default, Normal, Large and Extra Large.
    std::array<int, 5> RibbonFontSizes{};

    void ShowSaveProgress();
    void StopProgress();
    void Set_SaveTooltip(const QString& Tolltipa);
    void ShowReminderPopup();

    // The ribbon for the other-database mode (enabled false: only Open, Export Report and Data
    // Conversion, the tabs but "&Survey Report" and "&Utility" out of use, the recent pane
    // disabled), and the whole ribbon and pane without exceptions (SetRibbonEnabled).
    void SetOldDatabaseRibbon(bool enabled);
    void SetRibbonEnabled(bool enabled);
    // Whether the ribbon's mode lets the command run (its control may still lack an action).
    bool commandInUse(int id) const;

    // Opens a report window of the kind on the report idno (0: a new report); null when
    // nothing opened. Show_report opens a saved report as the kind of ReportTypeNo.
    ReportWindow* SurveyRepor(const QString& Sutyp, qint32 idno);
    ReportWindow* Show_report(qint32 Tranno);

    // The recent-reports list: moves the report just saved or chosen to its top, and saves it.
    void GetRecentdata();
    void saveRecentList();
    // Takes a report that no longer exists out of the list, and saves it.
    void dropRecent(qint32 transactionno);
    // The recent list the window keeps, read from the Recent file when it is first wanted.
    VeskGrid* fg1();
    frmPane* pane() const { return m_pane; }

    // Arranges the child windows one above the other (Qt::Vertical) or side by side.
    void tileChildren(Qt::Orientation orientation);
    // The child windows cascaded, each kept inside the work area.
    void cascadeChildren();

    // Help: the context number of the active child window (its HelpContextID or its class's
    // number), else the pane's while it has the focus, else the number given; F1 over a ribbon
    // control opens the control's page (id + 65536). Context 0 is the contents.
    int helpContextNumber(int number) const;
    void showHelp(int context);
    void helpKey(QWidget* hovered);
    QString helpFolder() const;

    // Keeps the window's size, position and maximised state for the next run.
    void savePlacement();

    // The load steps that show nothing on the first paint (the recent list the window keeps,
    // the due reminders and their pop-up, the auto-correct list) run once, right after it;
    // finishLoad runs them at once when they have not run yet, and the recent list's users
    // call it first.
    void finishLoad();
    bool isLoadFinished() const { return m_loadFinished; }

Q_SIGNALS:
    // The window or one of its children received its first paint.
    void firstPainted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's place in the area: its tile or place cut to the area, never below the
    // window's own least size, moved into the area.
    static QRect keptInArea(const QMdiSubWindow& window, QRect place, const QRect& area);
    void load();
    template <class F>
    void loadStep(F&& f);
    void updateControl(CommandControl* control);
    void findControlSave();
    void applyRibbonMode(bool enabled, bool keepOldDatabaseCommands);

    QMdiArea* m_mdiArea;
    CommandBars* m_commandBars;
    RibbonWidget* m_ribbon = nullptr;
    StatusBar* m_statusBar;
    std::unique_ptr<CommandDispatcher> m_dispatcher;
    SaveProgress* m_saveProgress;
    PopupControl* m_popup;
    QDockWidget* m_pane1 = nullptr;
    frmPane* m_pane = nullptr;
    VeskGrid* m_fg1 = nullptr;
    CommandControl* m_controlSave = nullptr;
    std::optional<int> m_dueReminderCount;
    // The due reminders' count read while the window is built.
    ReminderStore::DueCountAhead m_dueCountAhead;
    SpellingService m_spelling;
    CommonDialog m_dlgCommonDialog;
    bool m_painted = false;
    bool m_loadFinished = false;
    bool m_ribbonEnabled = true;
    bool m_keepOldDatabaseCommands = false;
};

// Shows the one child window of a class, bringing it to the front when it is open already.
template <class W>
W* showSingleChild(MainMenu& main)
{
    for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
        if (auto* existing = qobject_cast<W*>(sub->widget())) {
            main.mdiArea()->setActiveSubWindow(sub);
            return existing;
        }
    auto* window = new W;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* frame = main.mdiArea()->addSubWindow(window);
    FrameClose::attach(*frame);
    frame->show();
    return window;
}

} // namespace vesk
