/*
 * Measures how long a line edit takes over one simulated key together with the events that follow
 * from it.
 */
#include "KeyTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace vesk::bench {

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The second round handles what the first one posted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double keyMs(QLineEdit* box, Qt::Key key, char ascii, int paceMs)
{
    QElapsedTimer timer;
    timer.start();
    if (ascii)
        QTest::keyClick(box, ascii);
    else
        QTest::keyClick(box, key);
    settle();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // Not part of the measured time: at a pace of 120, a key that took 30.7 ms is followed by a
    // wait of 90.
    QTest::qWait(std::max(1, paceMs - int(ms)));
    return ms;
}

} // namespace vesk::bench
