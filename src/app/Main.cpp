#include "app/Main.h"

#include "app/MainMenu.h"
#include "app/RecentRule.h"
#include "app/frmSplash2.h"
#include "common/Connect.h"
#include "common/ErrorReport.h"
#include "common/GuardedStep.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/ProgramLock.h"
#include "platform/core/VeskError.h"
#include "platform/core/WorkFiles.h"
#include "platform/core/WorkingCopy.h"
#include "platform/db/BackgroundCheck.h"
#include "platform/db/Connection.h"
#include "platform/ui/FontconfigWarmUp.h"
#include "platform/ui/MessageBox.h"
#include "transfer/ImportWorkingCopy.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>

namespace vesk {

namespace {

void showCannotStart(const VeskError& e)
{
    const QString what =
        saidInWords(e) ? e.description() : QStringLiteral("Error %1: %2").arg(e.number()).arg(e.description());
    messageBox(QStringLiteral("The program cannot start.\n\n") + what, QStringLiteral("VESK Start-up Error"),
               MsgIcon::Critical);
}

// The database's integrity check starts after the main window's first paint and runs on in
// the background. A damaged file ends the program as a failed start does; nothing has been
// written to it, as writes wait for the check.
void watchDatabaseCheck(MainMenu* window)
{
    BackgroundCheck* check = DbCon().pendingCheck();
    if (!check)
        return;
    QObject::connect(window, &MainMenu::firstPainted, check, &BackgroundCheck::start);
    QObject::connect(check, &BackgroundCheck::finished, qApp, [] {
        // Taken after the signal, since taking the result ends the check object.
        QTimer::singleShot(0, qApp, [] {
            const ErrorSink damaged([](const VeskError& e) {
                logError(lcApp(), e, QStringLiteral("Start-up"));
                if (MainMenu* window = MainMenu::instance())
                    window->hide();
                DbCon().close();
                showCannotStart(e);
                QCoreApplication::exit(1);
            });
            runGuarded(damaged, [] { DbCon().waitForCheck(); });
        });
    });
}

} // namespace

int Main(FontconfigWarmUp* fonts)
{
    // The log comes first, so that a failure of the start itself reaches it.
    LogFile::install(LogFile::defaultFolder());
    if (fonts)
        fonts->finish();

    auto splash = std::make_unique<frmSplash2>();
    // Shown before the event loop runs, a splash window is painted as it is shown.
    splash->show();
    if (!splash->isPainted())
        splash->repaint();
    QCoreApplication::processEvents();

    std::unique_ptr<MainMenu> mainWindow;
    const ErrorSink cannotStart([&](const VeskError& e) {
        logError(lcApp(), e, QStringLiteral("Start-up"));
        mainWindow.reset();
        splash.reset();
        DbCon().close();
        showCannotStart(e);
        ProgramLock::release(programFolder());
    });
    const bool started = runGuarded(cannotStart, [&] {
        ProgramLock::take(programFolder());
        ConnectDatabase();
        ImportWorkingCopy::removeLeftovers();
        WorkingCopy::removeLeftovers(QStringLiteral("Conversion"));
        WorkFiles::removeLeftovers();
        LoadSettings();
        forgetRecentWhenNoReports();
        mainWindow = std::make_unique<MainMenu>();
        mainWindow->show();
    });
    if (!started)
        return 1;
    // Hidden at once; destroying its window waits for the display, so that waits for the
    // main window's first paint.
    splash->hide();
    frmSplash2* const hidden = splash.release();
    QObject::connect(mainWindow.get(), &MainMenu::firstPainted, hidden, &QObject::deleteLater);
    // A main window closed before it was ever painted takes the splash window with it.
    QObject::connect(mainWindow.get(), &QObject::destroyed, hidden, [hidden] { delete hidden; });
    watchDatabaseCheck(mainWindow.get());
    // Said over the main window, once the splash window, which stays above all, is hidden.
    if (!DbCon().openNotice().isEmpty())
        messageBox(DbCon().openNotice(), QStringLiteral("VESK"), MsgIcon::Exclamation, MsgButtons::OkOnly, mainWindow.get());
    // The window closes itself and is deleted when the user closes it.
    mainWindow.release();
    return 0;
}

void EndProgram()
{
    delete MainMenu::instance();
    LetGoOfDatabase();
    ProgramLock::release(programFolder());
}

} // namespace vesk
