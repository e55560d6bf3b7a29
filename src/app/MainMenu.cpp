#include "app/MainMenu.h"

#include "app/CommandDispatcher.h"
#include "app/CommandIcons.h"
#include "app/CommandIds.h"
#include "app/DueReminders.h"
#include "registers/ShowReminder.h"
#include "app/HelpContexts.h"
#include "app/RecentList.h"
#include "app/ReportOpening.h"
#include "app/ReportWindowTable.h"
#include "app/RibbonBuilder.h"
#include "app/SaveProgress.h"
#include "app/LookSettings.h"
#include "app/OldDatabaseRibbon.h"
#include "app/Skin.h"
#include "app/UpgradeNotice.h"
#include "app/WindowPlacement.h"
#include "app/WindowTable.h"
#include "app/frmPane.h"
#include "common/AppState.h"
#include "common/GuardedStep.h"
#include "platform/commandbars/BarLook.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/PopupControl.h"
#include "platform/commandbars/RibbonWidget.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"
#include "platform/grid/VeskGrid.h"
#include "platform/ui/AccessKeyClick.h"
#include "platform/ui/EnterPressesButton.h"
#include "platform/ui/ChosenOption.h"
#include "platform/ui/ListBlankKeys.h"
#include "platform/ui/StrayAltKeys.h"
#include "platform/ui/DesignFonts.h"
#include "platform/ui/DialogEscape.h"
#include "platform/ui/FirstFieldFocus.h"
#include "platform/ui/FocusReturn.h"
#include "platform/ui/PageKeys.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowFitFilter.h"
#include "registers/ReminderStore.h"
#include "textservices/AutoCorrectLibrary.h"
#include "textservices/RichTextCommands.h"
#include "textservices/RtfContextMenus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace vesk {

namespace {
MainMenu* theMainMenu = nullptr;
}

