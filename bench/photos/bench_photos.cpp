// Listing a folder of 40 camera photographs (4000 x 3000) in the photo browser, until every
// thumbnail is in the list, against decoding the same 40 files at thumbnail size on as many
// threads as the browser decodes on, in alternating runs (goals: at most 1.5 times, medians,
// and the same for the processor time of all runs, so that more processors flatter neither
// side). Also the longest the window's event loop waits during a listing (goal: under 100 ms).
// The first argument is the number of runs of each side (default 5).
#include "BenchGoals.h"
#include "CameraPhotos.h"
#include "TestProgramFolder.h"

#include "photos/PhotoBrowser.h"
#include "photos/ThumbnailLoader.h"
#include "platform/grid/GridTypes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>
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

    const int threads = ThumbnailLoader::decodingThreads();
    double decodeCpu = 0, listCpu = 0, longestWait = 0;
    const PairedTimes times = alternate(
        runs,
        [&] {
            const double cpu = cpuMs();
            QElapsedTimer t;
            t.start();
            QThreadPool pool;
            pool.setMaxThreadCount(threads);
            for (const QString& path : photos)
                pool.start([&thumbnail, path] {
                    QImageReader reader(path);
                    reader.setAutoTransform(true);
                    reader.setScaledSize(thumbnail);
                    if (reader.read().isNull())
                        std::fprintf(stderr, "unreadable: %s\n", qPrintable(path));
                });
            pool.waitForDone();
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
            // Sleeps between events as the window's own loop does; with a time limit,
            // processEvents would drop WaitForMoreEvents and spin on this thread.
            while (browser.isListing())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QApplication::processEvents();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            beat.stop();
            listCpu += cpuMs() - cpu;
            longestWait = qMax(longestWait, wait);
            return ms;
        });

    BenchGoals goals(QStringLiteral("Photo browser listing (medians of %1 runs, %2 decoding threads of %3 processors)")
                         .arg(runs)
                         .arg(threads)
                         .arg(QThread::idealThreadCount()));
    goals.note(QStringLiteral("decoding 40 photographs at thumbnail size on %1 threads: median %2 ms")
                   .arg(threads)
                   .arg(times.firstMedian(), 0, 'f', 1));
    goals.note(QStringLiteral("listing the folder with thumbnails: median %1 ms").arg(times.secondMedian(), 0, 'f', 1));
    goals.note(QStringLiteral("processor time, all runs: listing %1 ms, decoding %2 ms")
                   .arg(listCpu, 0, 'f', 0)
                   .arg(decodeCpu, 0, 'f', 0));
    goals.atMost(QStringLiteral("listing over decoding, time ratio"), times.ratio(), 1.5);
    goals.atMost(QStringLiteral("listing over decoding, processor time ratio"), decodeCpu > 0 ? listCpu / decodeCpu : 0, 1.5);
    goals.below(QStringLiteral("longest wait of the window's event loop while listing"), longestWait, 100, "ms");
    return goals.finish();
}
