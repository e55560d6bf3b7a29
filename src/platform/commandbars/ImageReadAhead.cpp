/*
 * Decodes files on pool threads and hands each picture to the thread that asks for it. start puts
 * one job per file in the table and in a queue that its tasks share; take removes the job and
 * waits for its result. The table has no lock, so start, take and clear belong to one thread.
 */
#include "platform/commandbars/ImageReadAhead.h"

#include <QThreadPool>

#include <atomic>
#include <future>
#include <vector>

namespace vesk {

namespace {

constexpr int ReadingThreads = 4;

} // namespace

// The queue shares ownership, so a job outlives its place in the table: clearing that does not
// stop the reading.
struct ImageReadAhead::Job
{
    QString file;
    Reader read;
    std::promise<QImage> promise;
    std::shared_future<QImage> done = promise.get_future().share();
    // Taken by the first of a reading thread and the thread that asks.
    std::atomic<bool> claimed{false};

    void run()
    {
        // A failure goes to the thread that takes the image.
        try {
            promise.set_value(read(file));
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }
};

void ImageReadAhead::start(const QStringList& files, const Reader& read)
{
    auto queue = std::make_shared<std::vector<std::shared_ptr<Job>>>();
    for (const QString& file : files) {
        if (m_pending.contains(file))
            continue;
        auto job = std::make_shared<Job>();
        job->file = file;
        job->read = read;
        m_pending.insert(file, job);
        queue->push_back(std::move(job));
    }
    if (queue->empty())
        return;
    auto next = std::make_shared<std::atomic<size_t>>(0);
    for (int t = 0; t < ReadingThreads && size_t(t) < queue->size(); ++t)
        QThreadPool::globalInstance()->start([queue, next] {
            for (size_t i = (*next)++; i < queue->size(); i = (*next)++) {
                Job& job = *queue->at(i);
                // The exchange lets one thread through; a second run would set the promise twice,
                // which throws.
                if (!job.claimed.exchange(true))
                    job.run();
            }
        });
}

std::optional<QImage> ImageReadAhead::take(const QString& file)
{
    const std::shared_ptr<Job> job = m_pending.take(file);
    if (!job)
        return std::nullopt;
    // A job still unclaimed is run here instead of waiting for a busy pool.
    if (!job->claimed.exchange(true))
        job->run();
    return job->done.get();
}

} // namespace vesk
