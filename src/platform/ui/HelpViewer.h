#pragma once

#include <QString>

class QWidget;

namespace vesk {

// The program's help: HTML pages in the help folder, one per context number
// ("<number>.html"), with "index.html" for a context that has no page of its own.
class HelpViewer
{
public:
    // The page that a context number opens.
    static QString pageFor(const QString& helpFolder, int context);
    // Opens the help window on that page (one window, brought to the front).
    static void show(const QString& helpFolder, int context, QWidget* parent = nullptr);
    // The page shown last (for tests).
    static QString lastShownPage();
};

} // namespace vesk
