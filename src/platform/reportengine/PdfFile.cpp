#include "platform/reportengine/PdfFile.h"

#include <QThread>
#include <algorithm>
#include <cstdio>

namespace vesk::report {

namespace {

// Page streams are written at a low level: they are most of the file, and a higher one
// gains a few per cent of its size for several times the time.
QByteArray deflated(const QByteArray& data)
{
    const QByteArray packed = qCompress(data, 1); // its size first, then the zlib stream
    return packed.size() > 4 ? packed.sliced(4) : QByteArray();
}

// Streams smaller than this are deflated where they are given: a worker would cost more.
constexpr qsizetype DeflateApartFrom = 2048;
// Objects held back at most per deflating thread, before the caller waits for the first.
constexpr size_t PendingPerThread = 8;

} // namespace

// An object to be written once the stream it holds, and those before it, are deflated.
struct PdfFile::Pending
{
    int number = 0;
    QByteArray dictionary; // an object's whole body, or a stream's dictionary
    QByteArray data;       // a stream's data, deflated once `done` unless `raw`
    bool stream = false;
    bool raw = false;
    bool done = false;
    bool failed = false;
};

PdfFile::PdfFile(QIODevice& out, int threads)
    : m_out(out)
    , m_threads(std::max(0, threads))
{
    if (m_threads > 0) {
        m_pool = std::make_unique<QThreadPool>();
        m_pool->setMaxThreadCount(m_threads);
    }
    put("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
}

PdfFile::~PdfFile()
{
    if (m_pool)
        m_pool->waitForDone();
}

int PdfFile::defaultThreads()
{
    return std::clamp(QThread::idealThreadCount() - 1, 0, 7);
}

int PdfFile::reserve()
{
    m_offsets.push_back(-1);
    return int(m_offsets.size());
}

void PdfFile::put(const QByteArray& bytes)
{
    if (m_out.write(bytes) != bytes.size())
        m_failed = true;
    m_pos += bytes.size();
}

void PdfFile::begin(int number)
{
    m_offsets[size_t(number - 1)] = m_pos;
    put(QByteArray::number(number) + " 0 obj\n");
}

void PdfFile::writeOut(Pending& item)
{
    if (item.failed)
        m_failed = true;
    begin(item.number);
    if (!item.stream) {
        put(item.dictionary);
        put("\nendobj\n");
        return;
    }
    const bool flate = !item.raw && !item.data.isEmpty();
    put("<<" + item.dictionary + (flate ? " /Filter /FlateDecode" : "") + " /Length "
        + QByteArray::number(item.data.size()) + ">>\nstream\n");
    put(item.data);
    put("\nendstream\nendobj\n");
}

// Writes the objects at the queue's head whose streams are ready, waiting for those
// before the last `keep`.
void PdfFile::writeDone(size_t keep)
{
    while (!m_queue.empty()) {
        Pending& head = *m_queue.front();
        {
            std::unique_lock lock(m_mutex);
            if (!head.done && m_queue.size() <= keep)
                return;
            m_doneChanged.wait(lock, [&] { return head.done; });
        }
        writeOut(head);
        m_queue.pop_front();
    }
}

void PdfFile::enqueue(std::shared_ptr<Pending> item)
{
    if (m_queue.empty() && item->done) {
        writeOut(*item);
        return;
    }
    m_queue.push_back(std::move(item));
    writeDone(PendingPerThread * size_t(std::max(1, m_threads)));
}

void PdfFile::writeObject(int number, const QByteArray& body)
{
    auto item = std::make_shared<Pending>();
    item->number = number;
    item->dictionary = body;
    item->done = true;
    enqueue(std::move(item));
}

void PdfFile::writeStream(int number, const QByteArray& dictionary, QByteArray data, bool raw)
{
    auto item = std::make_shared<Pending>();
    item->number = number;
    item->dictionary = dictionary;
    item->stream = true;
    item->raw = raw;
    if (raw || !m_pool || data.size() < DeflateApartFrom) {
        if (!raw) {
            const QByteArray packed = deflated(data);
            if (!packed.isEmpty())
                data = packed;
            else
                item->raw = true;
        }
        item->data = std::move(data);
        item->done = true;
        enqueue(std::move(item));
        return;
    }
    item->data = std::move(data);
    deflateApart(std::move(item), nullptr);
}

void PdfFile::writeStream(int number, const QByteArray& dictionary, std::function<QByteArray()> make)
{
    if (!m_pool) {
        writeStream(number, dictionary, make());
        return;
    }
    auto item = std::make_shared<Pending>();
    item->number = number;
    item->dictionary = dictionary;
    item->stream = true;
    deflateApart(std::move(item), std::move(make));
}

void PdfFile::deflateApart(std::shared_ptr<Pending> item, std::function<QByteArray()> make)
{
    m_pool->start([this, item, make = std::move(make)] {
        bool failed = false;
        QByteArray data, packed;
        try {
            data = make ? make() : std::move(item->data);
            packed = deflated(data);
        } catch (...) {
            failed = true;
        }
        std::lock_guard lock(m_mutex);
        if (!packed.isEmpty())
            item->data = std::move(packed);
        else {
            item->data = std::move(data); // kept as it stands
            item->raw = true;
        }
        item->failed = failed;
        item->done = true;
        m_doneChanged.notify_all();
    });
    enqueue(std::move(item));
}

bool PdfFile::finish(int catalog, int info)
{
    writeDone(0);
    const qint64 xref = m_pos;
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(m_offsets.size()) + 1) + "\n0000000000 65535 f \n";
    char line[48];
    for (const qint64 offset : m_offsets) {
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(std::max<qint64>(offset, 0)));
        table += line;
    }
    table += "trailer\n<< /Size " + QByteArray::number(qsizetype(m_offsets.size()) + 1) + " /Root "
             + QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n"
             + QByteArray::number(xref) + "\n%%EOF\n";
    put(table);
    return !m_failed;
}

} // namespace vesk::report
