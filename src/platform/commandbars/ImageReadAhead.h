#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <future>
#include <optional>

namespace vesk {

// Decodes image files on the application's thread pool ahead of their first use, so that
// the thread that draws them only waits for what is not done yet.
class ImageReadAhead
{
public:
    using Reader = std::function<QImage(const QString&)>;

    // Starts reading the file, unless it is being read already.
    void start(const QString& file, Reader read);
    // The image of a started file once it is read, and the file forgotten; what the reader
    // threw is thrown here. Empty for a file not started.
    std::optional<QImage> take(const QString& file);
    void clear() { m_pending.clear(); }

private:
    QHash<QString, std::shared_future<QImage>> m_pending;
};

} // namespace vesk
