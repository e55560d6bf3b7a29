/*
 * Judges how the pages of a rendered report begin. pagesTopFault goes through the pages after the
 * first and hands each to pageTopFault, which finds the topmost body object outside the repeated
 * headings and tests its section. The rendered object knows its section just by name, so sectionOf
 * leads back to the design, where the section's kind and flags are read. An empty string means no
 * fault throughout.
 */
#include "PageTops.h"

#include "platform/db/Connection.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportDocument.h"
#include "platform/reportengine/ReportObject.h"
#include "platform/reportengine/ReportSection.h"

#include <vector>

using namespace vesk::report;

namespace vesk::test {

namespace {

// A name such as "Loss_Footer" is cut at its first underscore and looked up in the subreport
// "Loss" if there is one; otherwise the whole name is sought in the main document. So a
// subreport's name must not contain an underscore itself. The pointer belongs to the layout, and
// null means no such section.
const ReportSection* sectionOf(const Report& layout, const QString& qualified)
{
    const qsizetype cut = qualified.indexOf(u'_');
    const ReportDocument* doc = &layout.document();
    QString name = qualified;
    if (cut > 0)
        if (const ReportDocument* sub = doc->findSubreport(qualified.left(cut))) {
            doc = sub;
            name = qualified.mid(cut + 1);
        }
    for (const auto& s : doc->sections())
        if (s->name() == name)
            return s.get();
    return nullptr;
}

// A table's total: a group's footer, or the first report footer, of a (sub)report whose rows print.
bool isTotal(const Report& layout, const QString& qualified)
{
    const ReportSection* section = sectionOf(layout, qualified);
    if (!section || (section->kind() != SectionKind::GroupFooter && section->kind() != SectionKind::ReportFooter))
        return false;
    const qsizetype cut = qualified.indexOf(u'_');
    const ReportDocument* doc = cut > 0 ? layout.document().findSubreport(qualified.left(cut)) : nullptr;
    if (!doc)
        doc = &layout.document();
    // Sections are walked in design order up to the one asked about, so the rows must stand before
    // it. Details that are suppressed or have no height do not count.
    bool rows = false;
    for (const auto& s : doc->sections()) {
        rows = rows || (s->kind() == SectionKind::Details && !s->suppress() && s->height() > 0);
        // An earlier report footer rules the section out, so a second report footer is not taken
        // for a total.
        if (s->kind() == SectionKind::ReportFooter && s.get() != section)
            return false;
        if (s.get() == section)
            return rows;
    }
    return false;
}

bool repeats(const Report& layout, const QString& qualified)
{
    const ReportSection* section = sectionOf(layout, qualified);
    return section && section->repeatsOnNewPage();
}

bool prints(const PlacedObject& o)
{
    return o.picture || !o.text.trimmed().isEmpty();
}

} // namespace

// The block is rebuilt from its first line on each call, so calls do not add up. There is no
// WHERE, so each TitelMaster row gets it.
void letterheadLines(int lines)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 7 Ashram Road");
    for (int i = 1; i <= lines; ++i)
        rtf += QStringLiteral("\\par Navrangpura %1").arg(i);
    DbCon().execute(QStringLiteral("UPDATE TitelMaster SET HeaderLeft = ?"), {QVariant(rtf + QStringLiteral("\\par}"))});
}

QString pageTopFault(const Report& layout, const RenderedPage& page)
{
    // The first band under the table headings repeated at the top.
    const PlacedObject* top = nullptr;
    // Blank objects count too, since a caption or field without text still marks where the band
    // begins. At equal height the earlier object stays.
    for (const PlacedObject& o : page.objects)
        if (o.area == PageArea::Body && !repeats(layout, o.section) && (!top || o.rect.top() < top->rect.top()))
            top = &o;
    if (!top)
        return QStringLiteral("an empty page");
    const QString section = top->section;
    if (isTotal(layout, section))
        return QStringLiteral("a total row (%1)").arg(section);
    if (const ReportSection* s = sectionOf(layout, section); s && s->keepWithPrevious())
        return QStringLiteral("a signature without what it signs (%1)").arg(section);
    // A caption over its text (a field that grows), where no field of its section printed.
    const ReportSection* topSection = sectionOf(layout, section);
    std::vector<const PlacedObject*> captions, empties;
    for (const PlacedObject& o : page.objects) {
        if (o.area != PageArea::Body || o.section != section)
            continue;
        // One printed field anywhere in this section on the page is enough to clear it.
        if (o.kind == ObjectKind::Field && prints(o))
            return {};
        const ReportObject* designed = topSection ? topSection->findObject(o.name) : nullptr;
        if (o.kind == ObjectKind::Field && designed && designed->canGrow())
            empties.push_back(&o);
        else if (o.kind == ObjectKind::Text && prints(o))
            captions.push_back(&o);
    }
    // A caption is at fault when it ends above an empty growing field and their widths overlap:
    // one from 10 to 60 with its bottom at 20 stands over a field from 40 to 200 whose top is at
    // 22.
    for (const PlacedObject* caption : captions)
        for (const PlacedObject* empty : empties)
            if (caption->rect.bottom() <= empty->rect.top() && caption->rect.left() <= empty->rect.right()
                && empty->rect.left() <= caption->rect.right())
                return QStringLiteral("the caption \"%1\" over nothing (%2)").arg(caption->text, section);
    return {};
}

QString pagesTopFault(const Report& layout, const RenderedReport& r)
{
    // Starts at index 1 to leave out the first page; the message counts from one, so index 2 is
    // reported as page 3.
    for (size_t p = 1; p < r.pages.size(); ++p)
        if (const QString fault = pageTopFault(layout, r.pages[p]); !fault.isEmpty())
            return QStringLiteral("page %1 begins with %2").arg(p + 1).arg(fault);
    return {};
}

} // namespace vesk::test
