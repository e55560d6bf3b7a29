/*
 * Lays records out into pages of placed objects. walkRecords goes through the records and has
 * formatSection set field values, fire the handler and turn each section into bands; a subreport's
 * records go through walkRecords again and add to the same bands. placeBands puts the bands on
 * pages, holds back those that belong with what follows, and breaks pages. The stack of frames
 * tells a summary which records and which row it is asked for. Page numbers stand as marks until
 * the pages are counted.
 */
#include "platform/reportengine/ReportFormatter.h"

#include "platform/core/NumberText.h"
#include "platform/core/VeskError.h"
#include "platform/reportengine/BandCut.h"
#include "platform/reportengine/BandGrowth.h"
#include "platform/reportengine/EmptyCaptions.h"
#include "platform/reportengine/FieldSource.h"
#include "platform/reportengine/FieldValueFormat.h"
#include "platform/reportengine/Formula.h"
#include "platform/reportengine/FormulaEvaluator.h"
#include "platform/reportengine/FormulaValues.h"
#include "platform/reportengine/PageStore.h"
#include "platform/ui/WorkProgress.h"
#include "platform/reportengine/RecordSummaries.h"
#include "platform/reportengine/Report.h"
#include "platform/reportengine/ReportErrors.h"
#include "platform/reportengine/ReportRunState.h"
#include "platform/reportengine/TwipsText.h"
#include "platform/richtext/RtfReader.h"

#include <QDate>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vesk::report {

namespace {

std::vector<ReportSection*> sectionsOf(const ReportDocument& doc, SectionKind kind)
{
    std::vector<ReportSection*> found;
    for (const auto& s : doc.sections())
        if (s->kind() == kind)
            found.push_back(s.get());
    return found;
}

} // namespace

ReportFormatter::ReportFormatter(Report& report)
    : m_report(report)
{
}

ReportFormatter::~ReportFormatter() = default;

// Puts a document's records on the stack of frames while they are walked.
class ReportFormatter::FrameScope
{
public:
    // The summaries keep references to doc and rows, so both must outlive the scope.
    FrameScope(ReportFormatter& formatter, const ReportDocument& doc, const RecordStore& rows)
        : m_formatter(formatter)
    {
        auto frame = std::make_unique<Frame>();
        frame->doc = &doc;
        frame->rows = &rows;
        frame->summaries = std::make_unique<RecordSummaries>(
            doc, rows, [&formatter, &doc, &rows](const FormulaNode& value, size_t row) {
                return formatter.evaluate(doc, value, rows[row], 0);
            });
        m_frame = frame.get();
        formatter.m_frames.push_back(std::move(frame));
    }
    // Removes the last frame, whichever it is, so scopes have to end in the reverse order of their
    // start.
    ~FrameScope() { m_formatter.m_frames.pop_back(); }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

    Frame& frame() const { return *m_frame; }

private:
    ReportFormatter& m_formatter;
    Frame* m_frame = nullptr;
};

// Records given here are used by the runs that follow in place of the report's own; null goes back
// to those.
void ReportFormatter::useRecords(std::shared_ptr<const RecordStore> records)
{
    m_given = std::move(records);
}

RenderedReport ReportFormatter::run(int pageLimit, PageStore& store)
{
    store.clear();
    store.setPageSize(m_report.document().pageSize());
    store.setMargins(m_report.document().margins());
    // Set before the pass starts, because finishPage then hands over each finished page and drops
    // it; the report returned holds no pages, only the rest of the result.
    m_store = &store;
    m_stored = 0;
    RenderedReport out = run(pageLimit);
    m_store = nullptr;
    return out;
}

RenderedReport ReportFormatter::run(int pageLimit)
{
    m_report.initialize();
    // Taken after initialize, so what Report_Initialize sets belongs to the layout and is not
    // undone with the changes of the pass.
    const ReportRunState layoutAsSet(m_report.document());
    ReportDocument& doc = m_report.document();
    m_out = RenderedReport{};
    m_out.pageSize = doc.pageSize();
    m_out.margins = doc.margins();
    m_pageRows.clear();
    m_lastObjects = 0;
    m_pageLimit = std::max(0, pageLimit);
    m_stopped = false;
    m_records = m_given ? m_given : m_report.takeRecords();
    m_pageRecord = Record();
    // The plans hold pointers to record stores and columns found in them, which do not carry over
    // to another pass.
    m_sources.clear();
    m_handled.clear();
    m_numbered.clear();
    const RecordStore& records = *m_records;

    int footerHeight = 0;
    for (ReportSection* s : sectionsOf(doc, SectionKind::PageFooter))
        footerHeight += s->height();
    // The room for the footer is fixed here from the designed heights, before any footer is
    // formatted. A page 16838 high with a bottom margin of 720 and a footer of 500 ends its body
    // at 15618.
    m_bodyBottom = doc.pageSize().height() - doc.margins().bottom() - footerHeight;

    // Has to stand before startPage, since page headers may ask for summaries, and has to be the
    // first frame, since finishPage takes the front one for the main report's.
    const FrameScope main(*this, doc, records);
    const Record empty;
    startPage(records.empty() ? empty : records[0]);
    std::vector<Band> bands;
    m_held.clear();
    m_openTables.clear();
    walkRecords(doc, records, QString(), 0, bands, [&] { placeBands(bands); });
    // The page limit ended the pass. The last page is finished already, and the count is shown as
    // open: "3+" after three pages.
    if (m_stopped) {
        m_out.complete = false;
        fillPageNumbers(QString::number(pagesSoFar()) + u'+');
        return std::move(m_out);
    }
    // The last call holds nothing back, so bands still waiting for a follower are placed now.
    placeBands(bands, true);
    finishPage(records.empty() ? empty : records[records.size() - 1]);
    fillPageNumbers(QString::number(pagesSoFar()));
    return std::move(m_out);
}

