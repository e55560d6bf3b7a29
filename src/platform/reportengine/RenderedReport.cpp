/*
 * Describes, searches and completes a finished report. describePage turns the objects of a page
 * into lines of text and objectsOf gathers a section's objects over the pages. The two marks stand
 * in placed texts until fillPageMarks puts the page number and the page count in their place.
 */
#include "platform/reportengine/RenderedReport.h"

namespace vesk::report {

namespace {

const char* kindName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Field:
        return "field";
    case ObjectKind::Text:
        return "text";
    case ObjectKind::Line:
        return "line";
    case ObjectKind::Box:
        return "box";
    case ObjectKind::Subreport:
        return "subreport";
    case ObjectKind::Picture:
        return "picture";
    }
    return "?";
}

} // namespace

QStringList RenderedReport::describePage(int index) const
{
    QStringList lines;
    for (const PlacedObject& o : pages.at(size_t(index)).objects) {
        QString content = o.text;
        if (o.kind == ObjectKind::Picture)
            content = !o.picture ? QStringLiteral("(none)")
                                : QStringLiteral("%1x%2 px").arg(o.picture->size().width()).arg(o.picture->size().height());
        // A line break inside the text is written as the two characters \n, so that each object
        // stays on one line of the description.
        content.replace(u'\n', QLatin1String("\\n"));
        // Only a later slice of a text has a part cut off above it; the first slice has clipTop 0
        // and gets no note.
        if (o.clipTop > 0)
            content = QStringLiteral("(from %1) ").arg(o.clipTop) + content;
        lines << QStringLiteral("%1 %2 %3 %4,%5 %6x%7 %8")
                     .arg(o.section, QLatin1String(kindName(o.kind)), o.name)
                     .arg(o.rect.x())
                     .arg(o.rect.y())
                     .arg(o.rect.width())
                     .arg(o.rect.height())
                     .arg(content)
                     .trimmed();
    }
    return lines;
}

// The pointers lead into this report's own pages and last only as long as those lists are not
// changed.
std::vector<const PlacedObject*> RenderedReport::objectsOf(const QString& section) const
{
    std::vector<const PlacedObject*> found;
    for (const RenderedPage& page : pages)
        for (const PlacedObject& o : page.objects)
            if (o.section.compare(section, Qt::CaseInsensitive) == 0)
                found.push_back(&o);
    return found;
}

const QString& pageNumberMark()
{
    static const QString mark = QStringLiteral("{PageNumber}");
    return mark;
}

const QString& pageCountMark()
{
    static const QString mark = QStringLiteral("{TotalPageCount}");
    return mark;
}

// Replaces each occurrence of both marks. The count comes as text, so it can also be an open one
// such as "3+".
void fillPageMarks(QString& text, int pageNumber, const QString& total)
{
    text.replace(pageNumberMark(), QString::number(pageNumber));
    text.replace(pageCountMark(), total);
}

} // namespace vesk::report
