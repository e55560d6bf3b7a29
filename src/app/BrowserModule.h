#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>

class QWidget;

namespace vesk {

// What the browser module offers the program: the "Internet Browser" window. The module
// carries Qt WebEngine, so the program loads it only when a browser first opens.
class BrowserModule
{
public:
    using StatusText = std::function<void(const QString&)>;

    virtual ~BrowserModule() = default;
    // startAddress empty: the window opens on no page. statusText receives the texts the
    // window shows in the main window's status bar.
    virtual QWidget* createBrowser(const QString& startAddress, StatusText statusText, QWidget* parent) = 0;
};

} // namespace vesk

#define VESK_BROWSER_MODULE_IID "vesk.BrowserModule/1"
Q_DECLARE_INTERFACE(vesk::BrowserModule, VESK_BROWSER_MODULE_IID)
