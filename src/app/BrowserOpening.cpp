#include "app/BrowserOpening.h"

#include "app/FrmBrowser.h"
#include "app/MainMenu.h"
#include "platform/commandbars/StatusBar.h"
#include "platform/core/ProgramFolder.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QUrl>

namespace vesk {

bool browserAvailable()
{
    return true;
}

QString browserStartAddress()
{
    const QString index = programPath(QStringLiteral("help/index.html"));
    return QFile::exists(index) ? QUrl::fromLocalFile(index).toString() : QString();
}

void openBrowser(MainMenu& main)
{
    QPointer<MainMenu> owner(&main);
    auto* browser = new FrmBrowser(browserStartAddress(), [owner](const QString& text) {
        if (owner && owner->statusPanes() && owner->statusPanes()->paneAt(0))
            owner->statusPanes()->paneAt(0)->setText(text);
    });
    QMdiSubWindow* sub = main.mdiArea()->addSubWindow(browser);
    sub->show();
}

} // namespace vesk
