/*
 * Runs a layout and turns the placed objects into short texts that a test can compare. runLayout
 * comes first, and the other functions read its RenderedReport or the pages in it. Some gather
 * texts by section, page or PDF, while others look for one kind of trouble and return an empty
 * string when they find none.
 */
#include "LayoutRuns.h"
#include "TextOverlaps.h"

#include "PdfText.h"

#include "platform/reportengine/ReportFormatter.h"
#include "platform/reportengine/ReportOutput.h"

#include <QStringList>
#include <QtDebug>

namespace vesk::test {

using namespace vesk::report;

RenderedReport runLayout(Report& layout)
{
    // Handler errors are only logged; the report comes back to the caller with its errors list
    // intact.
    RenderedReport r = ReportFormatter(layout).run();
    for (const HandlerError& e : r.errors)
        qWarning("%s: %d %s", qPrintable(e.section), e.number, qPrintable(e.description));
    return r;
}

// Empty texts are skipped, so a blank object leaves no gap between the bars.
QString sectionText(const RenderedReport& r, const QString& section)
{
    QStringList texts;
    for (const PlacedObject* o : r.objectsOf(section))
        if (!o->text.isEmpty())
            texts << o->text;
    return texts.join(u'|');
}

QString allText(const RenderedReport& r)
{
    QStringList texts;
    for (const RenderedPage& page : r.pages)
        for (const PlacedObject& o : page.objects)
            if (!o.text.isEmpty())
                texts << o.text;
    return texts.join(u'|');
}

QString describedPages(const RenderedReport& r)
{
    QStringList pages;
    for (int p = 0; p < r.pageCount(); ++p)
        pages << r.describePage(p).join(u'\n');
    return pages.join(QStringLiteral("\n--- page ---\n")) + u'\n';
}

// Returns the first difference, or a null string when the pages match. Objects are compared by
// position, so the same objects in another order count as different.
QString pageDifference(const RenderedPage& a, const RenderedPage& b)
{
    if (a.bodyTop != b.bodyTop || a.bodyBottom != b.bodyBottom)
        return QStringLiteral("body %1-%2, not %3-%4").arg(a.bodyTop).arg(a.bodyBottom).arg(b.bodyTop).arg(b.bodyBottom);
    if (a.objects.size() != b.objects.size())
        return QStringLiteral("%1 objects, not %2").arg(a.objects.size()).arg(b.objects.size());
    for (size_t i = 0; i < a.objects.size(); ++i) {
        const PlacedObject& x = a.objects[i];
        const PlacedObject& y = b.objects[i];
        // In Qt a null string equals an empty one, so isNull is compared separately to tell them
        // apart.
        const bool same = x.kind == y.kind && x.alignment == y.alignment && x.name == y.name && x.section == y.section
                          && x.rect == y.rect && x.text == y.text && x.text.isNull() == y.text.isNull()
                          && x.font == y.font && x.rich == y.rich && x.picture == y.picture
                          && x.lineWidth == y.lineWidth && x.clipTop == y.clipTop && x.fullHeight == y.fullHeight
                          && x.area == y.area;
        if (!same)
            return QStringLiteral("object %1 (%2 %3 \"%4\") differs from (%5 %6 \"%7\")")
                .arg(i)
                .arg(x.section, x.name, x.text, y.section, y.name, y.text);
    }
    return QString();
}

QString pdfText(const RenderedReport& r, const QString& pdfPath, const QString& keptName)
{
    writePdf(r, pdfPath);
    keepForViewing(pdfPath, keptName);
    return pdfPageTexts(pdfPath).join(QStringLiteral("\n--- page ---\n")) + u'\n';
}

QString textsCovering(const RenderedReport& r)
{
    // QRect::right() is one less than the width for a paper that starts at 0: a width of 1000
    // gives 999 as the last position allowed.
    const QRect paper(QPoint(0, 0), r.pageSize);
    for (int p = 0; p < r.pageCount(); ++p)
        for (const PlacedObject& o : r.pages[size_t(p)].objects)
            if (o.rect.left() < 0 || o.rect.top() < 0 || o.rect.right() > paper.right() || o.rect.bottom() > paper.bottom())
                return QStringLiteral("page %1: %2 runs off the page").arg(p + 1).arg(o.name);
    // value(0) gives an empty string when the list is empty.
    return coveringTexts(r).value(0);
}

// Writes one entry per Filename1 object, such as "a.jpg:P -:N" for a named photo with its picture
// and a blank name without one. The flag comes from the Picture object met earlier, so pictures
// must precede their file names in the section.
QString photoRows(const report::RenderedReport& r, const QString& rowSection)
{
    QStringList rows;
    bool picture = false;
    for (const report::PlacedObject* o : r.objectsOf(rowSection)) {
        if (o->kind == report::ObjectKind::Picture)
            picture = bool(o->picture);
        if (o->name == QLatin1String("Filename1")) {
            rows << (o->text.isEmpty() ? QStringLiteral("-") : o->text) + (picture ? QStringLiteral(":P") : QStringLiteral(":N"));
            // Reset so that a row without a Picture object does not inherit the flag of the row
            // before.
            picture = false;
        }
    }
    return rows.join(u' ');
}

// Counts the headings and appends to unrated the section of each one that has no rate beneath it;
// unrated must therefore not be null.
int headingsWithRate(const report::RenderedReport& r, const QString& heading, const QString& rate, QStringList* unrated)
{
    int headings = 0;
    for (const report::RenderedPage& page : r.pages)
        for (const report::PlacedObject& o : page.objects) {
            if (o.text != heading)
                continue;
            ++headings;
            bool rated = false;
            // A rate belongs to the heading when both share the same left edge and the gap is
            // under 100. With the heading's bottom at 500, a rate starting at 560 counts and one
            // at 600 does not.
            for (const report::PlacedObject& below : page.objects)
                rated = rated || (below.text == rate && below.rect.left() == o.rect.left()
                                  && below.rect.top() > o.rect.top() && below.rect.top() - o.rect.bottom() < 100);
            if (!rated)
                unrated->append(o.section);
        }
    return headings;
}

} // namespace vesk::test
