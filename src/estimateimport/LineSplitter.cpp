#include "estimateimport/LineSplitter.h"

#include "platform/core/NumberText.h"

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
    for (qsizetype i = from; i + 1 < line.size(); ++i)
        if (line[i] == u' ' && line[i + 1] == u' ')
            return i;
    return -1;
}

// Calls the step with each line of the text as a view, without copying it.
template<typename Step>
void forEachLine(const QString& text, Step step)
{
    const QStringView all(text);
    qsizetype start = 0;
    const qsizetype n = all.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        step(all.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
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

// Appends the cells of one line to the list; returns how many.
qsizetype appendCells(QStringView line, Pass pass, QStringList& cells)
{
    // Positions are 0-based here: s the start of the next cell, p where the search goes on.
    const qsizetype before = cells.size();
    const qsizetype n = line.size();
    qsizetype s = 0;
    qsizetype p = 0;
    while (p < n) {
        qsizetype e = pairFrom(line, p + 1);
        const bool pair = e >= 0;
        if (!pair)
            e = line.indexOf(u'\t', p + 1);
        if (pair && pass == Pass::Labour && s == 0 && e > 1 && isNumberText(line.mid(1, 3).toString()))
            e = p + 1;
        const QStringView candidate = e < 0 ? line.mid(s) : line.mid(s, e - s);
        const QStringView cell = trimSpaces(candidate);
        if (!cell.isEmpty()) {
            cells.append(cell.toString());
            s = e;
        }
        if (e < 0)
            e = n;
        p = e;
    }
    return cells.size() - before;
}

} // namespace

QStringList cellsOf(QStringView line, Pass pass)
{
    QStringList cells;
    appendCells(line, pass, cells);
    return cells;
}

SplitTable split(const QString& text, Pass pass)
{
    SplitTable table = SplitTable::headerOnly(pass == Pass::Part ? QStringLiteral("Part") : QStringLiteral("Labour"));
    if (trimSpaces(text).isEmpty())
        return table;
    int widest = 0;
    forEachLine(text, [&](QStringView line) {
        QStringList row;
        row.reserve(2 + widest);
        row << Unticked << QString();
        const qsizetype count = appendCells(line, pass, row);
        widest = std::max(widest, int(count));
        if (table.rowCount() > 1 && count <= 1) {
            QStringList& above = table.rows.last();
            above[1] += row.value(2) + LineEnd;
            return;
        }
        table.rows.append(std::move(row));
    });
    const int cols = 2 + widest;
    table.widen(cols);
    for (int col = 2; col < cols; ++col)
        table.rows.first()[col] = Unticked;
    return table;
}

} // namespace vesk::LineSplitter
