/*
 * Finds the height at which a band is split so that the part above it still fits the page. Each
 * object that crosses the limit proposes a position of its own, and the smallest of these wins. A
 * proposal at or above `from` is passed over, so the result lies past `from` whenever `limit`
 * does.
 */
#include "platform/reportengine/BandCut.h"

#include "platform/reportengine/TwipsText.h"

#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace vesk::report {

int cutPosition(const std::vector<PlacedObject>& objects, int from, int limit)
{
    // Cut between two lines of every text the cut would cross; a picture crossing it moves on.
    int cut = limit;
    for (const PlacedObject& o : objects) {
        const int top = o.rect.top(), bottom = o.rect.top() + o.rect.height();
        // Both tests are strict on the crossing side: an object that starts or ends exactly at the
        // limit is not cut and has no say.
        if (top >= limit || bottom <= limit)
            continue;
        int best = -1;
        if (o.kind == ObjectKind::Picture || o.kind == ObjectKind::Box || o.kind == ObjectKind::Line) {
            best = top;
        } else if (o.rich) {
            for (QTextBlock block = o.rich->begin(); block.isValid(); block = block.next()) {
                const QTextLayout* layout = block.layout();
                const QPointF at = layout->position();
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    // The line's place is relative to its block and the block's to the document,
                    // so both are added to the object's top. Rounding up keeps a line with a
                    // fraction of a twip past the limit from counting as fitting.
                    const int lineBottom = top + int(std::ceil(at.y() + line.y() + line.height()));
                    if (lineBottom <= limit)
                        best = std::max(best, lineBottom);
                }
            }
        } else {
            const double spacing = QFontMetricsF(twipsFont(o.font)).lineSpacing();
            // Whole lines only: with top 100, limit 1000 and a spacing of 240, 900 / 240 gives 3
            // lines, so the cut proposed is 100 + 720 = 820.
            best = top + int(std::floor((limit - top) / spacing) * spacing);
        }
        if (best > from)
            cut = std::min(cut, best);
    }
    return cut;
}

} // namespace vesk::report
