/*
 * Measures how long the program takes to its first paint, and optionally to the end of its load,
 * and prints each time with the peak memory. The clock starts in the constructor; watch then
 * installs an application-wide event filter, which schedules the report at the first matching
 * paint. With a load test the report goes on to poll it, otherwise the program is told to exit at
 * once.
 */
#include "app/FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace vesk {

FirstPaintReport::FirstPaintReport()
{
    m_sinceMain.start();
}

bool FirstPaintReport::requested()
{
    return qEnvironmentVariableIsSet("VESK_FIRST_PAINT_REPORT");
}

void FirstPaintReport::watch(QWidget* window, std::function<bool()> isLoaded)
{
    if (!window || !requested())
        return;
    m_window = window;
    m_isLoaded = std::move(isLoaded);
    // The window's children paint its area, so the first paint of any of them counts.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintReport::eventFilter(QObject* watched, QEvent* event)
{
    // The paint is matched through window(), so the watched widget must be a top-level one. The
    // type test comes before the cast, and m_window turns null if the window is destroyed.
    if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType() && m_window
        && static_cast<QWidget*>(watched)->window() == m_window) {
        m_painted = true;
        // Reported once the paint has been processed and the window's picture flushed.
        QTimer::singleShot(0, this, &FirstPaintReport::report);
    }
    // Returning false lets every event go on to its receiver; the filter only looks.
    return false;
}

void FirstPaintReport::report()
{
    // Nanoseconds become milliseconds with three decimals: 123456789 ns is printed as
    // main=123.457.
    const QByteArray line = reportLine(double(m_sinceMain.nsecsElapsed()) / 1e6, peakResidentKb());
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    // Output to a pipe is buffered, so without the flush a reader would not see this line while
    // the load goes on.
    std::fflush(stdout);
    if (m_isLoaded)
        reportWhenLoaded();
    else
        QCoreApplication::exit(0);
}

void FirstPaintReport::reportWhenLoaded()
{
    if (!m_isLoaded()) {
        // Looked at every millisecond: the load's steps are events of their own.
        QTimer::singleShot(1, this, &FirstPaintReport::reportWhenLoaded);
        return;
    }
    const QByteArray line = reportLine(double(m_sinceMain.nsecsElapsed()) / 1e6, peakResidentKb(), "loaded");
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

QByteArray FirstPaintReport::reportLine(double mainMs, long peakKb, const char* what)
{
    return QByteArray(what) + " main=" + QByteArray::number(mainMs, 'f', 3) + " peak=" + QByteArray::number(qint64(peakKb)) + '\n';
}

long FirstPaintReport::peakResidentKb()
{
    // The line looks like "VmHWM:   12345 kB"; cutting six characters, trimming and taking the
    // first word leaves 12345. Systems without this file give -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace vesk