MainMenu::MainMenu(QWidget* parent)
    : QMainWindow(parent), m_mdiArea(new QMdiArea(this)), m_commandBars(new CommandBars(this)),
      m_statusBar(new StatusBar(this)), m_dispatcher(std::make_unique<CommandDispatcher>(*this)),
      m_saveProgress(new SaveProgress(this)), m_popup(new PopupControl(m_mdiArea))
{
    theMainMenu = this;
    setObjectName(QStringLiteral("MainMenu"));
    setWindowTitle(QStringLiteral("VESK Entrprise Edition Version 5.0"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_mdiArea->setObjectName(QStringLiteral("MDIArea"));
    m_mdiArea->setBackground(QColor(171, 186, 204));
    setCentralWidget(m_mdiArea);
    setStatusBar(m_statusBar);
    resize(1180, 760);

    connect(m_commandBars, &CommandBars::executed, this, [this](CommandControl* c) {
        const int id = c->id();
        // A key binding reaches no command that the ribbon's mode takes out of use.
        if (!commandInUse(id)) {
            qCInfo(lcApp) << "Command" << id << "is out of use while another database file is connected";
            return;
        }
        m_dispatcher->execute(c);
        // The look options are kept at once, so that they outlive the run however it ends.
        if (BarLook::isLookCommand(id))
            runLogged(lcApp(), QStringLiteral("Ribbon options save"), [&] { LookSettings::save(*m_commandBars); });
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainMenu::savePlacement);
    // The formatting commands act on the rich-text box that had the focus last.
    CommandDispatcher::setRichTextHandler([this](int id, CommandControl* control) {
        if (id == Cmd::SpellCheck) {
            Check_Spelling(m_spelling);
            return;
        }
        QVariant value;
        if (control && (id == Cmd::FontName || id == Cmd::FontSize))
            value = control->text();
        else if (control && id == Cmd::FontColor)
            value = control->color();
        executeRichTextCommand(id, value);
        // The size box shows the size in force: a refused one is not left standing.
        if (id == Cmd::FontSize && control && CurRichText)
            control->setText(QString::number(CurRichText->selFontSize()));
    });
    connect(m_commandBars, &CommandBars::updateRequested, this, &MainMenu::updateControl);
    connect(m_commandBars, &CommandBars::customization, this, [this] { fillCustomizeList(*m_commandBars); });
    connect(m_commandBars, &CommandBars::layoutChanged, this, &MainMenu::findControlSave);
    connect(m_popup, &PopupControl::itemClicked, this, [this](int id) {
        if (id == Cmd::PopupCloseMark)
            m_popup->closePopup();
        else
            runGuarded(QStringLiteral("Error show"), this, QStringLiteral(" "),
                       [&] { showSingleChild<ShowReminder>(*this); });
    });
    // Reports and rich text need the design fonts, this window does not: they come once its
    // first paint is shown, with the rest of the load that shows nothing on it.
    connect(this, &MainMenu::firstPainted, this, [this] {
        QTimer::singleShot(0, this, [this] {
            installDesignFonts();
            finishLoad();
        });
    });
    qApp->installEventFilter(this);
    // Every window the program shows opens inside the screen's available area.
    qApp->installEventFilter(new WindowFitFilter(this));
    // ... and with the focus in its first field.
    qApp->installEventFilter(new FirstFieldFocus(this));
    new FocusReturn(this);
    // Ctrl+PgDn, Ctrl+PgUp and a tab's access key turn the pages from any box.
    new PageKeys(this);
    // Esc does not close a dialog with what was typed in it.
    qApp->installEventFilter(new DialogEscape(this));
    // A button's access key clicks it at once.
    qApp->installEventFilter(new AccessKeyClick(this));
    // Enter on a focused button presses it.
    qApp->installEventFilter(new EnterPressesButton(this));
    // Alt with a letter nothing took types no letter into a box.
    new StrayAltKeys(this);
    // A blank typed into a drop-down list is part of the name it finds.
    qApp->installEventFilter(new ListBlankKeys(this));
    // Tab into a choice of options lands on the chosen one.
    qApp->installEventFilter(new ChosenOption(this));
    registerCommandWindows();
    registerReportWindows();
    SetSaveTooltip = [this](const QString& text) { Set_SaveTooltip(text); };
    StopSaveProgress = [this] { StopProgress(); };
    load();
}

MainMenu::~MainMenu()
{
    SetSaveTooltip = nullptr;
    StopSaveProgress = nullptr;
    OpenReportWindow = nullptr;
    qApp->removeEventFilter(this);
    if (theMainMenu == this)
        theMainMenu = nullptr;
}

MainMenu* MainMenu::instance()
{
    return theMainMenu;
}

template <class F>
void MainMenu::loadStep(F&& f)
{
    runGuarded(QStringLiteral("Error Load software "), nullptr, std::forward<F>(f));
}

void MainMenu::load()
{
    // The pop-up's count is read on another thread while the window is built and painted.
    loadStep([&] { m_dueCountAhead = ReminderStore::readDueCountAhead(QDate::currentDate()); });
    loadStep([&] { Load_CommandIcons(*m_commandBars); });
    loadStep([&] { m_controlSave = Create_Ribbon(*m_commandBars, m_statusBar); });
    loadStep([&] {
        m_ribbon = new RibbonWidget(m_commandBars, this);
        setMenuWidget(m_ribbon);
        connect(m_ribbon, &RibbonWidget::styleChanged, this, [this](const QString& name) { applyFrameLook(*this, name); });
    });
    loadStep([&] { Load_BarLayout(*m_commandBars); });
    loadStep([&] {
        Create_ContextMenus(this)->setHandler([this](int id, const QVariant& value) {
            m_dispatcher->execute(id, value);
        });
    });
    loadStep([&] { RibbonFontSizes = {0, 11, 13, 16, 0}; });
    loadStep([&] {
        m_commandBars->addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_N), Cmd::New);
        m_commandBars->addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_O), Cmd::Open);
        m_commandBars->addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_S), Cmd::Save);
        m_commandBars->addKeyBinding(QKeySequence(Qt::CTRL | Qt::Key_P), Cmd::Print);
    });
    loadStep([&] { m_statusBar->setVisible(true); });
    loadStep([&] { applySkin(*this); });
    loadStep([&] { m_commandBars->recalcLayout(); });
    loadStep([&] { SpellingService::setShared(&m_spelling); });
    loadStep([&] {
        m_pane1 = new QDockWidget(QStringLiteral("Recent Survey Reports"), this);
        m_pane1->setObjectName(QStringLiteral("Pane1"));
        m_pane = new frmPane(*this, m_pane1);
        // On a small laptop's screen the pane leaves the report windows more room.
        const QScreen* shown = screen();
        const int paneWidth = shown && shown->availableGeometry().width() < 1280 ? 180 : 200;
        m_pane->setMinimumSize(180, 120);
        m_pane1->setWidget(m_pane);
        addDockWidget(Qt::RightDockWidgetArea, m_pane1);
        resizeDocks({m_pane1}, {paneWidth}, Qt::Horizontal);
    });
    loadStep([&] { LookSettings::restore(*m_commandBars, m_ribbon, RibbonFontSizes, programPath(QStringLiteral("Styles"))); });
    loadStep([&] { applyFrameLook(*this, m_ribbon ? m_ribbon->styleName() : QString()); });
    loadStep([&] { WindowPlacement::restore(*this); });
    loadStep([&] { m_saveProgress->attach(m_statusBar->findPane(Cmd::PaneProgress), new QProgressBar); });
    loadStep([&] { setProperty("HelpContextID", HelpContextID); });
    loadStep([&] { HelpViewer::setTopicPages(HelpContexts::ribbonTopics(*m_commandBars->ribbonBar())); });
    // The commands show their states from the first paint on, not from the first update tick.
    loadStep([&] { m_commandBars->updateAll(); });
    // The status bar settles its height while hidden: laid out anew once shown, it would show
    // each of its panes again after the first paint, each asking the display where the mouse is.
    loadStep([&] {
        m_statusBar->ensurePolished();
        QCoreApplication::sendPostedEvents(m_statusBar, QEvent::LayoutRequest);
    });
}

