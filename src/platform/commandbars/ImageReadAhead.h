#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace vesk {

// Decodes image files ahead of their first use, on four threads of the application's pool, so
// that the thread that draws them only waits for what is being read at that moment. The rest
// of the pool stays free: Qt's painting shares its large fills with it. A file asked for
// before a reading thread reached it is read by the thread that asks.
class ImageReadAhead
{
public:
    using Reader = std::function<QImage(const QString&)>;

    // Starts reading the files in turn, but those being read already.
    void start(const QStringList& files, const Reader& read);
    // The image of a started file, and the file forgotten; what the reader threw is thrown
    // here. Empty for a file not started.
    std::optional<QImage> take(const QString& file);
    void clear() { m_pending.clear(); }

private:
    struct Job;
    QHash<QString, std::shared_ptr<Job>> m_pending;
};

} // namespace vesk
