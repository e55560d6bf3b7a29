#include "app/Main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VESK"));
    QApplication::setOrganizationName(QStringLiteral("VESK"));
    const int status = vesk::Main();
    if (status != 0)
        return status;
    return QApplication::exec();
}
