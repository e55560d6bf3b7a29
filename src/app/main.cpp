#include "app/FirstPaintReport.h"
#include "app/Main.h"
#include "app/MainMenu.h"
#include "platform/db/Connection.h"
#include "platform/ui/FontconfigWarmUp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    vesk::FirstPaintReport firstPaint;
    // The font configuration loads while the application connects to the display.
    vesk::FontconfigWarmUp fonts;
    // The browser module makes the OpenGL context its web engine shares when it is loaded.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESK"));
    QApplication::setOrganizationName(QStringLiteral("VESK"));
    const int status = vesk::Main(&fonts);
    if (status != 0)
        return status;
    // The load is finished with its steps after the first paint and the database's check.
    firstPaint.watch(vesk::MainMenu::instance(), [] {
        const vesk::MainMenu* window = vesk::MainMenu::instance();
        return window && window->isLoadFinished() && !vesk::DbCon().pendingCheck();
    });
    const int ended = QApplication::exec();
    vesk::EndProgram();
    return ended;
}
