#include "app/MainMenu.h"

#include <QMdiArea>
#include <QStatusBar>

namespace vesk {

namespace {
MainMenu* theMainMenu = nullptr;
}

MainMenu::MainMenu(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MainMenu"));
    setWindowTitle(QStringLiteral("VESK Entrprise Edition Version 5.0"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_mdiArea->setObjectName(QStringLiteral("MDIArea"));
    m_mdiArea->setBackground(QColor(171, 186, 204));
    setCentralWidget(m_mdiArea);
    statusBar()->showMessage(QStringLiteral("Ready"));
    resize(1100, 720);
    theMainMenu = this;
}

MainMenu::~MainMenu()
{
    if (theMainMenu == this)
        theMainMenu = nullptr;
}

MainMenu* MainMenu::instance()
{
    return theMainMenu;
}

} // namespace vesk
