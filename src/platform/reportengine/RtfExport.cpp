#include "platform/reportengine/RtfExport.h"

#include "platform/core/VeskError.h"

#include <QBuffer>
#include <QFile>
#include <QTextBlock>
#include <QTextFragment>
#include <algorithm>
#include <cmath>

namespace vesk::report {

namespace {

class RtfWriter
{
public:
    QString write(const RenderedReport& report)
    {
        QString body;
        for (int p = 0; p < report.pageCount(); ++p) {
            if (p > 0)
                body += QStringLiteral("\\page\n");
            std::vector<const PlacedObject*> objects;
            for (const PlacedObject& o : report.pages[size_t(p)].objects)
                objects.push_back(&o);
            std::stable_sort(objects.begin(), objects.end(), [](const PlacedObject* a, const PlacedObject* b) {
                return a->rect.top() != b->rect.top() ? a->rect.top() < b->rect.top() : a->rect.left() < b->rect.left();
            });
            for (const PlacedObject* o : objects)
                body += object(*o);
        }
        QString fonts;
        for (int i = 0; i < m_fonts.size(); ++i)
            fonts += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(escape(m_fonts[i]));
        const int w = report.pageSize.width(), h = report.pageSize.height();
        return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl%1}\n\\paperw%2\\paperh%3\\margl720\\margr720\\margt720\\margb720\n")
                   .arg(fonts)
                   .arg(w)
                   .arg(h)
               + body + QStringLiteral("}\n");
    }

private:
    int fontIndex(const QString& name)
    {
        const QString n = name.isEmpty() ? ObjectFont::defaultName() : name;
        int i = int(m_fonts.indexOf(n));
        if (i < 0) {
            m_fonts << n;
            i = int(m_fonts.size()) - 1;
        }
        return i;
    }

    static QString escape(const QString& text)
    {
        QString out;
        for (const QChar c : text) {
            if (c == u'\\' || c == u'{' || c == u'}')
                out += u'\\' + QString(c);
            else if (c == u'\n' || c == QChar::LineSeparator)
                out += QStringLiteral("\\line ");
            else if (c == u'\t')
                out += QStringLiteral("\\tab ");
            else if (c.unicode() < 128)
                out += c;
            else
                out += QStringLiteral("\\u%1?").arg(int(qint16(c.unicode())));
        }
        return out;
    }

    static QString alignment(Qt::Alignment a)
    {
        if (a & Qt::AlignHCenter)
            return QStringLiteral("\\qc");
        if (a & Qt::AlignRight)
            return QStringLiteral("\\qr");
        if (a & Qt::AlignJustify)
            return QStringLiteral("\\qj");
        return QStringLiteral("\\ql");
    }

    QString run(const QString& family, double points, bool bold, bool italic, bool underline, const QString& text)
    {
        return QStringLiteral("{\\f%1\\fs%2%3%4%5 %6}")
            .arg(fontIndex(family))
            .arg(int(std::lround(points * 2)))
            .arg(bold ? QStringLiteral("\\b") : QString(), italic ? QStringLiteral("\\i") : QString(),
                 underline ? QStringLiteral("\\ul") : QString(), escape(text));
    }

    QString object(const PlacedObject& o)
    {
        if (o.kind == ObjectKind::Picture) {
            if (!o.picture)
                return QString();
            // A photograph goes in as the JPEG it is kept as; other pictures as PNG.
            QByteArray data = o.picture->jpeg();
            if (!o.picture->isPhotograph()) {
                QBuffer buffer(&data);
                buffer.open(QIODevice::WriteOnly);
                o.picture->image().save(&buffer, "PNG");
            }
            const QSize pixels = o.picture->size();
            const QSizeF size = QSizeF(pixels).scaled(QSizeF(o.rect.size()), Qt::KeepAspectRatio);
            return QStringLiteral("\\pard\\qc{\\pict\\%1\\picw%2\\pich%3\\picwgoal%4\\pichgoal%5\n%6}\\par\n")
                .arg(QLatin1String(o.picture->isPhotograph() ? "jpegblip" : "pngblip"))
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(int(size.width()))
                .arg(int(size.height()))
                .arg(QString::fromLatin1(data.toHex()));
        }
        if ((o.kind != ObjectKind::Field && o.kind != ObjectKind::Text) || o.clipTop > 0)
            return QString(); // a text continued from the page before is written once, whole
        if (o.rich) {
            QString out;
            for (QTextBlock block = o.rich->begin(); block.isValid(); block = block.next()) {
                out += QStringLiteral("\\pard") + alignment(block.blockFormat().alignment()) + u' ';
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment f = it.fragment();
                    const QFont font = f.charFormat().font();
                    const double points = font.pixelSize() > 0 ? font.pixelSize() / 20.0 : font.pointSizeF();
                    out += run(font.family(), points, font.bold(), font.italic(), font.underline(), f.text());
                }
                out += QStringLiteral("\\par\n");
            }
            return out;
        }
        if (o.text.isEmpty())
            return QString();
        return QStringLiteral("\\pard") + alignment(o.alignment) + u' '
               + run(o.font.name, o.font.size, o.font.bold, o.font.italic, o.font.underline, o.text) + QStringLiteral("\\par\n");
    }

    QStringList m_fonts;
};

} // namespace

QString pagesToRtf(const RenderedReport& report)
{
    return RtfWriter().write(report);
}

void writeRtf(const RenderedReport& report, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw VeskError(75, QStringLiteral("Path/File access error: %1").arg(path));
    file.write(pagesToRtf(report).toLatin1());
}

} // namespace vesk::report
