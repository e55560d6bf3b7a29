#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QThreadPool>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vesk::report {

// The objects of a PDF 1.4 file written one after the other, with the cross-reference
// table and trailer at the end. Large streams are deflated on worker threads; the file
// still holds every object in the order it was given.
class PdfFile
{
public:
    // `threads` deflating beside the caller's; 0 deflates everything on the caller's thread.
    explicit PdfFile(QIODevice& out, int threads = defaultThreads());
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    static int defaultThreads();

    // A number for an object written later.
    int reserve();
    // An object whose body is given whole ("<< ... >>", "[ ... ]", a number).
    void writeObject(int number, const QByteArray& body);
    // A stream object; the data is deflated unless `raw` (data already in its own filter,
    // named in `dictionary`).
    void writeStream(int number, const QByteArray& dictionary, QByteArray data, bool raw = false);
    // A deflated stream whose data `make` gives, on a worker thread unless there is none;
    // `make` uses nothing the caller changes after this call.
    void writeStream(int number, const QByteArray& dictionary, std::function<QByteArray()> make);
    // The cross-reference table and trailer. False when the device refused a write or a
    // stream could not be made.
    bool finish(int catalog, int info);

private:
    struct Pending;

    void put(const QByteArray& bytes);
    void begin(int number);
    void writeOut(Pending& item);
    void writeDone(size_t keep);
    void enqueue(std::shared_ptr<Pending> item);
    void deflateApart(std::shared_ptr<Pending> item, std::function<QByteArray()> make);

    QIODevice& m_out;
    qint64 m_pos = 0;
    bool m_failed = false;
    std::vector<qint64> m_offsets; // by object number - 1; -1 while reserved
    int m_threads = 0;
    std::unique_ptr<QThreadPool> m_pool;
    std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    std::deque<std::shared_ptr<Pending>> m_queue; // objects waiting for a stream before them
};

} // namespace vesk::report
