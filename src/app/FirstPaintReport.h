#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace vesk {

// The measuring point of the start-up benchmark. When the environment variable
// VESK_FIRST_PAINT_REPORT is set, the first paint of the watched window is reported on
// standard output as "painted main=<ms since this object was made> peak=<VmHWM in kB>"
// and the program ends; given a test of the finished load, it then waits for that as well and
// reports "loaded main=<ms> peak=<kB>" before the program ends. Otherwise it does nothing.
class FirstPaintReport : public QObject
{
public:
    // Made first thing in main, so that the time counts from there.
    FirstPaintReport();

    static bool requested();
    // isLoaded, when given, tells whether the load that follows the first paint has finished.
    void watch(QWidget* window, std::function<bool()> isLoaded = {});

    static QByteArray reportLine(double mainMs, long peakKb, const char* what = "painted");
    // The peak resident memory of this process so far (VmHWM), in kB; -1 when unknown.
    static long peakResidentKb();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
    void reportWhenLoaded();

    QElapsedTimer m_sinceMain;
    QPointer<QWidget> m_window;
    std::function<bool()> m_isLoaded;
    bool m_painted = false;
};

} // namespace vesk
