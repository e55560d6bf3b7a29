#include "platform/reportengine/PdfFile.h"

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

} // namespace

PdfFile::PdfFile(QIODevice& out)
    : m_out(out)
{
    put("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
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

void PdfFile::writeObject(int number, const QByteArray& body)
{
    begin(number);
    put(body);
    put("\nendobj\n");
}

void PdfFile::writeStream(int number, const QByteArray& dictionary, const QByteArray& data, bool raw)
{
    const QByteArray packed = raw ? QByteArray() : deflated(data);
    const bool flate = !raw && !packed.isEmpty();
    const QByteArray& body = flate ? packed : data;
    begin(number);
    put("<<" + dictionary + (flate ? " /Filter /FlateDecode" : "") + " /Length " + QByteArray::number(body.size())
        + ">>\nstream\n");
    put(body);
    put("\nendstream\nendobj\n");
}

bool PdfFile::finish(int catalog, int info)
{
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