void MainMenu::finishLoad()
{
    if (std::exchange(m_loadFinished, true))
        return;
    // The bar layout file is written at every start and never read.
    loadStep([&] { Save_BarLayout(*m_commandBars); });
    loadStep([&] { m_dueReminderCount = ReminderStore::dueCount(QDate::currentDate(), std::move(m_dueCountAhead)); });
    loadStep([&] {
        if (dueReminderCount() >= 1)
            ShowReminderPopup();
    });
    // What an upgrade of the database at this start changed, said once.
    loadStep([&] { UpgradeNotice::tellOnce(DbCon(), this); });
    // The word lists are read on a thread of their own once the window is ready, so they take
    // no processor time from the start on a machine of few cores.
    loadStep([&] { m_spelling.loadDictionary(); });
    loadStep([&] {
        LoadAutoCorrectList(m_spelling.checker());
        m_spelling.setOptions(readSpellingOptions());
    });
}

VeskGrid* MainMenu::fg1()
{
    finishLoad();
    // The recent list the window keeps is never shown: it is read from the file when it is
    // first wanted, and only this window writes the file. The pane shows its own copy of it.
    if (!m_fg1) {
        m_fg1 = new VeskGrid(this);
        m_fg1->setObjectName(QStringLiteral("fg1"));
        m_fg1->hide();
        loadStep([&] {
            RecentList::setup(*m_fg1);
            if (QFile::exists(RecentList::filePath()))
                RecentList::load(*m_fg1, RecentList::filePath());
        });
    }
    return m_fg1;
}

