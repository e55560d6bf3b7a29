/*
 * Rebuilds table rows from objects that are only placed on a page. Texts and pictures are banded
 * into strips by height, while lines and boxes are broken into segments that become the strips'
 * borders. Vertical segments are attached before horizontal ones, because a strip's width and
 * extent, which decide where a rule belongs, include its verticals. Once the extents are settled,
 * each strip is cut into columns and cell edges and becomes a row; rules that border no strip
 * become rows of their own. Objects that overlap within a column leave the table and are returned
 * as frames.
 */
#include "platform/reportengine/RtfRows.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace vesk::report {

namespace {

constexpr int Slack = 15;     // twips by which two edges may miss each other and still meet
constexpr int EdgeReach = 60; // how far a rule may stand from a row's edge and still be its border
constexpr int MinPen = 5;     // twips; RTF's pens are 75 twips at most
constexpr int MaxPen = 75;

// A line, or a side of a box: horizontal (y1 == y2) or vertical (x1 == x2).
struct Segment
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 15;
    bool vertical() const { return x1 == x2 && y2 > y1; }
};

// The content's extent decides which lines belong to the strip; the ext pair moves as lines attach
// and becomes the row's height. The strip owns neither the objects nor the segments it points to.
struct Strip
{
    int top = 0, bottom = 0;       // of its texts and pictures
    int extTop = 0, extBottom = 0; // with the lines that frame them
    std::vector<const PlacedObject*> content;
    std::vector<const Segment*> verticals, topRules, bottomRules;
};

struct Column
{
    int left = 0, right = 0;
    std::vector<const PlacedObject*> objects;
};

// A blank text or a picture without an image is no content, and as it is no line either, it leaves
// no trace in the rows.
bool isContent(const PlacedObject& o)
{
    if (o.kind == ObjectKind::Picture)
        return o.picture != nullptr;
    if (o.kind != ObjectKind::Field && o.kind != ObjectKind::Text)
        return false;
    return o.rich ? !o.rich->isEmpty() : !o.text.trimmed().isEmpty();
}

// QRect::bottom() is one less than this: top 100 and height 50 give 150 here, 149 there. Edges
// that meet must compare equal.
int bottomOf(const QRect& r)
{
    return r.top() + r.height();
}

int rightOf(const QRect& r)
{
    return r.left() + r.width();
}

// A line object runs along the longer side of its rectangle, through the middle of the shorter:
// one 3000 wide and 20 high at top 500 is a rule at 510. A square one counts as horizontal.
void addSegments(const PlacedObject& o, std::vector<Segment>& out)
{
    const QRect& r = o.rect;
    // Finer pens than this a word processor draws as it likes, moving the text beside them.
    const int w = std::clamp(o.lineWidth, MinPen, MaxPen);
    if (o.kind == ObjectKind::Box) {
        out.push_back({r.left(), r.top(), rightOf(r), r.top(), w});
        out.push_back({r.left(), bottomOf(r), rightOf(r), bottomOf(r), w});
        out.push_back({r.left(), r.top(), r.left(), bottomOf(r), w});
        out.push_back({rightOf(r), r.top(), rightOf(r), bottomOf(r), w});
    } else if (r.height() <= r.width()) {
        const int y = r.top() + r.height() / 2;
        out.push_back({r.left(), y, rightOf(r), y, w});
    } else {
        const int x = r.left() + r.width() / 2;
        out.push_back({x, r.top(), x, bottomOf(r), w});
    }
}

// Negative when the ranges lie apart, zero when they only touch: 100 to 300 and 250 to 400 give
// 50.
int overlap(int a1, int a2, int b1, int b2)
{
    return std::min(a2, b2) - std::max(a1, b1);
}

// An object opens a new strip when it starts no more than Slack above the lowest bottom so far.
// After a text from 100 to 340, one at 330 opens a strip, since 330 >= 325, while one at 300 joins
// and may push the bottom further down.
std::vector<Strip> contentStrips(std::vector<const PlacedObject*> content)
{
    std::stable_sort(content.begin(), content.end(),
                     [](const PlacedObject* a, const PlacedObject* b) { return a->rect.top() < b->rect.top(); });
    std::vector<Strip> strips;
    for (const PlacedObject* o : content) {
        if (strips.empty() || o->rect.top() >= strips.back().bottom - Slack) {
            Strip s;
            s.top = s.extTop = o->rect.top();
            s.bottom = s.extBottom = bottomOf(o->rect);
            strips.push_back(s);
        }
        Strip& s = strips.back();
        s.content.push_back(o);
        s.bottom = s.extBottom = std::max(s.bottom, bottomOf(o->rect));
    }
    return strips;
}