// An empty prefix stands for the main report, whose frame run has already made; a subreport makes
// its own for the length of the walk. Bands are added to out, and flush lets the caller place them
// after each record.
void ReportFormatter::walkRecords(const ReportDocument& doc, const RecordStore& rows, const QString& prefix,
                                  int xOffset, std::vector<Band>& out, const std::function<void()>& flush)
{
    const bool main = prefix.isEmpty();
    std::optional<FrameScope> own;
    if (!main)
        own.emplace(*this, doc, rows);
    Frame& frame = *m_frames.back();
    const Record empty;
    const auto format = [&](ReportSection* section, size_t row) {
        // The row is set before the section is formatted, because the summaries in its fields read
        // it from the frame.
        frame.row = row;
        formatSection(doc, *section, row < rows.size() ? rows[row] : empty, xOffset, prefix, out);
    };
    const size_t last = rows.empty() ? 0 : rows.size() - 1;

    const std::vector<ReportSection*> details = sectionsOf(doc, SectionKind::Details);
    // A repeating report header opens the table of all the records (level 0), a group header its group's.
    const size_t headStart = out.size();
    for (ReportSection* s : sectionsOf(doc, SectionKind::ReportHeader)) {
        const size_t before = out.size();
        format(s, 0);
        if (s->repeatsOnNewPage())
            openGroup(doc, 0, out, before);
    }
    // A subreport's heading goes on with its first row.
    if (!main && !rows.empty() && !details.empty())
        for (size_t b = out.size(); b-- > headStart;)
            if (printsSomething(out[b])) {
                // The bands after the last one that prints are marked too; otherwise an empty band
                // would break the link to the first row.
                for (; b < out.size(); ++b)
                    out[b].withNext = true;
                break;
            }
    flush();
    if (m_stopped)
        return;
    const std::vector<ReportSection*> headers = sectionsOf(doc, SectionKind::GroupHeader);
    const std::vector<ReportSection*> footers = sectionsOf(doc, SectionKind::GroupFooter);
    const auto footerFor = [&](const ReportSection* header) -> ReportSection* {
        for (ReportSection* f : footers)
            if (f->groupField().compare(header->groupField(), Qt::CaseInsensitive) == 0)
                return f;
        return nullptr;
    };
    std::vector<int> groupColumns;
    for (const ReportSection* header : headers)
        groupColumns.push_back(rows.columnOf(header->groupField()));
    // The first group level whose value changes from row i to the next; every level after the last row.
    const auto changedAfter = [&](size_t i) {
        if (i + 1 >= rows.size())
            return size_t(0);
        for (size_t level = 0; level < headers.size(); ++level)
            if (groupColumns[level] >= 0 && !rows.sameGroup(i + 1, i, groupColumns[level]))
                return level;
        return headers.size();
    };
    // A group's total never starts a page alone: what prints before it goes on with it.
    const auto closeGroups = [&](size_t changed, size_t row) {
        // Groups close from the innermost outwards, down to the level that changed. The row passed
        // in is the last of the closing group, so its footer shows that group's values.
        for (size_t level = headers.size(); level-- > changed;) {
            if (ReportSection* f = footerFor(headers[level])) {
                if (!out.empty())
                    out.back().withNext = true;
                format(f, row);
            }
            // Level 0 belongs to the table of all records, so group level n is kept as n + 1.
            m_openTables.close(&doc, level + 1);
        }
    };
    // A table's total goes on with its last row, or with the last group's total.
    const bool footed = !sectionsOf(doc, SectionKind::ReportFooter).empty();
    std::vector<size_t> sectionEnds; // the last band of each details section the row printed
    bool rowsPrinted = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The first record opens every group. Later, with two levels, a change of the outer value
        // gives 0 and opens both headers again, a change of the inner one gives 1, and no change
        // gives 2, which opens none.
        const size_t changed = i > 0 ? changedAfter(i - 1) : 0;
        if (i > 0)
            closeGroups(changed, i - 1);
        for (size_t level = changed; level < headers.size(); ++level) {
            m_openTables.close(&doc, level + 1);
            const size_t before = out.size();
            format(headers[level], i);
            if (headers[level]->repeatsOnNewPage())
                openGroup(doc, level + 1, out, before);
        }
        const size_t firstDetail = out.size();
        sectionEnds.clear();
        for (ReportSection* s : details) {
            const size_t before = out.size();
            format(s, i);
            // A section may print no band at all, when suppressed or empty, and then has no end to
            // mark.
            if (out.size() > before)
                sectionEnds.push_back(out.size() - 1);
            rowsPrinted = rowsPrinted || out.size() > before;
        }
        if (main)
            for (size_t b = firstDetail; b < out.size(); ++b)
                out[b].row = int(i);
        // The main report's details are placed before its footers are formatted: mark them now.
        const size_t next = changedAfter(i);
        for (size_t level = next; level < headers.size(); ++level)
            if (footerFor(headers[level])) {
                for (size_t end : sectionEnds)
                    out[end].withNext = true;
                break;
            }
        // Without group footers the report's total follows the last row directly, so the mark goes
        // on that row before it is flushed.
        if (i == last && !sectionEnds.empty() && footed && footers.empty())
            keepWithPrinted(out, sectionEnds.back());
        flush();
        if (m_stopped)
            return;
    }
    if (!rows.empty()) {
        const size_t before = out.size();
        closeGroups(0, last);
        // With group footers the link to the report's total belongs on the last footer printed,
        // and only if some row was printed before it.
        if (footed && rowsPrinted && out.size() > before)
            keepWithPrinted(out, out.size() - 1);
    }
    // Closed before the report footers are formatted: each band notes the headings open at that
    // moment, and a total below the table should not bring the table's heading back.
    m_openTables.close(&doc, 0);
    for (ReportSection* s : sectionsOf(doc, SectionKind::ReportFooter))
        format(s, last);
    flush();
}

