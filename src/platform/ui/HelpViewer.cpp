#include "platform/ui/HelpViewer.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vesk {

namespace {
QString lastPage;
QPointer<QDialog> window;
} // namespace

QString HelpViewer::pageFor(const QString& helpFolder, int context)
{
    const QString page = QDir(helpFolder).filePath(QString::number(context) + QStringLiteral(".html"));
    if (QFileInfo(page).isFile())
        return page;
    return QDir(helpFolder).filePath(QStringLiteral("index.html"));
}

void HelpViewer::show(const QString& helpFolder, int context, QWidget* parent)
{
    lastPage = pageFor(helpFolder, context);
    if (!window) {
        window = new QDialog(parent, Qt::Window);
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("VESK Help"));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("HelpBrowser"));
        browser->setOpenLinks(true);
        layout->addWidget(browser);
        window->resize(640, 520);
    }
    auto* browser = window->findChild<QTextBrowser*>();
    browser->setSearchPaths({helpFolder});
    browser->setSource(QUrl::fromLocalFile(lastPage));
    window->show();
    window->raise();
}

QString HelpViewer::lastShownPage()
{
    return lastPage;
}

} // namespace vesk
