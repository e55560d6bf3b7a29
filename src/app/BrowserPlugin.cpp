/*
 * Makes the browser window on the module's side of the interface, handing on the status callback.
 */
#include "app/BrowserPlugin.h"

#include "app/FrmBrowser.h"

namespace vesk {

QWidget* BrowserPlugin::createBrowser(const QString& startAddress, StatusText statusText, QWidget* parent)
{
    return new FrmBrowser(startAddress, std::move(statusText), parent);
}

} // namespace vesk