// Stacks the header's bands into one heading for later pages. Bands of 300 and 200 make a heading
// of 500, with the second band's objects moved down by 300.
void ReportFormatter::openGroup(const ReportDocument& doc, size_t level, const std::vector<Band>& bands, size_t first)
{
    RepeatedHeading heading;
    for (size_t b = first; b < bands.size(); ++b) {
        // The indexes count within their band, so they are shifted by the objects gathered so far;
        // this must come before the band's own objects are added.
        for (size_t i : bands[b].continued)
            heading.continued.push_back(heading.objects.size() + i);
        // Copied, because the band itself is still to be placed on the current page.
        for (PlacedObject o : bands[b].objects)
            heading.objects.emplace_back(std::move(o)).rect.translate(0, heading.height);
        heading.height += bands[b].height;
    }
    m_openTables.open(&doc, level, std::move(heading));
}

// Breaks the page in front of a band and repeats the headings of the tables it stands in. Returns
// false when the page limit ends the pass.
bool ReportFormatter::breakTable(const Band& band)
{
    const int left = m_report.document().margins().left();
    const OpenHeadings open = band.open ? *band.open : OpenHeadings{};
    // The foot of the frame goes on the old page, so it is drawn before breakPage changes which
    // page is the last and where m_y stands.
    for (PlacedObject& rule : OpenTables::frameFoot(open, left, m_y))
        m_out.pages.back().objects.push_back(std::move(rule));
    if (!breakPage())
        return false;
    for (PlacedObject& o : OpenTables::placedHeadings(open, left, m_y)) {
        m_out.pages.back().objects.push_back(std::move(o));
        noteNumbered(m_out.pages.back().objects);
    }
    // The headings take up room but do not set m_pageHasBody, so the band that caused the break
    // cannot cause another one here.
    m_y += OpenTables::height(open);
    return true;
}

void ReportFormatter::startPage(const Record& record)
{
    ReportDocument& doc = m_report.document();
    // A page holds about as many objects as the page before it.
    m_out.pages.emplace_back().objects.reserve(m_lastObjects + m_lastObjects / 8);
    m_y = doc.margins().top();
    // Cleared for each page: the first test keeps a band at the top from breaking an empty page,
    // and the rows are those that page summaries count.
    m_pageHasBody = false;
    m_pageRows.clear();
    std::vector<Band> bands;
    for (ReportSection* s : sectionsOf(doc, SectionKind::PageHeader))
        formatSection(doc, *s, record, 0, QString(), bands);
    for (Band& band : bands) {
        for (PlacedObject& o : band.objects) {
            o.rect.translate(doc.margins().left(), m_y);
            o.area = PageArea::Header;
            m_out.pages.back().objects.push_back(std::move(o));
            noteNumbered(m_out.pages.back().objects);
        }
        m_y += band.height;
    }
    // Measured after the headers are laid out, so a header that grew or was suppressed moves the
    // start of the body.
    m_bodyTop = m_y;
    m_out.pages.back().bodyTop = m_bodyTop;
    m_out.pages.back().bodyBottom = m_bodyBottom;
}

