#pragma once

#include <QString>

namespace vesk {

class MainMenu;

// The internal browser, where this build has one (Qt WebEngine).
bool browserAvailable();
// The browser's start page: the program's own help index.
QString browserStartAddress();
// A new browser window beside the others in the main window.
void openBrowser(MainMenu& main);

} // namespace vesk
