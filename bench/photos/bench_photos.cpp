// Listing a folder of 40 camera photographs (4000 x 3000) in the photo browser, until every
// thumbnail is in the list, against decoding the same 40 files at thumbnail size one after
// the other, in alternating runs (goal: at most 1.5 times, medians). Also the longest the
// window's event loop waits during a listing (goal: under 100 ms) and, as a note, the
// listing's processor time against the decoding's.
// The first argument is the number of runs of each side (default 5).
#include "BenchGoals.h"
#include "CameraPhotos.h"
#include "TestProgramFolder.h"

#include "photos/PhotoBrowser.h"
#include "platform/grid/GridTypes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTimer>
#include <ctime>

using namespace vesk;
using namespace vesk::bench;

namespace {

constexpr int PhotoCount = 40;

double cpuMs()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = runsFromArgs(argc, argv, 5);
    test::TestProgramFolder program;
    program.connect();
    const QString folder = program.file(QStringLiteral("camera"));
    const QStringList photos = writeCameraPhotos(folder, PhotoCount);

    PhotoBrowser browser;
    browser.resize(1280, 800);
    browser.show();
    QApplication::processEvents();
    // The size the browser decodes at: its thumbnail cell.
    const QSize thumbnail(twipsToPixels(1500), twipsToPixels(1500));

    double decodeCpu = 0, listCpu = 0, longestWait = 0;
    const PairedTimes times = alternate(
        runs,
        [&] {
            const double cpu = cpuMs();
            QElapsedTimer t;
            t.start();
            for (const QString& path : photos) {
                QImageReader reader(path);
                reader.setAutoTransform(true);
                reader.setScaledSize(thumbnail);
                if (reader.read().isNull())
                    std::fprintf(stderr, "unreadable: %s\n", qPrintable(path));
            }
            decodeCpu += cpuMs() - cpu;
            return double(t.nsecsElapsed()) / 1e6;
        },
        [&] {
            const double cpu = cpuMs();
            QElapsedTimer t, tick;
            double wait = 0;
            QTimer beat;
            beat.setInterval(5);
            QObject::connect(&beat, &QTimer::timeout, [&] {
                wait = qMax(wait, double(tick.nsecsElapsed()) / 1e6);
                tick.restart();
            });
            t.start();
            tick.start();
            beat.start();
            browser.listFolder(folder);
            while (browser.isListing())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QApplication::processEvents();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            beat.stop();
            listCpu += cpuMs() - cpu;
            longestWait = qMax(longestWait, wait);
            return ms;
        });

    BenchGoals goals(QStringLiteral("Photo browser listing"));
    goals.note(QStringLiteral("decoding 40 photographs at thumbnail size, one after the other: median %1 ms")
                   .arg(times.firstMedian(), 0, 'f', 1));
    goals.note(QStringLiteral("listing the folder with thumbnails (worker threads): median %1 ms")
                   .arg(times.secondMedian(), 0, 'f', 1));
    goals.note(QStringLiteral("processor time, all runs: listing %1 ms, decoding %2 ms (ratio %3)")
                   .arg(listCpu, 0, 'f', 0)
                   .arg(decodeCpu, 0, 'f', 0)
                   .arg(decodeCpu > 0 ? listCpu / decodeCpu : 0, 0, 'f', 2));
    goals.atMost(QStringLiteral("listing over decoding, time ratio"), times.ratio(), 1.5);
    goals.below(QStringLiteral("longest wait of the window's event loop while listing"), longestWait, 100, "ms");
    return goals.finish();
}