void ReportFormatter::finishPage(const Record& record)
{
    ReportDocument& doc = m_report.document();
    // Summaries of the page footer see the records placed down to its foot.
    Frame& main = *m_frames.front();
    // The walk may be at a record that has not been placed yet. The footer is formatted as of the
    // last record placed on this page, and the walk's own row is put back afterwards.
    const size_t formatting = main.row;
    if (!m_pageRows.empty())
        main.row = m_pageRows.back();
    std::vector<Band> bands;
    for (ReportSection* s : sectionsOf(doc, SectionKind::PageFooter))
        formatSection(doc, *s, record, 0, QString(), bands);
    main.row = formatting;
    int y = m_bodyBottom;
    for (Band& band : bands) {
        for (PlacedObject& o : band.objects) {
            o.rect.translate(doc.margins().left(), y);
            o.area = PageArea::Footer;
            m_out.pages.back().objects.push_back(std::move(o));
            noteNumbered(m_out.pages.back().objects);
        }
        y += band.height;
    }
    m_lastObjects = m_out.pages.back().objects.size();
    if (m_store) {
        m_store->add(m_out.pages.back());
        // With a store only the page being filled stays in m_out; m_stored keeps the count of
        // those handed over.
        m_out.pages.pop_back();
        ++m_stored;
    }
}

// Moves the bands onto pages in order. Unless last is set, the bands at the end that must stay
// with something still to come are kept in m_held and go in front of the next call's bands.
void ReportFormatter::placeBands(std::vector<Band>& bands, bool last)
{
    if (!m_held.empty()) {
        bands.insert(bands.begin(), std::make_move_iterator(m_held.begin()), std::make_move_iterator(m_held.end()));
        m_held.clear();
    }
    size_t count = bands.size();
    // A section kept with the next at the end waits for the bands that follow it, and so
    // does a heading with the one row under it; so does what is kept with either in turn
    // (a group's last line with its total).
    size_t waiting = count;
    if (!last && count > 0) {
        if (bands[count - 1].withNext) {
            waiting = count - 1;
        } else {
            size_t lastRow = 0;
            // Steps from row to row to find where the last one begins. For a row, a heading and a
            // row, it stops at 2; the band before it heads, so heading and row both wait until it
            // is known whether another row follows.
            for (size_t b = 0; b < count; b = rowEnd(bands, b, count) + 1)
                lastRow = b;
            if (lastRow > 0 && bands[lastRow - 1].heads && !bands[count - 1].heads)
                waiting = lastRow - 1;
        }
    }
    if (waiting < count) {
        // Moves the cut back until it neither splits a kept section nor parts a band from the next
        // one it is tied to. If a kept section covers bands 4 to 6 and band 6 waits, the cut moves
        // to 4, and further if band 3 is tied to band 4.
        size_t first = waiting;
        for (;;) {
            for (size_t b = 0; b < first; ++b)
                if (bands[b].kept && b + size_t(bands[b].span) == first) {
                    first = b;
                    break;
                }
            if (first == 0 || !bands[first - 1].withNext)
                break;
            --first;
        }
        count = first;
    }
    // The waiting bands are moved out now; the loop below goes only up to count.
    m_held.assign(std::make_move_iterator(bands.begin() + std::ptrdiff_t(count)), std::make_move_iterator(bands.end()));

    const int page = m_bodyBottom - m_bodyTop;
    for (size_t i = 0; i < count; ++i) {
        Band& band = bands[i];
        const int room = m_bodyBottom - m_y;
        const int kept = keptHeight(bands, i, count, page);
        // A band taller than a page starts where it is, unless little of the page is left.
        const bool moveOn = kept > 0 ? kept > room : band.height > room && (band.height <= page || room < page / 4);
        // A page without body content is never broken, so a band that cannot fit does not leave an
        // empty page behind it.
        if (m_pageHasBody && (m_breakBeforeNext || moveOn) && !breakTable(band))
            return;
        // The break waits for the next band, so a section with a page break at the very end adds
        // no blank page.
        m_breakBeforeNext = band.newPageAfter;
        m_pageHasBody = true;
        // A record with several bands is counted once for a page, and only when one of them is
        // placed there.
        if (band.row >= 0 && (m_pageRows.empty() || m_pageRows.back() != size_t(band.row)))
            m_pageRows.push_back(size_t(band.row));
        int done = 0;
        for (;;) {
            // What is left of the band is placed whole if it fits, else up to a cut chosen by
            // cutPosition. The limit handed to it lies at least 1 past done, even with no room
            // left.
            const int cut = done + (m_bodyBottom - m_y) >= band.height
                                ? band.height
                                : cutPosition(band.objects, done, done + std::max(1, m_bodyBottom - m_y));
            placeSlice(band, done, cut);
            m_y += cut - done;
            done = cut;
            if (done >= band.height)
                break;
            // A band that runs on over the page uses breakPage and not breakTable, so the headings
            // of its tables are not repeated above its later slices.
            if (!breakPage())
                return;
            m_pageHasBody = true;
        }
    }
    bands.clear();
}

