#pragma once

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
// A new browser window beside the others in the main window. When the module does not
// load, the failure goes to the log and the command is disabled from then on.
void openBrowser(MainMenu& main);

} // namespace vesk
