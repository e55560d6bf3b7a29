#include "app/BrowserOpening.h"

// Built without Qt WebEngine: the browser command stays disabled.
namespace vesk {

bool browserAvailable()
{
    return false;
}

QString browserStartAddress()
{
    return {};
}

void openBrowser(MainMenu&) {}

} // namespace vesk