int MainMenu::dueReminderCount() const
{
    if (!m_dueReminderCount)
        throw VeskError(ErrNo::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
    return *m_dueReminderCount;
}

void MainMenu::findControlSave()
{
    // After a stored layout replaced the bars, the Save control is the one it holds.
    if (RibbonBar* ribbon = m_commandBars->ribbonBar()) {
        for (CommandControl* c : ribbon->findAll(Cmd::Save))
            if (c->kind() == ControlKind::SplitButton) {
                m_controlSave = c;
                return;
            }
    }
}

QWidget* MainMenu::activeChild() const
{
    QMdiSubWindow* sub = m_mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void MainMenu::ShowSaveProgress()
{
    m_saveProgress->show();
}

void MainMenu::StopProgress()
{
    m_saveProgress->stop();
}

void MainMenu::Set_SaveTooltip(const QString& Tolltipa)
{
    if (m_controlSave)
        m_controlSave->setTipText(Tolltipa);
}

void MainMenu::ShowReminderPopup()
{
    // The notice waits for the user: gone by itself, it would leave the due list out of reach
    // until the next start.
    m_popup->setShowDelay(0);
    m_popup->setAnimateDelay(200);
    SetOffice2007Theme(*m_popup, dueReminderCount());
    m_popup->showPopup();
}

ReportWindow* MainMenu::SurveyRepor(const QString& Sutyp, qint32 idno)
{
    return ReportOpening::SurveyRepor(*m_mdiArea, Sutyp, idno);
}

ReportWindow* MainMenu::Show_report(qint32 Tranno)
{
    return ReportOpening::Show_report(*m_mdiArea, Tranno);
}

void MainMenu::GetRecentdata()
{
    VeskGrid* recent = fg1();
    if (CurTransactionno == 0)
        return;
    const std::optional<QStringList> entry = RecentList::readEntry(CurTransactionno);
    if (!entry)
        return;
    RecentList::putOnTop(*recent, *entry);
    CurTransactionno = 0;
    saveRecentList();
}

void MainMenu::saveRecentList()
{
    RecentList::save(*fg1(), RecentList::filePath());
}

void MainMenu::dropRecent(qint32 transactionno)
{
    if (RecentList::drop(*fg1(), transactionno))
        saveRecentList();
}

void MainMenu::tileChildren(Qt::Orientation orientation)
{
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* w : windows)
        if (w->isVisible() && !w->isMinimized())
            shown << w;
    if (shown.isEmpty())
        return;
    const QRect area = m_mdiArea->viewport()->rect();
    const int n = int(shown.size());
    for (int i = 0; i < n; ++i) {
        shown[i]->showNormal();
        // A tile too small for its window overlaps the next rather than squeeze its fields.
        if (orientation == Qt::Vertical) {
            const int h = area.height() / n;
            shown[i]->setGeometry(keptInArea(*shown[i], QRect(0, i * h, area.width(), h), area));
        } else {
            const int w = area.width() / n;
            shown[i]->setGeometry(keptInArea(*shown[i], QRect(i * w, 0, w, area.height()), area));
        }
    }
}

QRect MainMenu::keptInArea(const QMdiSubWindow& window, QRect g, const QRect& area)
{
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    g.setWidth(std::max(std::min(g.width(), area.right() - g.left() + 1), least.width()));
    g.setHeight(std::max(std::min(g.height(), area.bottom() - g.top() + 1), least.height()));
    if (g.right() > area.right())
        g.moveRight(area.right());
    if (g.bottom() > area.bottom())
        g.moveBottom(area.bottom());
    g.moveTopLeft(QPoint(std::max(g.left(), area.left()), std::max(g.top(), area.top())));
    return g;
}

void MainMenu::cascadeChildren()
{
    m_mdiArea->cascadeSubWindows();
    // Qt's cascade gives each window its preferred size, which may pass the work area's edge:
    // each is cut to the area, then moved into it, never below its own least size.
    const QRect area = m_mdiArea->viewport()->rect();
    for (QMdiSubWindow* w : m_mdiArea->subWindowList())
        if (w->isVisible() && !w->isMinimized() && !w->isMaximized())
            w->setGeometry(keptInArea(*w, w->geometry(), area));
}

int MainMenu::helpContextNumber(int number) const
{
    if (const int id = HelpContexts::of(activeChild()))
        return id;
    // The docked pane has a page of its own.
    if (m_pane && m_pane->isAncestorOf(QApplication::focusWidget()))
        return HelpContexts::of(m_pane);
    return number;
}

QString MainMenu::helpFolder() const
{
    return programPath(QStringLiteral("help"));
}

void MainMenu::showHelp(int context)
{
    HelpViewer::show(helpFolder(), context, this);
}

void MainMenu::helpKey(QWidget* hovered)
{
    for (QWidget* w = hovered; w; w = w->parentWidget()) {
        const QVariant id = w->property("controlId");
        if (id.isValid() && id.toInt() != 0 && m_ribbon && m_ribbon->isAncestorOf(w)) {
            showHelp(id.toInt() + 65536);
            return;
        }
    }
    showHelp(helpContextNumber(HelpContextID));
}

void MainMenu::SetOldDatabaseRibbon(bool enabled)
{
    applyRibbonMode(enabled, true);
}

void MainMenu::SetRibbonEnabled(bool enabled)
{
    applyRibbonMode(enabled, false);
}

void MainMenu::applyRibbonMode(bool enabled, bool keepOldDatabaseCommands)
{
    m_ribbonEnabled = enabled;
    m_keepOldDatabaseCommands = keepOldDatabaseCommands;
    if (RibbonBar* ribbon = m_commandBars->ribbonBar()) {
        const QList<RibbonTab*>& tabs = ribbon->tabs();
        for (int i = 0; i < tabs.size(); ++i)
            tabs.at(i)->setEnabled(enabled || (keepOldDatabaseCommands && OldDatabaseRibbon::keepsTab(i)));
    }
    m_commandBars->updateAll();
    if (m_pane1)
        m_pane1->setEnabled(enabled);
    m_commandBars->recalcLayout();
}

bool MainMenu::commandInUse(int id) const
{
    return m_ribbonEnabled || (m_keepOldDatabaseCommands && OldDatabaseRibbon::keepsCommand(id));
}

void MainMenu::updateControl(CommandControl* control)
{
    // A control whose state cannot be read keeps the state it had; the error goes to the log.
    runLogged(lcUi(), QStringLiteral("Command state %1").arg(control ? control->id() : 0), [&] {
        BarLook::updateTick(*m_commandBars, control, RibbonFontSizes);
        // A command without an action is shown disabled, so that a click never silently does nothing.
        switch (control->kind()) {
        case ControlKind::Button:
        case ControlKind::SplitButton:
        case ControlKind::RadioItem:
        case ControlKind::ColorPopup:
            control->setEnabled(m_dispatcher->hasAction(control->id()) && commandInUse(control->id()));
            break;
        default:
            break;
        }
    });
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        m_painted = true;
        Q_EMIT firstPainted();
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* top = widget->window();
        // Each key press passes the filter once for its receiver: the focused widget of its
        // window, or the window itself when nothing inside has the focus.
        QWidget* focus = QApplication::focusWidget();
        QWidget* receiver = focus && focus->window() == top ? focus : top;
        if (widget == receiver && top == this) {
            QWidget* hovered = QApplication::widgetAt(QCursor::pos());
            const bool overRibbon = hovered && m_ribbon && m_ribbon->isAncestorOf(hovered);
            // In an active child window F1 opens the page of the nearest context: a tab strip's
            // own, else the window's.
            if (!overRibbon && activeChild() && activeChild()->isAncestorOf(widget))
                showHelp(HelpContexts::at(widget));
            else
                helpKey(hovered);
            return true;
        }
        // Dialogs and other windows of their own open the page of the nearest help context.
        if (widget == receiver && top->objectName() != QLatin1String("HelpWindow")) {
            showHelp(HelpContexts::at(widget));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainMenu::savePlacement()
{
    runLogged(lcApp(), QStringLiteral("Window placement save"), [&] { WindowPlacement::save(*this); });
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    savePlacement();
    m_mdiArea->closeAllSubWindows();
    // The program ends whatever happens here: a failing write of the recent list goes to the log.
    runLogged(lcApp(), QStringLiteral("Recent list save at close"), [&] { saveRecentList(); });
    event->accept();
    QCoreApplication::quit();
}

} // namespace vesk
