/*
 * Holds an import grid compactly: a data cell is a span, a start and length either in the source
 * text or in the table's own text, so cells split from an estimate need no copy. The header row is
 * kept apart as plain strings, and the spans of all data rows lie in one list, cut into rows by
 * their start positions. The table's own text is only ever appended to, so spans already handed
 * out keep their meaning when cells are replaced or deleted.
 */
#include "estimateimport/SplitTable.h"

#include "platform/grid/GridModel.h"

namespace vesk {

bool isTickedCell(const QString& text)
{
    return GridModel::isTickedText(text);
}

SplitTable::SplitTable(const QString& text)
    : m_text(text)
{
    // Stored once and shared by the tick box of each row that appendTextRow() adds.
    m_unticked = ownSpan(u"False");
}

SplitTable::Span SplitTable::ownSpan(QStringView text)
{
    const Span span{qint32(m_own.size()), qint32(text.size()), true};
    m_own += text;
    return span;
}

QStringView SplitTable::view(const Span& span) const
{
    return QStringView(span.own ? m_own : m_text).mid(span.start, span.length);
}

qsizetype SplitTable::dataEnd(int row) const
{
    // Row 0 has no entry in the list of starts, so index row holds the start of the row after this
    // one; the last row ends with the cell list.
    return row < int(m_rowStarts.size()) ? m_rowStarts.at(row) : m_cells.size();
}

QString SplitTable::cell(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= m_cols)
        return {};
    if (row == 0)
        return m_header.value(col);
    const qsizetype at = dataBegin(row) + col;
    // A row may store fewer cells than the table is wide; the rest read as empty.
    return at < dataEnd(row) ? view(m_cells.at(at)).toString() : QString();
}

QStringList SplitTable::row(int row) const
{
    QStringList cells;
    if (row < 0 || row >= rowCount())
        return cells;
    cells.reserve(m_cols);
    for (int col = 0; col < m_cols; ++col)
        cells.append(cell(row, col));
    return cells;
}

QList<QStringList> SplitTable::rows() const
{
    QList<QStringList> all;
    all.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        all.append(row(r));
    return all;
}

void SplitTable::appendRow(const QStringList& cells)
{
    m_cols = std::max(m_cols, int(cells.size()));
    // The first row ever appended becomes the header, whatever it holds.
    if (!m_hasHeader) {
        m_hasHeader = true;
        m_header = cells;
        return;
    }
    m_rowStarts.append(m_cells.size());
    for (const QString& text : cells)
        m_cells.append(ownSpan(text));
}

// The views must point into the text the table was built with, since only their offset from its
// beginning is stored. LineSplitter::split() meets this because the table's copy of the QString
// shares the same buffer. Two cells give a row of four: an unticked box, an empty description,
// then the cells.
void SplitTable::appendTextRow(const QStringView* cells, qsizetype count)
{
    Q_ASSERT(m_hasHeader);
    m_cols = std::max(m_cols, int(2 + count));
    m_rowStarts.append(m_cells.size());
    m_cells.append(m_unticked);
    m_cells.append(Span{});
    const QChar* const base = m_text.constData();
    for (qsizetype i = 0; i < count; ++i) {
        Q_ASSERT(cells[i].data() >= base && cells[i].data() + cells[i].size() <= base + m_text.size());
        m_cells.append(Span{qint32(cells[i].data() - base), qint32(cells[i].size()), false});
    }
}

void SplitTable::appendToLastDescription(QStringView text)
{
    const int last = rowCount() - 1;
    if (last < 1)
        return;
    if (dataEnd(last) - dataBegin(last) < 2)
        setCell(last, 1, QString());
    // Taken only after setCell(), which may insert cells and so move the list's storage.
    Span& description = m_cells[dataBegin(last) + 1];
    if (description.length > 0 && (!description.own || description.start + description.length != m_own.size())) {
        // Not at the end of the table's own text: moved there, so that it can grow in place.
        const QString before = view(description).toString();
        // The copy is needed because the old text may lie in the very buffer that grows here.
        description = ownSpan(before);
    }
    // With 5 characters in the own text, adding RED to an empty description gives start 5, length
    // 3. A line end added next finds the description at the end (5 + 3 = 8) and only extends it to
    // length 5.
    if (description.length == 0)
        description = Span{qint32(m_own.size()), 0, true};
    m_own += text;
    description.length += qint32(text.size());
}

void SplitTable::setCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= rowCount() || col < 0)
        return;
    m_cols = std::max(m_cols, col + 1);
    if (row == 0) {
        if (col >= m_header.size())
            m_header.resize(col + 1);
        m_header[col] = text;
        return;
    }
    const qsizetype stored = dataEnd(row) - dataBegin(row);
    if (col >= stored) {
        const qsizetype added = col + 1 - stored;
        // The gap up to the column is filled with empty cells, and the starts of the later rows
        // move along. With two rows of 2 cells starting at 0 and 2, setting column 3 of row 1
        // inserts 2 cells at 2 and moves the second start to 4. The insertion comes first because
        // dataEnd() reads the old starts.
        m_cells.insert(dataEnd(row), added, Span{});
        for (int later = row; later < int(m_rowStarts.size()); ++later)
            m_rowStarts[later] += added;
    }
    m_cells[dataBegin(row) + col] = ownSpan(text);
}

void SplitTable::widen(int cols)
{
    // Only ever grows the width; no cells are stored for the new columns.
    m_cols = std::max(m_cols, cols);
}

void SplitTable::deleteTickedRows()
{
    QList<Span> cells;
    QList<qsizetype> starts;
    for (int row = 1; row < rowCount(); ++row) {
        if (isTickedCell(cell(row, 0)))
            continue;
        starts.append(cells.size());
        cells.append(m_cells.mid(dataBegin(row), dataEnd(row) - dataBegin(row)));
    }
    m_cells = std::move(cells);
    m_rowStarts = std::move(starts);
}

void SplitTable::deleteTickedColumns()
{
    // Column 0 holds the row boxes and stays whatever its header says. With 3 ticked among five
    // columns, 0, 1, 2 and 4 are kept.
    QList<int> kept{0};
    for (int col = 1; col < m_header.size(); ++col)
        if (!isTickedCell(m_header.at(col)))
            kept.append(col);
    for (int col = int(m_header.size()); col < m_cols; ++col)
        kept.append(col);
    if (kept.size() == m_cols)
        return;

    QStringList header;
    for (int col : kept)
        if (col < m_header.size())
            header.append(m_header.at(col));
    QList<Span> cells;
    QList<qsizetype> starts;
    for (int row = 1; row < rowCount(); ++row) {
        starts.append(cells.size());
        const qsizetype begin = dataBegin(row);
        const qsizetype stored = dataEnd(row) - begin;
        for (int col : kept)
            if (col < stored)
                cells.append(m_cells.at(begin + col));
    }
    m_header = std::move(header);
    m_cells = std::move(cells);
    m_rowStarts = std::move(starts);
    m_cols = int(kept.size());
}

SplitTable SplitTable::headerOnly(const QString& title, const QString& text)
{
    SplitTable table(text);
    // Makes the header, which must exist before appendTextRow() is called.
    table.appendRow({title, QStringLiteral("Description")});
    return table;
}

} // namespace vesk
