#include "platform/commandbars/ImageReadAhead.h"

#include <QThreadPool>

#include <memory>

namespace vesk {

void ImageReadAhead::start(const QString& file, Reader read)
{
    if (m_pending.contains(file))
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    m_pending.insert(file, promise->get_future().share());
    QThreadPool::globalInstance()->start([promise, file, read = std::move(read)] {
        // A failure goes to the thread that takes the image.
        try {
            promise->set_value(read(file));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
}

std::optional<QImage> ImageReadAhead::take(const QString& file)
{
    const auto it = m_pending.constFind(file);
    if (it == m_pending.constEnd())
        return std::nullopt;
    const std::shared_future<QImage> pending = *it;
    m_pending.erase(it);
    return pending.get();
}

} // namespace vesk
