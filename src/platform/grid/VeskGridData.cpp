// Finding and sorting rows, the clipboard and the grid file.
#include "platform/grid/VeskGrid.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

namespace vesk {

// ---- finding and sorting -----------------------------------------------------------------

int VeskGrid::findRow(const QString& text, int startRow, int col, bool caseSensitive, bool fullMatch) const
{
    if (col < 0 || col >= cols())
        return -1;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r = std::max(startRow, fixedRows()); r < rows(); ++r) {
        const QString& cellText = m_model->row(r).cells[size_t(col)].text;
        // Without fullMatch the cell only has to begin with the text: "ab" finds "Abc" when case
        // is ignored, but not "cab".
        if (fullMatch ? cellText.compare(text, cs) == 0 : cellText.startsWith(text, cs))
            return r;
    }
    return -1;
}

void VeskGrid::sort(int col, Qt::SortOrder order, int firstRow, int lastRow)
{
    // A negative limit stands for its end of the data rows, so fixed rows are sorted only when
    // firstRow names one.
    if (firstRow < 0)
        firstRow = fixedRows();
    if (lastRow < 0)
        lastRow = rows() - 1;
    m_model->sortRows(firstRow, lastRow, col, order == Qt::AscendingOrder);
}

// ---- clipboard ---------------------------------------------------------------------------

QString VeskGrid::clip(int row1, int col1, int row2, int col2) const
{
    // Both corners are included and cut to the grid. Cells a, b over c, d become "a tab b newline
    // c tab d"; an empty range gives an empty string.
    QStringList lines;
    for (int r = std::max(row1, 0); r <= row2 && r < rows(); ++r) {
        QStringList cells;
        for (int c = std::max(col1, 0); c <= col2 && c < cols(); ++c)
            cells.append(textMatrix(r, c));
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n');
}

void VeskGrid::setClip(int row, int col, const QString& text)
{
    QString body = text;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // One closing line break is dropped. Otherwise "a" plus a break would split into "a" and an
    // empty line, and that line would blank the cell below.
    if (body.endsWith(u'\n'))
        body.chop(1);
    const QStringList lines = body.split(u'\n');
    // The grid does not grow for a long text: lines and cells past its last row or column are left
    // out.
    for (qsizetype i = 0; i < lines.size() && row + i < rows(); ++i) {
        const QStringList cells = lines.at(i).split(u'\t');
        for (qsizetype j = 0; j < cells.size() && col + j < cols(); ++j)
            setTextMatrix(row + int(i), col + int(j), cells.at(j));
    }
}

void VeskGrid::copyToClipboard() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The copy is the rectangle around the selection, unselected cells inside it included: cells
    // (1,0) and (3,2) give three rows of three cells. The start values make the first index
    // replace all four limits.
    int r1 = INT_MAX, c1 = INT_MAX, r2 = -1, c2 = -1;
    for (const QModelIndex& index : selected) {
        r1 = std::min(r1, index.row());
        r2 = std::max(r2, index.row());
        c1 = std::min(c1, index.column());
        c2 = std::max(c2, index.column());
    }
    // The selection counts view rows while clip() counts grid rows. Columns have the same number
    // in both.
    QApplication::clipboard()->setText(clip(m_model->toGridRow(r1), c1, m_model->toGridRow(r2), c2));
}

void VeskGrid::pasteFromClipboard()
{
    if (row() >= 0)
        setClip(row(), col(), QApplication::clipboard()->text());
}

// ---- files -------------------------------------------------------------------------------

GridFileResult VeskGrid::saveGrid(const QString& path) const
{
    GridFileData data{rows(), cols(), fixedRows(), fixedCols(), {}};
    data.texts.reserve(rows());
    for (int r = 0; r < rows(); ++r) {
        QStringList texts;
        texts.reserve(cols());
        for (int c = 0; c < cols(); ++c)
            texts.append(textMatrix(r, c));
        data.texts.append(texts);
    }
    return writeGridFile(path, data);
}

GridFileResult VeskGrid::loadGrid(const QString& path)
{
    GridFileData data;
    const GridFileResult result = readGridFile(path, data);
    if (!result.ok()) {
        // Nothing of a file that cannot be read is kept: the grid is left empty.
        cancelEditing();
        removeHeadings();
        clear();
        // Only the fixed rows remain, emptied by clear().
        setRows(fixedRows());
        return result;
    }
    loadGridData(data);
    return result;
}

void VeskGrid::loadGridData(const GridFileData& data)
{
    // The editor goes first, while the cell it belongs to still exists. The headings go before the
    // new size is set, so that no old heading row is taken for a loaded one.
    cancelEditing();
    removeHeadings();
    const bool wasRedraw = redraw();
    setRedraw(false);
    clear();
    setCols(data.cols);
    setFixedRows(data.fixedRows);
    setRows(data.rows);
    setFixedCols(data.fixedCols);
    // The sizes must be set by now, and data.texts must hold data.rows lists of data.cols texts
    // each.
    for (int r = 0; r < data.rows; ++r)
        for (int c = 0; c < data.cols; ++c)
            m_model->setText(r, c, data.texts.at(r).at(c));
    setRedraw(wasRedraw);
    updateHeader();
}

} // namespace vesk
