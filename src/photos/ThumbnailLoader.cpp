/*
 * Decodes a list of photographs on a thread pool and reports each to the thread this object lives
 * in. Every start takes a new generation number, and m_current, shared with the workers, holds the
 * one still wanted. Work whose number no longer matches is dropped before decoding, after decoding
 * or at delivery. The counters change only in start, cancel and deliver, never on a worker.
 */
#include "photos/ThumbnailLoader.h"

#include "common/GuardedStep.h"
#include "photos/PhotoImage.h"
#include "platform/core/Log.h"
#include "platform/grid/VeskGrid.h"

#include <QThread>

#include <optional>

namespace vesk {

namespace {

// The decoded picture, or why there is none.
struct Decoded
{
    QImage image;
    std::optional<VeskError> error;
};

Decoded decodePhoto(const QString& path, QSize size, PhotoFit fit)
{
    Decoded out;
    // An error is carried back as data, since it has to be reported on the object's own thread and
    // not on the worker.
    runGuarded(ErrorSink([&out](const VeskError& e) { out.error = e; }), [&] {
        out.image = fit == PhotoFit::Stretch ? readThumbnail(path, size) : readPhoto(path, size);
    });
    return out;
}

} // namespace

void setThumbnail(VeskGrid& grid, int row, int col, const QImage& image)
{
    // A picture whose row is no longer in the grid is ignored.
    if (image.isNull() || row < 0 || row >= grid.rows())
        return;
    grid.setCell(GridCellProp::Picture, row, col, QPixmap::fromImage(image));
    grid.setCell(GridCellProp::PictureAlignment, row, col, int(GridPictureAlignment::Center));
}

ThumbnailLoader::ThumbnailLoader(QObject* parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(decodingThreads());
}

int ThumbnailLoader::decodingThreads()
{
    // One processor gives 0, raised to 1; six give 3; sixteen give 8, cut to 4.
    return qBound(1, QThread::idealThreadCount() / 2, 4);
}

ThumbnailLoader::~ThumbnailLoader()
{
    cancel();
    m_pool.clear();
    // Running tasks use this object to queue their result, so they must end before it goes.
    m_pool.waitForDone();
}

void ThumbnailLoader::start(const QStringList& paths, QSize size, PhotoFit fit)
{
    cancel();
    const int generation = ++m_generation;
    m_current->store(generation);
    m_done = 0;
    m_total = int(paths.size());
    if (m_total == 0) {
        // An empty list finishes before start() returns, without any progress signal.
        Q_EMIT finished();
        return;
    }
    for (int i = 0; i < m_total; ++i) {
        m_pool.start([this, current = m_current, generation, i, path = paths.at(i), size, fit] {
            if (current->load() != generation)
                return;
            const Decoded decoded = decodePhoto(path, size, fit);
            // Checked again because a cancel or new start may have come during the decoding.
            if (current->load() != generation)
                return;
            // Queued to this object: dropped with it when it has gone.
            QMetaObject::invokeMethod(
                this,
                [this, generation, i, decoded] {
                    // The pointer leads into the lambda's own copy of the result, so it holds only
                    // during this call.
                    deliver(generation, i, decoded.image, decoded.error ? &*decoded.error : nullptr);
                },
                Qt::QueuedConnection);
        });
    }
}

void ThumbnailLoader::cancel()
{
    // Generations count up from 1, so -1 matches none; clear() removes only waiting tasks, and the
    // running ones find the mismatch themselves.
    m_current->store(-1);
    m_pool.clear();
    m_total = m_done = 0;
}

void ThumbnailLoader::deliver(int generation, int index, const QImage& image, const VeskError* error)
{
    // cancel() leaves m_generation alone, so a result already queued is caught by the m_current
    // test.
    if (generation != m_generation || m_current->load() != generation)
        return;
    // Counted before the signals, so isRunning() is already false while the last photograph is
    // announced.
    ++m_done;
    if (error) {
        logError(lcUi(), *error, QStringLiteral("No picture of file %1 of the list").arg(index), QtInfoMsg);
        Q_EMIT failed(index, *error);
    }
    Q_EMIT thumbnailReady(index, image);
    Q_EMIT progress(m_done, m_total);
    if (m_done == m_total)
        Q_EMIT finished();
}

} // namespace vesk
