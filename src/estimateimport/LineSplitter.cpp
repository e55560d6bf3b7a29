#include "estimateimport/LineSplitter.h"

#include "platform/core/NumberText.h"

#include <QVarLengthArray>

namespace vesk::LineSplitter {

namespace {

const QString Unticked = QStringLiteral("False");
const QString LineEnd = QStringLiteral("\r\n");

QStringView trimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// A pair of spaces beginning at or after the 0-based position, or -1.
qsizetype pairFrom(QStringView line, qsizetype from)
{
    // A character other than a space at i + 1 rules out pairs at i and i + 1.
    const qsizetype n = line.size();
    for (qsizetype i = from; i + 1 < n; i += 2) {
        if (line[i + 1] != u' ')
            continue;
        if (line[i] == u' ')
            return i;
        if (i + 2 < n && line[i + 2] == u' ')
            return i + 1;
    }
    return -1;
}

// The first position at or after `from` found by the search, remembered: positions only
// grow while a line is walked, so a found position stays good until it is passed, and no
// position stays none.
template<typename Search>
class NextPosition
{
public:
    explicit NextPosition(Search search)
        : m_search(search)
    {
    }
    qsizetype from(qsizetype from)
    {
        if (m_found == Unknown || (m_found >= 0 && m_found < from))
            m_found = m_search(from);
        return m_found;
    }

private:
    static constexpr qsizetype Unknown = -2;
    Search m_search;
    qsizetype m_found = Unknown;
};

// Calls the step with each line of the text as a view, without copying it.
template<typename Step>
void forEachLine(const QString& text, Step step)
{
    const QStringView all(text);
    const qsizetype n = all.size();
    auto crs = NextPosition([all](qsizetype from) { return all.indexOf(u'\r', from); });
    auto lfs = NextPosition([all](qsizetype from) { return all.indexOf(u'\n', from); });
    qsizetype start = 0;
    while (start < n) {
        const qsizetype cr = crs.from(start);
        const qsizetype lf = lfs.from(start);
        if (cr < 0 && lf < 0)
            break;
        const qsizetype end = cr < 0 ? lf : lf < 0 ? cr : std::min(cr, lf);
        step(all.mid(start, end - start));
        start = end + (end == cr && lf == end + 1 ? 2 : 1);
    }
    if (start < n)
        step(all.mid(start));
}

} // namespace

QStringList linesOf(const QString& text)
{
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

namespace {

// The cells of one line as views into it.
using CellViews = QVarLengthArray<QStringView, 16>;

void cellViews(QStringView line, Pass pass, CellViews& cells)
{
    // Positions are 0-based here: s the start of the next cell, p where the search goes on.
    const qsizetype n = line.size();
    auto pairs = NextPosition([line](qsizetype from) { return pairFrom(line, from); });
    auto tabs = NextPosition([line](qsizetype from) { return line.indexOf(u'\t', from); });
    qsizetype s = 0;
    qsizetype lead = 0; // the first position from s on that is no space, as far as looked
    qsizetype p = 0;
    while (p < n) {
        qsizetype e = pairs.from(p + 1);
        const bool pair = e >= 0;
        if (!pair)
            e = tabs.from(p + 1);
        if (pair && pass == Pass::Labour && s == 0 && e > 1 && isNumberText(line.mid(1, 3).toString()))
            e = p + 1;
        // The candidate runs from s to e (the line's end for none); a blank candidate leaves s.
        const qsizetype end = e < 0 ? n : e;
        while (lead < end && line[lead] == u' ')
            ++lead;
        if (lead < end) {
            qsizetype last = end;
            while (line[last - 1] == u' ')
                --last;
            cells.append(line.mid(lead, last - lead));
            s = end;
            lead = end;
        }
        p = end;
    }
}

} // namespace

QStringList cellsOf(QStringView line, Pass pass)
{
    CellViews views;
    cellViews(line, pass, views);
    QStringList cells;
    cells.reserve(views.size());
    for (QStringView cell : views)
        cells.append(cell.toString());
    return cells;
}

SplitTable split(const QString& text, Pass pass)
{
    SplitTable table =
        SplitTable::headerOnly(pass == Pass::Part ? QStringLiteral("Part") : QStringLiteral("Labour"), text);
    if (trimSpaces(text).isEmpty())
        return table;
    qsizetype widest = 0;
    CellViews cells;
    forEachLine(text, [&](QStringView line) {
        cells.clear();
        cellViews(line, pass, cells);
        const qsizetype count = cells.size();
        widest = std::max(widest, count);
        if (table.rowCount() > 1 && count <= 1) {
            if (count)
                table.appendToLastDescription(cells.first());
            table.appendToLastDescription(LineEnd);
            return;
        }
        table.appendTextRow(cells.data(), count);
    });
    const int cols = int(2 + widest);
    table.widen(cols);
    for (int col = 2; col < cols; ++col)
        table.setCell(0, col, Unticked);
    return table;
}

} // namespace vesk::LineSplitter