// Follows the chain of bands tied together by calling itself for the section that comes next. With
// a result of 0, placeBands goes by the band's own height.
int ReportFormatter::keptHeight(const std::vector<Band>& bands, size_t first, size_t count, int page) const
{
    // What must start on one page with the band: the bands of its kept section, and for a
    // section kept with the next, the section that follows (or its start, when the two are
    // taller than a page). 0: nothing is kept, or more than a page.
    const Band& head = bands[first];
    if (!head.kept && !head.withNext)
        return 0;
    const auto heightOf = [&](size_t from, size_t to) {
        int height = 0;
        for (size_t b = from; b <= to && b < count; ++b)
            height += bands[b].height;
        return height;
    };
    // span counts the bands after the first, so first + span is the section's last band; bands not
    // at hand yet limit it to count - 1.
    const size_t end = head.kept ? std::min(count - 1, first + size_t(head.span)) : first;
    int height = heightOf(first, end);
    if (bands[end].withNext && end + 1 < count) {
        const Band& next = bands[end + 1];
        const int whole = heightOf(end + 1, end + 1 + size_t(next.span));
        int lead = keptHeight(bands, end + 1, count, page);
        if (lead == 0)
            lead = whole <= page ? whole : next.height <= page ? next.height : page / 4;
        // A heading goes on with two of its rows; a table of one row goes on whole already.
        const size_t firstRow = rowEnd(bands, end + 1, count);
        if (bands[end].heads && !bands[firstRow].heads && !bands[firstRow].withNext && firstRow + 1 < count) {
            const size_t secondRow = rowEnd(bands, firstRow + 1, count);
            if (!bands[secondRow].heads) {
                int second = keptHeight(bands, firstRow + 1, count, page);
                if (second == 0)
                    second = heightOf(firstRow + 1, secondRow);
                const int rows = heightOf(end + 1, firstRow) + second;
                // The second row is asked for only if heading and both rows fit on one page;
                // otherwise the smaller lead stands.
                if (height + rows <= page)
                    lead = std::max(lead, rows);
            }
        }
        // The section and its full lead would not fit on a page, so the lead shrinks to the start
        // of the next band, at most a quarter page.
        if (height + lead > page)
            lead = std::min(next.height, page / 4);
        height += lead;
    }
    return height <= page ? height : 0;
}

// Puts the part of a band between from and to on the current page. Positions in the band are
// measured from its top, so m_y - from turns them into page positions.
void ReportFormatter::placeSlice(Band& band, int from, int to)
{
    ReportDocument& doc = m_report.document();
    const bool whole = from == 0 && to == band.height;
    std::vector<PlacedObject>& placed = m_out.pages.back().objects;
    for (PlacedObject& o : band.objects) {
        const int top = o.rect.top(), bottom = o.rect.top() + o.rect.height();
        if (whole) {
            // Moved, not copied: a band placed whole is not read again.
            placed.push_back(std::move(o));
        } else {
            const bool text = o.kind == ObjectKind::Field || o.kind == ObjectKind::Text;
            // A text goes into each slice it reaches into, while a line, box or picture goes
            // undivided into the slice that holds its top.
            if (text ? (bottom <= from || top >= to) : (top < from || top >= to))
                continue;
            PlacedObject& slice = placed.emplace_back(o);
            if (text) {
                // A text from 4000 to 7000, cut at 5000, shows 1000 of its height on the first
                // page with clipTop 0, and 2000 on the next with clipTop 1000; fullHeight is 3000
                // on both.
                const int visibleTop = std::max(top, from);
                slice.clipTop = visibleTop - top;
                slice.fullHeight = o.rect.height();
                slice.rect = QRect(o.rect.left(), visibleTop, o.rect.width(), std::min(bottom, to) - visibleTop);
            }
        }
        placed.back().rect.translate(doc.margins().left(), m_y - from);
        noteNumbered(placed);
    }
}

// Closes the page with its footer and opens the next, both with the record last noted by
// formatSection. The limit is tested after the footer, so the last page allowed is complete.
bool ReportFormatter::breakPage()
{
    finishPage(m_pageRecord);
    if (m_pageLimit > 0 && pagesSoFar() >= m_pageLimit) {
        m_stopped = true;
        return false;
    }
    startPage(m_pageRecord);
    return true;
}

// Looks only at the last object of the page, so it has to be called directly after each one is
// added.
void ReportFormatter::noteNumbered(const std::vector<PlacedObject>& page)
{
    // Texts that may show page numbers are noted as they are placed, so that filling the
    // numbers in visits only them. The store fills in the numbers of its own pages.
    if (!m_store && page.back().text.contains(u'{'))
        m_numbered.emplace_back(m_out.pages.size() - 1, page.size() - 1);
}

int ReportFormatter::pagesSoFar() const
{
    return m_stored + m_out.pageCount();
}

