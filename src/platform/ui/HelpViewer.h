#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace vesk {

// The program's help: HTML pages in the help folder, one per context number
// ("<number>.html"), with "index.html" (the contents) for a context that has no page.
class HelpViewer
{
public:
    // Contexts described on another page's anchor ("66557.html#c57603"), used when a context
    // has no file of its own.
    static void setTopicPages(const QHash<int, QString>& pages);
    static const QHash<int, QString>& topicPages();

    // The page that a context number opens, with its anchor where it has one. Context 0 is the
    // contents page; a context without a page falls back to it, and that goes to the log.
    static QString pageFor(const QString& helpFolder, int context);
    // Opens the help window on that page (one window, brought to the front). Over a modal
    // window it becomes that window's child, so that it takes the mouse and keys.
    static void show(const QString& helpFolder, int context, QWidget* parent = nullptr);
    // The page shown last (for tests).
    static QString lastShownPage();
};

} // namespace vesk
