/*
 * Turns a source's bytes into text and writes text back as UTF-8 lines. readFile reports a missing
 * or unopenable file itself, then hands the bytes to decode, which tries a UTF-16 mark first, then
 * valid UTF-8, then Windows-1252. Nothing is kept between calls.
 */
#include "estimateimport/TextSource.h"

#include "estimateimport/ImportErrors.h"
#include "estimateimport/LineSplitter.h"
#include "platform/core/VeskError.h"
#include "platform/core/WholeFile.h"
#include "platform/richtext/RtfCodepage.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace vesk::TextSource {

namespace {

QString noText(const QString& fileName)
{
    return QStringLiteral("The file %1 is not a text file, or it is damaged.").arg(fileName);
}

} // namespace

QString decode(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString text = utf16(bytes.mid(2));
        if (utf16.hasError())
            throw VeskError(ImportErrNo::BadFileFormat, noText(fileName));
        return text;
    }
    // Has to follow the UTF-16 branch, because plain letters in UTF-16 carry a zero byte each.
    if (bytes.contains('\0'))
        throw VeskError(ImportErrNo::BadFileFormat, noText(fileName));
    // Stateless makes a sequence cut off at the end an error, not a remainder held for a next
    // call: the bytes 63 61 66 E9 fail here and become "café" through 1252.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QString text = utf8(body);
    if (!utf8.hasError())
        return text;
    RtfCodepage codepage;
    return codepage.decode(1252, bytes);
}

QString readFile(const QString& path)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.exists())
        throw VeskError(ImportErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw VeskError(ImportErrNo::PathAccess,
                        QStringLiteral("The file %1 cannot be read: %2").arg(name, file.errorString()));
    return decode(file.readAll(), name);
}

void writeFile(const QString& path, const QString& text)
{
    QString body;
    for (const QString& line : LineSplitter::linesOf(text))
        body += line + QStringLiteral("\r\n");
    // Not QSaveFile: on a full disk its commit can leave an empty work file, read back as no text.
    const QByteArray bytes = body.toUtf8();
    // The size counts encoded bytes, which exceed the length of body once a character lies outside
    // ASCII.
    WholeFile file(path, bytes.size());
    file.write(bytes);
    file.commit();
}

} // namespace vesk::TextSource