// Vertical lines are the sides of the rows they cross; those of one table join its rows.
void attachVerticals(std::vector<Strip>& strips, const std::vector<Segment>& segments, std::vector<bool>& joinNext)
{
    for (const Segment& v : segments) {
        if (!v.vertical())
            continue;
        size_t first = strips.size(), last = 0;
        for (size_t i = 0; i < strips.size(); ++i)
            if (overlap(v.y1, v.y2, strips[i].top, strips[i].bottom) > Slack) {
                strips[i].verticals.push_back(&v);
                first = std::min(first, i);
                last = i;
            }
        if (first > last)
            continue;
        // The line's overshoot goes to the outermost strips it crosses.
        strips[first].extTop = std::min(strips[first].extTop, v.y1);
        strips[last].extBottom = std::max(strips[last].extBottom, v.y2);
        // joinNext[i] ties strip i to strip i + 1, so the last strip crossed is not marked by this
        // line.
        for (size_t i = first; i < last; ++i)
            joinNext[i] = true;
    }
}

// A horizontal line near the top or foot of a row is its border there; one that is not
// stands as a row of its own (returned).
std::vector<Strip> attachRules(std::vector<Strip>& strips, const std::vector<Segment>& segments)
{
    std::vector<Strip> alone;
    for (const Segment& h : segments) {
        if (h.vertical() || h.y1 != h.y2)
            continue;
        Strip* best = nullptr;
        bool atTop = false;
        // One past the reach, since the comparisons are strict: a rule 60 away still attaches. The
        // nearest edge wins, so a rule at 1280 between a strip ending at 1240 and one starting at
        // 1300 becomes the lower strip's top border, 20 away rather than 40.
        int distance = EdgeReach + 1;
        for (Strip& s : strips) {
            int left = INT_MAX, right = INT_MIN;
            for (const PlacedObject* o : s.content) {
                left = std::min(left, o->rect.left());
                right = std::max(right, rightOf(o->rect));
            }
            for (const Segment* v : s.verticals) {
                left = std::min(left, v->x1);
                right = std::max(right, v->x1);
            }
            if (overlap(h.x1, h.x2, left, right) <= 0)
                continue;
            // An edge holds one rule: another one beside it at a different height is not its border.
            const auto taken = [&](const std::vector<const Segment*>& rules) {
                // Rules that do not overlap, such as underlines of two separate columns, may share
                // an edge at different heights.
                return std::any_of(rules.begin(), rules.end(), [&](const Segment* r) {
                    return std::abs(r->y1 - h.y1) > Slack && overlap(r->x1, r->x2, h.x1, h.x2) > 0;
                });
            };
            if (h.y1 <= s.top + Slack && std::abs(h.y1 - s.extTop) < distance && !taken(s.topRules)) {
                best = &s;
                atTop = true;
                distance = std::abs(h.y1 - s.extTop);
            }
            if (h.y1 >= s.bottom - Slack && std::abs(h.y1 - s.extBottom) < distance && !taken(s.bottomRules)) {
                best = &s;
                atTop = false;
                distance = std::abs(h.y1 - s.extBottom);
            }
        }
        if (best && atTop) {
            best->topRules.push_back(&h);
            // The rule's height replaces the extent a vertical line may have set, but never cuts
            // into the content.
            best->extTop = std::min(h.y1, best->top);
        } else if (best) {
            best->bottomRules.push_back(&h);
            best->extBottom = std::max(h.y1, best->bottom);
        } else {
            auto same = std::find_if(alone.begin(), alone.end(),
                                     [&](const Strip& s) { return std::abs(s.extBottom - h.y1) <= Slack; });
            if (same == alone.end()) {
                Strip s;
                s.top = s.bottom = s.extTop = s.extBottom = h.y1;
                alone.push_back(s);
                same = alone.end() - 1;
            }
            // As a bottom border, the rule lets its row fill the gap above it instead of needing a
            // spacer.
            same->bottomRules.push_back(&h);
        }
    }
    return alone;
}

