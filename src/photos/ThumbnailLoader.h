#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace vesk {

class VeskError;
class VeskGrid;

// Puts a thumbnail into a list cell, in its middle; a null image changes nothing.
void setThumbnail(VeskGrid& grid, int row, int col, const QImage& image);

// How a decoded photograph fills the size asked for: a thumbnail exactly (readThumbnail),
// a viewer's picture within it, proportions kept (readPhoto).
enum class PhotoFit { Stretch, Within };

// Decodes the photographs of a list of files on worker threads, at the size they are shown
// (thumbnails and viewers' pictures alike), and hands each to the interface thread as it is
// ready, so a folder of large photographs never holds the window. A new start or cancel()
// drops what an earlier start has not delivered.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    explicit ThumbnailLoader(QObject* parent = nullptr);
    ~ThumbnailLoader() override;

    void start(const QStringList& paths, QSize size, PhotoFit fit = PhotoFit::Stretch);
    void cancel();
    bool isRunning() const { return m_done < m_total; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    // How many photographs are decoded at once: half the machine's processors, one to four.
    static int decodingThreads();

Q_SIGNALS:
    // Why a file gave no picture (logged as well), just before its null thumbnailReady.
    void failed(int index, const VeskError& error);
    // A null image when the file could not be read as a picture.
    void thumbnailReady(int index, const QImage& image);
    void progress(int done, int total);
    void finished();

private:
    void deliver(int generation, int index, const QImage& image, const VeskError* error);

    QThreadPool m_pool;
    std::shared_ptr<std::atomic<int>> m_current = std::make_shared<std::atomic<int>>(0);
    int m_generation = 0;
    int m_done = 0;
    int m_total = 0;
};

} // namespace vesk
