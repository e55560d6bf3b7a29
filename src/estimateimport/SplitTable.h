#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vesk {

// The cells of an import grid (the part or the labour table of an estimate): row 0 is the
// header, every row has the same number of columns. Column 0 of a data row holds its
// "True" / "False" box, column 1 the continuation text; from column 2 on the header cells
// hold the boxes that choose a column for deletion.
//
// A table split from a text shares that text and keeps each cell as its place in it, so a
// split copies no cell; a cell's string is made when it is read. Texts that are not part
// of it (the header, boxes, joined continuation lines) are kept in a text of the table's own.
class SplitTable
{
public:
    // A table whose cells may be parts of the given text.
    explicit SplitTable(const QString& text = QString());

    int rowCount() const { return m_hasHeader ? 1 + int(m_rowStarts.size()) : 0; }
    int colCount() const { return m_cols; }
    // Empty outside the table and in the columns a row was not given.
    QString cell(int row, int col) const;
    QStringList row(int row) const;
    QList<QStringList> rows() const;

    void appendRow(const QStringList& cells);
    // A data row after the header: an unticked box, no continuation text, then the cells,
    // which are parts of the table's text.
    void appendTextRow(const QStringView* cells, qsizetype count);
    // Adds to the continuation text (column 1) of the last data row.
    void appendToLastDescription(QStringView text);
    void setCell(int row, int col, const QString& text);
    // Widens every row to the given number of columns.
    void widen(int cols);

    // Removes each data row whose column-0 box is ticked.
    void deleteTickedRows();
    // Removes each column from 1 on whose header box is ticked; the others keep their order.
    void deleteTickedColumns();

    // A table of the header row only: "Part" / "Labour" and "Description", over the text.
    static SplitTable headerOnly(const QString& title, const QString& text = QString());

private:
    // A cell's place: in the shared text, or (own) in the table's own text.
    struct Span
    {
        qint32 start = 0;
        qint32 length = 0;
        bool own = true;
    };

    Span ownSpan(QStringView text);
    QStringView view(const Span& span) const;
    // Where the stored cells of a data row (1 on) begin and end in m_cells.
    qsizetype dataBegin(int row) const { return m_rowStarts.at(row - 1); }
    qsizetype dataEnd(int row) const;

    // The header row is kept apart: its boxes are set once the width is known.
    bool m_hasHeader = false;
    QStringList m_header;
    QString m_text;
    QString m_own;
    // The data rows' cells one row after the other; a row may store fewer than m_cols.
    QList<Span> m_cells;
    QList<qsizetype> m_rowStarts;
    int m_cols = 0;
    Span m_unticked;
};

bool isTickedCell(const QString& text);

} // namespace vesk
