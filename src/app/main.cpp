#include "app/Main.h"
#include "platform/ui/DesignFonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The browser window's web engine shares its OpenGL context with the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESK"));
    QApplication::setOrganizationName(QStringLiteral("VESK"));
    vesk::installDesignFonts();
    const int status = vesk::Main();
    if (status != 0)
        return status;
    return QApplication::exec();
}
