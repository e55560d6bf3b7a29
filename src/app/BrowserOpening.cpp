/*
 * Ties the Online Help command to the browser module and opens its windows. Registration looks
 * only for the module's file, so the start of the program does not pay for loading it; that waits
 * for openBrowser. A file that is there but fails to load is found out then, and the command is
 * withdrawn.
 */
#include "app/BrowserOpening.h"

#include "app/BrowserLoader.h"
#include "app/BrowserModule.h"
#include "app/CommandDispatcher.h"
#include "app/CommandIds.h"
#include "app/MainMenu.h"
#include "common/GuardedStep.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/core/Log.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/VeskError.h"
#include "platform/ui/FrameClose.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QUrl>

namespace vesk {

namespace {

const QString Where = QStringLiteral("Internet Browser");

} // namespace

bool browserAvailable()
{
    return !BrowserLoader::modulePath().isEmpty();
}

QString browserStartAddress()
{
    const QString index = programPath(QStringLiteral("help/index.html"));
    return QFile::exists(index) ? QUrl::fromLocalFile(index).toString() : QString();
}

QSize browserMinimumSize()
{
    return {480, 320};
}

QSize browserWindowSize(const QSize& workArea)
{
    // A work area of 1200 by 900 gives 800 by 600; one of 600 by 450 gives 400 by 300, which is
    // raised to 480 by 320.
    return QSize(workArea.width() * 2 / 3, workArea.height() * 2 / 3).expandedTo(browserMinimumSize());
}

void registerBrowserWindow()
{
    if (browserAvailable()) {
        CommandDispatcher::registerWindow(Cmd::OnlineHelp, [](MainMenu& main) { openBrowser(main); });
        return;
    }
    CommandDispatcher::unregisterWindow(Cmd::OnlineHelp);
    logError(lcApp(), BrowserLoader::moduleMissing(), Where, QtInfoMsg);
}

void openBrowser(MainMenu& main)
{
    BrowserModule* module = nullptr;
    if (!runLogged(lcApp(), Where, [&] { module = &BrowserLoader::module(); })) {
        // With the opener gone the dispatcher has no window for the command, and the bars are
        // updated to show that.
        CommandDispatcher::unregisterWindow(Cmd::OnlineHelp);
        if (main.commandBars())
            main.commandBars()->updateAll();
        return;
    }
    // The browser may send a text after the main window has gone; the guarded pointer is null by
    // then and the text is dropped.
    QPointer<MainMenu> owner(&main);
    QWidget* browser = module->createBrowser(browserStartAddress(), [owner](const QString& text) {
        if (owner && owner->statusPanes() && owner->statusPanes()->paneAt(0))
            owner->statusPanes()->paneAt(0)->setText(text);
    }, nullptr);
    QMdiSubWindow* sub = main.mdiArea()->addSubWindow(browser);
    FrameClose::attach(*sub);
    sub->setMinimumSize(browserMinimumSize());
    sub->resize(browserWindowSize(main.mdiArea()->viewport()->size()));
    sub->show();
}

} // namespace vesk
