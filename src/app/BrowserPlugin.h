#pragma once

#include "app/BrowserModule.h"

#include <QObject>

namespace vesk {

// The entry of the browser module: makes FrmBrowser windows.
class BrowserPlugin : public QObject, public BrowserModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VESK_BROWSER_MODULE_IID)
    Q_INTERFACES(vesk::BrowserModule)
public:
    QWidget* createBrowser(const QString& startAddress, StatusText statusText, QWidget* parent) override;
};

} // namespace vesk