// Rows keep to their own heights: none reaches into the next, and rows joined by a table's
// vertical lines meet.
void settleExtents(std::vector<Strip>& strips, const std::vector<bool>& joinNext)
{
    // Strips must still be in order from the top, with joinNext matching them by index. If content
    // ends at 1240, extBottom is 1300 and the next row starts at 1280, the row is cut to 1280; if
    // the next starts at 1500 and the two are joined, it grows to 1500. Neither step cuts into a
    // row's own content.
    for (size_t i = 0; i + 1 < strips.size(); ++i) {
        Strip& s = strips[i];
        Strip& next = strips[i + 1];
        if (next.extTop < s.bottom)
            next.extTop = std::min(next.top, s.bottom);
        if (s.extBottom > next.extTop)
            s.extBottom = std::max(s.bottom, next.extTop);
        if (joinNext[i])
            s.extBottom = std::max(s.extBottom, next.extTop);
    }
}

std::vector<Column> columnsOf(const Strip& s, std::vector<const PlacedObject*>& frames)
{
    std::vector<const PlacedObject*> content = s.content;
    std::stable_sort(content.begin(), content.end(),
                     [](const PlacedObject* a, const PlacedObject* b) { return a->rect.left() < b->rect.left(); });
    std::vector<Column> columns;
    for (const PlacedObject* o : content) {
        // Columns merge when they overlap by more than Slack: 0 to 2000 and 1500 to 3000 become
        // one from 0 to 3000.
        if (columns.empty() || o->rect.left() >= columns.back().right - Slack)
            columns.push_back({o->rect.left(), rightOf(o->rect), {}});
        Column& c = columns.back();
        c.right = std::max(c.right, rightOf(o->rect));
        c.objects.push_back(o);
    }
    for (Column& c : columns) {
        std::stable_sort(c.objects.begin(), c.objects.end(),
                         [](const PlacedObject* a, const PlacedObject* b) { return a->rect.top() < b->rect.top(); });
        // What lies over the object above it in its column cannot follow it there.
        std::vector<const PlacedObject*> kept;
        for (const PlacedObject* o : c.objects) {
            if (!kept.empty() && o->rect.top() < bottomOf(kept.back()->rect) - Slack)
                frames.push_back(o);
            else
                kept.push_back(o);
        }
        c.objects = std::move(kept);
        // A vertical line through a column's box is its side there.
        for (const Segment* v : s.verticals)
            if (v->x1 > c.left + Slack && v->x1 < c.right - Slack) {
                // The column keeps its wider part: from 1000 to 3000, a line at 2500 moves the
                // right side to 2500, and one at 1200 moves the left to 1200. The objects' own
                // rectangles stay as they are.
                if (v->x1 - c.left > c.right - v->x1)
                    c.right = v->x1;
                else
                    c.left = v->x1;
            }
    }
    return columns;
}

// The cell edges of a row: its vertical lines and the ends of its rules, and between columns
// that would share a cell, the left of each.
std::vector<int> edgesOf(const Strip& s, const std::vector<Column>& columns)
{
    std::vector<int> hard;
    for (const Segment* v : s.verticals)
        hard.push_back(v->x1);
    for (const auto* rules : {&s.topRules, &s.bottomRules})
        for (const Segment* h : *rules) {
            hard.push_back(h->x1);
            hard.push_back(h->x2);
        }
    const auto inside = [&](int x) {
        return std::any_of(columns.begin(), columns.end(),
                           [&](const Column& c) { return x > c.left + Slack && x < c.right - Slack; });
    };
    // An edge inside a column would cut through its text, as the end of a short rule might.
    hard.erase(std::remove_if(hard.begin(), hard.end(), inside), hard.end());
    std::sort(hard.begin(), hard.end());
    std::vector<int> edges;
    for (int x : hard)
        if (edges.empty() || x > edges.back() + Slack)
            edges.push_back(x);
    if (!columns.empty()) {
        int left = columns.front().left, right = columns.front().right;
        for (const Column& c : columns) {
            left = std::min(left, c.left);
            right = std::max(right, c.right);
        }
        if (edges.empty() || left < edges.front() - Slack)
            edges.insert(edges.begin(), left);
        if (right > edges.back() + Slack)
            edges.push_back(right);
        // A column no wider than Slack yields a single edge, and a cell needs two.
        if (edges.size() == 1)
            edges.push_back(std::max(right, edges.front() + 2 * Slack));
    }
    // The first column in a cell keeps the cell's left edge; each later one opens a new cell at
    // its own left. Columns 0 to 2000, 2500 to 4000 and 4500 to 6000 between edges 0 and 6000 add
    // 2500 and 4500, making three cells.
    std::vector<int> soft;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        bool first = true;
        for (const Column& c : columns) {
            const int mid = (c.left + c.right) / 2;
            if (mid < edges[i] || mid >= edges[i + 1])
                continue;
            if (!first && c.left > edges[i] + Slack)
                soft.push_back(c.left);
            first = false;
        }
    }
    edges.insert(edges.end(), soft.begin(), soft.end());
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

