#pragma once

#include <QByteArray>
#include <QIODevice>
#include <vector>

namespace vesk::report {

// The objects of a PDF 1.4 file written one after the other, with the cross-reference
// table and trailer at the end.
class PdfFile
{
public:
    explicit PdfFile(QIODevice& out);

    // A number for an object written later.
    int reserve();
    // An object whose body is given whole ("<< ... >>", "[ ... ]", a number).
    void writeObject(int number, const QByteArray& body);
    // A stream object; the data is deflated unless `raw` (data already in its own filter,
    // named in `dictionary`).
    void writeStream(int number, const QByteArray& dictionary, const QByteArray& data, bool raw = false);
    // The cross-reference table and trailer. False when the device refused a write.
    bool finish(int catalog, int info);

private:
    void put(const QByteArray& bytes);
    void begin(int number);

    QIODevice& m_out;
    qint64 m_pos = 0;
    bool m_failed = false;
    std::vector<qint64> m_offsets; // by object number - 1; -1 while reserved
};

} // namespace vesk::report
