#pragma once

#include <QSize>
#include <QString>

namespace vesk {

class MainMenu;

// The internal browser, where the program folder has its module (Qt WebEngine); the module
// itself is loaded when the first browser opens.
bool browserAvailable();
// The browser's start page: the program's own help index.
QString browserStartAddress();
// Gives the Online Help command its window when the module is there; without it the
// command stays disabled and the log says why.
void registerBrowserWindow();
// The browser's window: two thirds of the main window's work area each way, and never
// smaller than its minimum, so that Cascade and Tile keep a page readable.
QSize browserWindowSize(const QSize& workArea);
QSize browserMinimumSize();
// A new browser window beside the others in the main window. When the module does not
// load, the failure goes to the log and the command is disabled from then on.
void openBrowser(MainMenu& main);

} // namespace vesk