// The cell's middle decides for its whole width: a rule from 0 to 1200 borders a cell from 0 to
// 2000, as it covers 1000. Zero means no border.
int ruleAt(const std::vector<const Segment*>& rules, int left, int right)
{
    const int mid = (left + right) / 2;
    for (const Segment* h : rules)
        if (h->x1 - Slack <= mid && mid <= h->x2 + Slack)
            return h->width;
    return 0;
}

// Neighbouring cells ask with the same x, so both get the same width for the side they share.
int sideAt(const std::vector<const Segment*>& verticals, int x)
{
    for (const Segment* v : verticals)
        if (std::abs(v->x1 - x) <= Slack)
            return v->width;
    return 0;
}

RtfRow rowOf(const Strip& s, std::vector<const PlacedObject*>& frames)
{
    RtfRow row;
    row.top = s.extTop;
    row.bottom = std::max(s.extBottom, s.extTop);
    // Columns come first: they are trimmed to the vertical lines crossing them, and without that
    // edgesOf would drop those lines as lying inside a column.
    const std::vector<Column> columns = columnsOf(s, frames);
    const std::vector<int> edges = edgesOf(s, columns);
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        RtfCell cell;
        cell.left = edges[i];
        cell.right = edges[i + 1];
        cell.borderLeft = sideAt(s.verticals, cell.left);
        cell.borderRight = sideAt(s.verticals, cell.right);
        cell.borderTop = ruleAt(s.topRules, cell.left, cell.right);
        cell.borderBottom = ruleAt(s.bottomRules, cell.left, cell.right);
        for (const Column& c : columns) {
            const int mid = (c.left + c.right) / 2;
            // A column belongs to the cell that holds its centre; the last cell also takes one
            // centred on or beyond its right edge.
            if (mid >= cell.left && (mid < cell.right || i + 2 == edges.size()))
                cell.objects.insert(cell.objects.end(), c.objects.begin(), c.objects.end());
        }
        row.cells.push_back(std::move(cell));
    }
    return row;
}

} // namespace

// A bottom border alone does not count: such a row can grow upward over the gap without its border
// moving. Top and side borders would be drawn through the gap, so RtfWriter puts a spacer above
// those rows instead.
bool RtfRow::framedAbove() const
{
    return std::any_of(cells.begin(), cells.end(),
                       [](const RtfCell& c) { return c.borderTop > 0 || c.borderLeft > 0 || c.borderRight > 0; });
}

RtfRows rtfRows(const std::vector<const PlacedObject*>& objects)
{
    std::vector<const PlacedObject*> content;
    std::vector<Segment> segments;
    for (const PlacedObject* o : objects) {
        if (isContent(*o))
            content.push_back(o);
        else if (o->kind == ObjectKind::Line || o->kind == ObjectKind::Box)
            addSegments(*o, segments);
    }
    // From here on segments must not change, because the strips keep pointers into it.
    std::vector<Strip> strips = contentStrips(content);
    std::vector<bool> joinNext(strips.size(), false);
    attachVerticals(strips, segments, joinNext);
    std::vector<Strip> alone = attachRules(strips, segments);
    settleExtents(strips, joinNext);
    strips.insert(strips.end(), alone.begin(), alone.end());
    // The rows of lone rules are merged in only now, after the steps that use joinNext by index.
    // RtfWriter lays rows down the page in this order.
    std::stable_sort(strips.begin(), strips.end(), [](const Strip& a, const Strip& b) { return a.extTop < b.extTop; });

    RtfRows out;
    for (const Strip& s : strips)
        out.rows.push_back(rowOf(s, out.frames));
    return out;
}

} // namespace vesk::report
