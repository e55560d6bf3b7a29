#include "app/Main.h"

#include "app/MainMenu.h"
#include "app/RecentRule.h"
#include "app/frmSplash2.h"
#include "common/Connect.h"
#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/core/VeskError.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <memory>

namespace vesk {

int Main()
{
    // The log comes first, so that a failure of the start itself reaches it.
    LogFile::install(LogFile::defaultFolder());

    auto splash = std::make_unique<frmSplash2>();
    splash->show();
    splash->repaint();
    QCoreApplication::processEvents();

    std::unique_ptr<MainMenu> mainWindow;
    const ErrorSink cannotStart([&](const VeskError& e) {
        logError(lcApp(), e, QStringLiteral("Start-up"));
        mainWindow.reset();
        splash.reset();
        DbCon().close();
        messageBox(QStringLiteral("The program cannot start.\n\nError %1: %2").arg(e.number()).arg(e.description()),
                   QStringLiteral("VESK Start-up Error"), MsgIcon::Critical);
    });
    const bool started = runGuarded(cannotStart, [&] {
        ConnectDatabase();
        LoadSettings();
        forgetRecentWhenNoReports();
        mainWindow = std::make_unique<MainMenu>();
        mainWindow->show();
    });
    if (!started)
        return 1;
    splash.reset();
    // The window closes itself and is deleted when the user closes it.
    mainWindow.release();
    return 0;
}

} // namespace vesk
