#include "platform/richtext/Rtf.h"

#include <QTextDocument>

namespace vesk {

static bool looksLikeRtf(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return QStringView(text).mid(i).startsWith(QLatin1String("{\\rtf"));
}

void rtfToDocument(const QString& rtf, QTextDocument* document)
{
    document->setPlainText(rtfToPlainText(rtf));
}

QString documentToRtf(const QTextDocument* document)
{
    QString out = QStringLiteral("{\\rtf1\\ansi ");
    const QString text = document->toPlainText();
    for (QChar c : text) {
        if (c == u'\n')
            out += QLatin1String("\\par ");
        else if (c == u'\\' || c == u'{' || c == u'}')
            out += u'\\' + c;
        else if (c.unicode() < 0x80)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
    }
    return out + QLatin1String("\\par}");
}

QString rtfToPlainText(const QString& rtf)
{
    return rtf; // first cut: the reader follows
}

} // namespace vesk