void ReportFormatter::fillPageNumbers(const QString& total)
{
    if (m_store)
        m_store->setPageCountText(total);
    // The pairs are page and object indexes, which hold because without a store no page is removed
    // from m_out.
    for (const auto& [p, i] : m_numbered) {
        fillPageMarks(m_out.pages[p].objects[i].text, int(p) + 1, total);
    }
}

// Works in a fixed order: set the field values, fire the handler, test for suppression, then make
// the bands. The handler therefore sees this record's values, and what it changes shows in the
// bands.
void ReportFormatter::formatSection(const ReportDocument& doc, ReportSection& section, const Record& record, int xOffset,
                                    const QString& prefix, std::vector<Band>& out)
{
    WorkProgress::pulse(); // a section's handlers may load pictures
    const QString qualified = prefix.isEmpty() ? section.name() : prefix + section.name();
    // Only the main report's body sections set the record for page headers and footers; a
    // subreport's record must not reach them.
    if (prefix.isEmpty() && section.kind() != SectionKind::PageHeader && section.kind() != SectionKind::PageFooter)
        m_pageRecord = record;
    for (const auto& object : section.objects())
        if (object->kind() == ObjectKind::Field) {
            try {
                object->setValue(objectValue(doc, *object, record));
            } catch (const VeskError& e) {
                // The value is cleared so that the field does not print the one from the record
                // before; the section goes on without it.
                object->setValue(QVariant());
                m_out.errors.push_back({qualified + u'.' + object->name(), e.number(), e.description()});
            }
        }
    // Whether a section has a handler is looked up once a pass.
    const auto handled = m_handled.try_emplace(&section, false);
    if (handled.second)
        handled.first->second = m_report.hasFormatHandler(qualified);
    try {
        if (handled.first->second)
            m_report.fireFormat(qualified);
    } catch (const VeskError& e) {
        m_out.errors.push_back({qualified, e.number(), e.description()});
    }
    // Tested after the handler, which may have suppressed the section or shown it again. Its field
    // values are set in either case.
    if (section.suppress())
        return;
    std::vector<const ReportObject*> subs;
    for (const auto& object : section.objects())
        if (object->kind() == ObjectKind::Subreport && !object->suppress())
            subs.push_back(object.get());
    const size_t first = out.size();
    if (subs.empty()) {
        Band band = makeBand(doc, section, qualified, 0, section.height(), xOffset, record);
        // Leaves before anything is added to out; the lines at the end count on at least one band
        // from this section.
        if (band.printsNothing)
            return;
        out.push_back(std::move(band));
    } else {
        // Each subreport's bands flow in its place; the objects between and below them follow.
        std::stable_sort(subs.begin(), subs.end(),
                         [](const ReportObject* a, const ReportObject* b) { return a->top() < b->top(); });
        int from = 0;
        for (const ReportObject* sub : subs) {
            // Never less than from, so a subreport that starts beside or above the end of the one
            // before gets a band of height 0 in front of it, not a negative one.
            const int to = std::max(from, sub->top());
            out.push_back(makeBand(doc, section, qualified, from, to, xOffset, record));
            const size_t above = out.size() - 1;
            if (ReportDocument* subDoc = doc.findSubreport(sub->subreportName()))
                runSubreport(*subDoc, record, xOffset + sub->left(), out);
            // What stands above a subreport (its heading) goes on the page of the subreport's start.
            if (out.size() > above + 1 && out[above].height > 0)
                out[above].withNext = out[above].heads = true;
            from = std::max(to, sub->top() + sub->height());
        }
        if (section.height() > from)
            out.push_back(makeBand(doc, section, qualified, from, section.height(), xOffset, record));
    }
    if (section.keepWithPrevious() && first > 0)
        keepWithPrinted(out, first - 1);
    for (size_t b = first; b < out.size(); ++b)
        if (!out[b].open)
            out[b].open = m_openTables.headings();
    // The section's page break and keeping belong to all its bands, its subreports' among them.
    if (section.newPageAfter())
        out.back().newPageAfter = true;
    // Counts the bands after the first: a section of three bands has a span of 2. placeBands and
    // keptHeight find a kept section's end by it.
    out[first].span = int(out.size() - first - 1);
    out[first].kept = section.keepTogether() || section.keepWithNext();
    if (section.keepWithNext())
        out.back().withNext = out.back().heads = true;
}

// Reads the subreport's records for one parent record and walks them. The empty flush leaves its
// bands in out, so that they are placed together with the section they stand in.
void ReportFormatter::runSubreport(const ReportDocument& sub, const Record& parent, int xOffset, std::vector<Band>& out)
{
    RecordSource source(sub, m_report.connectionFor(sub));
    SqlCondition link;
    // The parent's value is bound as a parameter, not written into the SQL. Without a link field
    // the condition stays empty and adds no limit to the subreport's own query.
    if (!sub.linkField().isEmpty()) {
        link.sql = source.fieldSql(sub.linkField()) + QStringLiteral(" = ?");
        link.params << parent.value(sub.linkParentField());
    }
    const RecordStore rows = source.fetch(link);
    walkRecords(sub, rows, sub.name() + u'_', xOffset, out, [] {});
}

