/*
 * Checks a formatted report for texts that a reader could not make out, either because their boxes
 * overlap or because a word is wider than its box. Both checks work on the placed objects of the
 * rendered pages, without writing a PDF. An empty list means that nothing was found.
 */
#include "TextOverlaps.h"

#include "platform/reportengine/RenderedReport.h"
#include "platform/reportengine/TwipsText.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <vector>

namespace vesk::test {

QStringList coveringTexts(const report::RenderedReport& rendered)
{
    QStringList found;
    for (int p = 0; p < rendered.pageCount(); ++p) {
        std::vector<const report::PlacedObject*> texts;
        for (const report::PlacedObject& o : rendered.pages[size_t(p)].objects)
            if (!o.text.trimmed().isEmpty())
                texts.push_back(&o);
        // Starting j after i reports a pair once and never compares a text with itself.
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i]->rect.intersects(texts[j]->rect))
                    found << QStringLiteral("page %1: %2 \"%3\" and %4 \"%5\"")
                                 .arg(p + 1)
                                 .arg(texts[i]->name, texts[i]->text.left(30), texts[j]->name, texts[j]->text.left(30));
    }
    return found;
}

QStringList cutTexts(const report::RenderedReport& rendered)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList found;
    for (int p = 0; p < rendered.pageCount(); ++p)
        for (const report::PlacedObject& o : rendered.pages[size_t(p)].objects) {
            // Rich texts and texts with a brace are passed over, since one font's metrics would
            // not measure them.
            if (o.rich || o.text.trimmed().isEmpty() || o.text.contains(u'{'))
                continue;
            const QFontMetricsF metrics(report::twipsFont(o.font));
            // Lines can break at white space, so single words are measured, with one unit allowed
            // for rounding.
            for (const QString& word : o.text.split(blanks, Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > o.rect.width() + 1)
                    found << QStringLiteral("page %1: %2 \"%3\"").arg(p + 1).arg(o.name, word);
        }
    return found;
}

} // namespace vesk::test
