#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <memory>

namespace vesk {

// Decodes the 8-bit bytes (\'hh) of RTF text by the Windows code page in effect.
// Windows-1252 is built in; other code pages are asked of Qt and fall back to 1252.
class RtfCodepage
{
public:
    static constexpr int Symbol = -2; // fonts with the symbol character set

    QString decode(int codepage, const QByteArray& bytes);

    // The code page of an RTF \fcharset value; 0 when the charset names none.
    static int fromCharset(int charset);

private:
    QHash<int, std::shared_ptr<QStringDecoder>> m_decoders;
};

} // namespace vesk