// Builds the band for the part of a section between from and to. Objects get positions from the
// top of that part, and the heights of those that can grow are measured from their content.
ReportFormatter::Band ReportFormatter::makeBand(const ReportDocument& doc, const ReportSection& section,
                                                const QString& qualified, int from, int to, int xOffset,
                                                const Record& record)
{
    Band band;
    band.section = qualified;
    band.height = std::max(0, to - from);
    band.objects.reserve(section.objects().size());
    std::vector<int> designedTops, designedHeights; // per placed object, in the band
    std::vector<bool> growing;
    for (const auto& object : section.objects()) {
        const ReportObject& o = *object;
        if (o.suppress() || o.kind() == ObjectKind::Subreport)
            continue;
        // An object belongs to the part that holds its top. The part that begins at 0 also takes
        // objects above it, and the part that reaches the section's end those that begin below it.
        if ((from > 0 && o.top() < from) || (to < section.height() && o.top() >= to))
            continue;
        PlacedObject placed;
        placed.kind = o.kind();
        placed.name = o.name();
        placed.section = qualified;
        placed.rect = o.rect().translated(xOffset, -from);
        placed.font = o.font();
        placed.alignment = o.alignment();
        placed.lineWidth = o.lineWidth();
        int height = o.height();
        switch (o.kind()) {
        case ObjectKind::Field:
            if (o.isRich()) {
                placed.rich = richDocument(o.value().toString(), o.font(), o.width(), o.inOwnFace());
                placed.text = placed.rich->toPlainText();
                if (o.canGrow())
                    height = std::max(height, int(std::ceil(placed.rich->size().height())));
                break;
            }
            placed.text = displayText(o);
            // Fitted first, because breaking and measuring the text below depend on the font it is
            // printed in.
            placed.font = fittedFont(placed.text, o.font(), o.width()); // a figure is never wrapped
            if (o.canGrow()) {
                // A field that grows shows a word too wide for it on lines of its width.
                placed.text = brokenToWidth(placed.text, placed.font, o.width());
                height = std::max(height, plainTextHeight(placed.text, placed.font, o.width()));
            }
            break;
        case ObjectKind::Text:
            placed.text = o.text();
            if (o.canGrow())
                height = std::max(height, plainTextHeight(o.text(), o.font(), o.width()));
            break;
        case ObjectKind::Picture:
            placed.picture = o.picture();
            break;
        default:
            break;
        }
        // Noted before the object is added, so the present size is the index it will get.
        if (o.marksContinued())
            band.continued.push_back(band.objects.size());
        // The tops and heights as designed are kept beside the measured ones, one entry per placed
        // object, so that growth can be told from the layout.
        designedTops.push_back(placed.rect.top());
        designedHeights.push_back(o.height());
        growing.push_back(o.kind() == ObjectKind::Field && o.canGrow());
        placed.rect.setHeight(height);
        band.objects.push_back(std::move(placed));
    }
    int designedHeight = std::max(0, to - from);
    // Only a band that covers the whole section may be dropped; a part above or below a subreport
    // stays, even if empty.
    if (from == 0 && to == section.height()
        && dropEmptyCaptions(band.objects, designedTops, designedHeights, growing, designedHeight)) {
        band.objects.clear();
        band.height = 0;
        // Tells formatSection to leave the band out, which a height of 0 alone would not do.
        band.printsNothing = true;
        return band;
    }
    band.height = designedHeight;
    growBandObjects(band.objects, band.height, designedTops, designedHeights, designedHeight);
    Q_UNUSED(doc);
    Q_UNUSED(record);
    return band;
}

// Page number and count are given as marks, since a band is formatted before it is known which
// page it lands on.
QString ReportFormatter::displayText(const ReportObject& object) const
{
    if (object.source() == QLatin1String("PageNumber"))
        return pageNumberMark();
    if (object.source() == QLatin1String("TotalPageCount"))
        return pageCountMark();
    return formatFieldValue(object.value(), object.format());
}

// Parses a formula on first use and keeps the tree. The document is part of the key, as a
// subreport may have a formula of the same name.
const FormulaNode* ReportFormatter::formulaTree(const ReportDocument& doc, const QString& name)
{
    const auto key = std::make_pair(&doc, name.toLower());
    auto it = m_formulas.find(key);
    if (it == m_formulas.end()) {
        const std::optional<QString> text = doc.formulaText(name);
        if (!text)
            throw VeskError(ReportErrNo::NoSuchItem, QStringLiteral("Layout %1 has no formula @%2").arg(doc.name(), name));
        it = m_formulas.emplace(key, std::shared_ptr<FormulaNode>(parseFormula(*text).release())).first;
    }
    return it->second.get();
}

