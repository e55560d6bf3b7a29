/*
 * Finds the HTML page for a context number and shows it in a single reused help window. The topic
 * table, the last page and the window pointer are shared by the whole program, so the topic pages
 * must be set before a context that relies on them is looked up.
 */
#include "platform/ui/HelpViewer.h"

#include "platform/core/Log.h"
#include "platform/core/VeskError.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString ContentsPage = QStringLiteral("index.html");

QString lastPage;
// Closing deletes the window, which clears this pointer, and the next show() builds a new one.
QPointer<QDialog> window;

QHash<int, QString>& topics()
{
    static QHash<int, QString> pages;
    return pages;
}

QDialog* makeWindow(QWidget* parent)
{
    auto* w = new QDialog(parent, Qt::Window);
    w->setObjectName(QStringLiteral("HelpWindow"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(QStringLiteral("VESK Help"));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browser = new QTextBrowser(w);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    browser->setOpenLinks(true);
    layout->addWidget(browser);
    w->resize(720, 600);
    return w;
}

} // namespace

void HelpViewer::setTopicPages(const QHash<int, QString>& pages)
{
    topics() = pages;
}

const QHash<int, QString>& HelpViewer::topicPages()
{
    return topics();
}

QString HelpViewer::pageFor(const QString& helpFolder, int context)
{
    const QDir folder(helpFolder);
    if (context == 0)
        return folder.filePath(ContentsPage);
    // A page of its own wins over a topic entry. For context 57603 without 57603.html, the entry
    // "66557.html#c57603" is tested as the file "66557.html" but returned with its anchor.
    const QString own = folder.filePath(QString::number(context) + QStringLiteral(".html"));
    if (QFileInfo(own).isFile())
        return own;
    const QString topic = topics().value(context);
    if (!topic.isEmpty() && QFileInfo(folder.filePath(topic.section(QLatin1Char('#'), 0, 0))).isFile())
        return folder.filePath(topic);
    logError(lcUi(), VeskError(53, QStringLiteral("No help page for context %1 in %2").arg(context).arg(helpFolder)),
             QStringLiteral("Help"));
    return folder.filePath(ContentsPage);
}

void HelpViewer::show(const QString& helpFolder, int context, QWidget* parent)
{
    lastPage = pageFor(helpFolder, context);
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parent;
    if (!window)
        window = makeWindow(owner);
    else if (window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    // Reparenting hides a window, so show() below is needed even for one that was already open.
    auto* browser = window->findChild<QTextBrowser*>();
    browser->setSearchPaths({helpFolder});
    // The anchor is split off and set as the fragment; left in the path, the '#' would be taken as
    // part of the file name.
    QUrl url = QUrl::fromLocalFile(lastPage.section(QLatin1Char('#'), 0, 0));
    if (lastPage.contains(QLatin1Char('#')))
        url.setFragment(lastPage.section(QLatin1Char('#'), 1));
    browser->setSource(url);
    window->show();
    window->raise();
    window->activateWindow();
}

QString HelpViewer::lastShownPage()
{
    return lastPage;
}

} // namespace vesk