// For a source that holds the formula itself. The key keeps its letter case, unlike a formula's
// name, and the first character is left out for the parser.
const FormulaNode* ReportFormatter::sourceTree(const ReportDocument& doc, const QString& text)
{
    const auto key = std::make_pair(&doc, text);
    auto it = m_formulas.find(key);
    if (it == m_formulas.end())
        it = m_formulas.emplace(key, std::shared_ptr<FormulaNode>(parseFormula(text.mid(1)).release())).first;
    return it->second.get();
}

QVariant ReportFormatter::evaluate(const ReportDocument& doc, const FormulaNode& node, const Record& record, int depth)
{
    // The look-ups hold one pointer each, so that making them allocates nothing.
    struct Context
    {
        ReportFormatter* formatter;
        const ReportDocument* doc;
        const Record* record;
        int depth;
    };
    const Context context{this, &doc, &record, depth};
    const Context* c = &context;
    // The three look-ups serve fields, other formulas and summaries. They point into context on
    // this stack frame, so the evaluator is used only within this call. A formula named inside
    // another is one level deeper.
    const FormulaEvaluator evaluator(
        [c](const QString& f) { return c->record->value(f); },
        [c](const QString& f) { return c->formatter->formulaValue(*c->doc, f, *c->record, c->depth + 1); },
        [c](const FormulaNode& call) { return c->formatter->summaryValue(*c->doc, call); });
    return evaluator.evaluate(node);
}

QVariant ReportFormatter::summaryValue(const ReportDocument& doc, const FormulaNode& node)
{
    auto known = m_summaryCalls.find(&node);
    // The call is worked out once per node and kept under its address, which holds as long as the
    // parsed tree does.
    if (known == m_summaryCalls.end())
        known = m_summaryCalls.emplace(&node, *summaryCall(node)).first;
    const SummaryCall& call = known->second;
    // Searched from the innermost frame outwards, so the summary is taken over the run of the
    // document being walked now, at the row that run has reached.
    for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame)
        if ((*frame)->doc == &doc)
            return (*frame)->summaries->value(call, (*frame)->row, m_pageRows);
    throw VeskError(ReportErrNo::InvalidArgument,
                    QStringLiteral("Layout %1: %2 outside a pass over its records").arg(doc.name(), node.name));
}

QVariant ReportFormatter::objectValue(const ReportDocument& doc, const ReportObject& object, const Record& record)
{
    // A field's formula is looked up once, and again only when its source changes.
    SourcePlan& plan = m_sources[&object];
    if (!plan.known || plan.source != object.source()) {
        const QString& source = object.source();
        // Stays false until the formula is found: if the look-up throws, the plan is not taken as
        // ready and the next record tries again, raising the same error for its own field.
        plan.known = false;
        plan.formula = source.startsWith(u'@') || isFormulaSource(source);
        plan.tree = !plan.formula ? nullptr : source.startsWith(u'@') ? formulaTree(doc, source.mid(1)) : sourceTree(doc, source);
        plan.source = source;
        plan.store = nullptr;
        plan.known = true;
    }
    if (plan.formula)
        return plan.tree ? evaluate(doc, *plan.tree, record, 0) : QVariant();
    if (isSpecialSource(plan.source))
        return fieldValue(doc, plan.source, record);
    // Each run of a subreport has a store of its own, so the column is looked up again when the
    // store changes and then serves the records that follow.
    if (plan.store != record.store() || !plan.store) {
        plan.store = record.store();
        plan.column = plan.store ? plan.store->columnOf(plan.source) : -1;
    }
    return record.value(plan.column);
}

QVariant ReportFormatter::formulaValue(const ReportDocument& doc, const QString& name, const Record& record, int depth)
{
    // Each reference from formula to formula adds 1, so twenty nested ones pass and the next
    // raises the error. This ends a circle such as A using B and B using A.
    if (depth > 20)
        throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("Formula @%1 refers to itself").arg(name));
    // Keyed by the name as written, which saves lowering its case on each record; two spellings
    // get two entries for the same tree.
    const auto key = std::make_pair(&doc, name);
    auto known = m_named.constFind(key);
    if (known == m_named.constEnd())
        known = m_named.insert(key, formulaTree(doc, name));
    return *known ? evaluate(doc, **known, record, depth) : QVariant();
}

QVariant ReportFormatter::fieldValue(const ReportDocument& doc, const QString& source, const Record& record, int depth)
{
    if (source.startsWith(u'@') || isFormulaSource(source)) {
        if (depth > 20)
            throw VeskError(ReportErrNo::InvalidArgument, QStringLiteral("Formula @%1 refers to itself").arg(source.mid(1)));
        const FormulaNode* tree = source.startsWith(u'@') ? formulaTree(doc, source.mid(1)) : sourceTree(doc, source);
        if (!tree)
            return {};
        return evaluate(doc, *tree, record, depth);
    }
    if (source == QLatin1String("PrintDate"))
        return QDate::currentDate();
    // Empties the field before the section's handler runs, so a value given for an earlier record
    // does not remain.
    if (source == QLatin1String("Prepared"))
        return {};
    return record.value(source);
}

} // namespace vesk::report
