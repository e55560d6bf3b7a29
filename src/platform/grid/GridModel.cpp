/*
 * Holds the grid's rows of cells and presents them to Qt as a table model. Grid rows count the
 * fixed rows at the top; the view's rows begin after them, and the fixed rows' texts reach the
 * view as header data, so toViewRow and toGridRow convert wherever Qt's indexes are met. Inserting
 * or removing goes between Qt's begin and end calls, while changed texts are reported through
 * cellsChanged and headerChanged. With the redraw off those two only leave a mark, and setRedraw
 * sends the signals when it comes back on.
 */
#include "platform/grid/GridModel.h"

#include "platform/grid/GridDate.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <utility>

namespace vesk {

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// Gives the row one cell per column. Every row must keep that number, because the lookups check
// the column against the grid's columns, not against the row.
GridModel::Row GridModel::makeRow(int heightTwips) const
{
    Row row;
    row.cells.resize(m_cols.size());
    row.heightTwips = heightTwips;
    return row;
}

// Empties all rows under the fixed ones and sets the count, never below the fixed rows. With 1
// fixed row and 10 in all, a reset to 4 empties rows 1 to 3 and then removes rows 4 to 9.
void GridModel::resetRows(int count, int heightTwips)
{
    count = std::max(count, m_fixedRows);
    const int kept = std::min(rows(), count);
    // The rows kept are emptied in place, so that the view sees one change in the count only.
    for (int r = m_fixedRows; r < kept; ++r) {
        Row& row = m_rows[size_t(r)];
        // The cells are taken out and put back so that their storage is used again, while Row()
        // sets the row's other fields, such as heading and collapsed, to their defaults.
        std::vector<Cell> cells = std::move(row.cells);
        for (Cell& cell : cells)
            cell = Cell();
        row = Row();
        row.cells = std::move(cells);
        row.heightTwips = heightTwips;
    }
    // Sent while the old count still stands, so that the signal names rows the view knows.
    if (kept > m_fixedRows)
        cellsChanged(m_fixedRows, 0, kept - 1, cols() - 1);
    setRowsMade(count, heightTwips);
}

void GridModel::setRows(int count)
{
    setRowsMade(count, -1);
}

void GridModel::setRowsMade(int count, int heightTwips)
{
    count = std::max(count, 0);
    const int old = rows();
    if (count == old)
        return;
    // Crossing the fixed rows changes the header as well as the view's rows, which no plain insert
    // or remove can express, so the whole model is reset.
    if (old < m_fixedRows || count < m_fixedRows) {
        beginResetModel();
        // The height is for ordinary rows only. With 2 fixed rows, going from 1 row to 4 gives row
        // 1 the height -1 and rows 2 and 3 the height asked for.
        while (rows() < count)
            m_rows.push_back(makeRow(rows() < m_fixedRows ? -1 : heightTwips));
        m_rows.resize(size_t(count));
        endResetModel();
        return;
    }
    if (count > old) {
        // Qt wants the last row itself, not the one after it: from 5 rows to 8 with 1 fixed, the
        // new view rows are 4 to 6.
        beginInsertRows({}, toViewRow(old), toViewRow(count) - 1);
        m_rows.reserve(size_t(count));
        while (rows() < count)
            m_rows.push_back(makeRow(heightTwips));
        endInsertRows();
    } else {
        beginRemoveRows({}, toViewRow(count), toViewRow(old) - 1);
        m_rows.erase(m_rows.begin() + count, m_rows.end());
        endRemoveRows();
    }
}

void GridModel::setCols(int count)
{
    count = std::max(count, 0);
    const int old = cols();
    if (count == old)
        return;
    if (count > old)
        beginInsertColumns({}, old, count - 1);
    else
        beginRemoveColumns({}, count, old - 1);
    // The column list and every row change size together, inside the begin and end calls; between
    // them the two disagree and no cell may be read.
    m_cols.resize(size_t(count));
    for (Row& row : m_rows)
        row.cells.resize(size_t(count));
    if (count > old)
        endInsertColumns();
    else
        endRemoveColumns();
}

void GridModel::setFixedRows(int count)
{
    count = std::max(count, 0);
    if (count == m_fixedRows)
        return;
    // Every view row shifts when the number of fixed rows changes, hence a reset. Rows are added
    // if there are fewer than the new number.
    beginResetModel();
    m_fixedRows = count;
    while (rows() < count)
        m_rows.push_back(makeRow());
    endResetModel();
}

void GridModel::setFixedCols(int count)
{
    m_fixedCols = std::clamp(count, 0, std::max(cols(), 0));
    // The whole table is reported, since data shades the fixed columns.
    cellsChanged(0, 0, rows() - 1, cols() - 1);
}

QString GridModel::text(int row, int col) const
{
    if (!isValidCell(row, col))
        return {};
    return m_rows[size_t(row)].cells[size_t(col)].text;
}

void GridModel::setText(int row, int col, const QString& text)
{
    if (!isValidCell(row, col))
        return;
    Cell& cell = m_rows[size_t(row)].cells[size_t(col)];
    // Strings that share one buffer are equal without comparing characters, so this test is cheap
    // enough to run with the redraw off too.
    if (cell.text.isSharedWith(text))
        return;
    // While the redraw is off a change costs only a mark, less than comparing the texts; the
    // headings are compared once, when the redraw comes back.
    if (m_redraw && cell.text == text)
        return;
    cell.text = text;
    // The view has no rows for the fixed ones; their texts show through headerData and need its
    // signal.
    if (row < m_fixedRows)
        headerChanged();
    else
        cellsChanged(row, col, row, col);
}

// Cells beyond the given texts keep what they hold, and surplus texts are dropped. The row is
// reported with one signal from the first changed cell to the last, so changes in columns 1 and 4
// report 1 to 4.
void GridModel::setRowTexts(int row, const QStringList& texts)
{
    if (row < 0 || row >= rows())
        return;
    if (row < m_fixedRows) {
        for (int c = 0; c < texts.size(); ++c)
            setText(row, c, texts.at(c));
        return;
    }
    std::vector<Cell>& cells = m_rows[size_t(row)].cells;
    const size_t count = std::min(size_t(texts.size()), cells.size());
    int first = -1;
    int last = -1;
    for (size_t c = 0; c < count; ++c) {
        Cell& cell = cells[c];
        const QString& text = texts.at(qsizetype(c));
        if (cell.text.isSharedWith(text) || (m_redraw && cell.text == text))
            continue;
        cell.text = text;
        if (first < 0)
            first = int(c);
        last = int(c);
    }
    if (first >= 0)
        cellsChanged(row, first, row, last);
}

const GridCellStyle* GridModel::style(int row, int col) const
{
    if (!isValidCell(row, col))
        return nullptr;
    return m_rows[size_t(row)].cells[size_t(col)].style.get();
}

// Makes the style on first use, so unstyled cells cost only a null pointer. A bad row or column
// throws out of at(), where style answers null. The caller changes the style through the reference
// after this returns, so no change is signalled here. The reference ends with clearStyle or with
// the cell itself.
GridCellStyle& GridModel::styleFor(int row, int col)
{
    auto& style = m_rows.at(size_t(row)).cells.at(size_t(col)).style;
    if (!style)
        style = std::make_unique<GridCellStyle>();
    return *style;
}

void GridModel::clearStyle(int row, int col)
{
    if (isValidCell(row, col))
        m_rows[size_t(row)].cells[size_t(col)].style.reset();
}

void GridModel::setColumnComboList(int col, const QString& list)
{
    Column& column = m_cols.at(size_t(col));
    column.comboList = list;
    // Parsed once here, because displayText needs the list for each cell of the column it shows.
    column.parsedList = GridList::parse(list);
    cellsChanged(m_fixedRows, col, rows() - 1, col);
}

void GridModel::insertRowAt(int row)
{
    // A row out of range goes to the nearest allowed place: right under the fixed rows, or after
    // the last row.
    row = std::clamp(row, m_fixedRows, rows());
    beginInsertRows({}, toViewRow(row), toViewRow(row));
    m_rows.insert(m_rows.begin() + row, makeRow());
    endInsertRows();
}

void GridModel::removeRowAt(int row)
{
    if (row < m_fixedRows || row >= rows())
        return;
    beginRemoveRows({}, toViewRow(row), toViewRow(row));
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

// Takes one column out and closes the gap. Moving 1 to 3 turns A B C D into A C D B, and moving 3
// to 1 gives A D B C. The column list and each row's cells are rotated alike, so that texts and
// styles stay with their column's type and format.
void GridModel::moveColumn(int from, int to)
{
    if (from < 0 || from >= cols() || to < 0 || to >= cols() || from == to)
        return;
    beginResetModel();
    auto move = [from, to](auto& items) {
        if (from < to)
            std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
        else
            std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
    };
    move(m_cols);
    for (Row& row : m_rows)
        move(row.cells);
    endResetModel();
}

void GridModel::sortRows(int firstRow, int lastRow, int col, bool ascending)
{
    // Fixed rows are headings and never take part in the sort.
    firstRow = std::max(firstRow, m_fixedRows);
    lastRow = std::min(lastRow, rows() - 1);
    if (col < 0 || col >= cols() || firstRow >= lastRow)
        return;
    Q_EMIT layoutAboutToBeChanged();
    // In a Number column texts are compared by their leading number, even where they are more than
    // a plain number.
    const bool numeric = m_cols[size_t(col)].type == GridDataType::Number;
    auto less = [col, numeric](const Row& a, const Row& b) {
        const QString& x = a.cells[size_t(col)].text;
        const QString& y = b.cells[size_t(col)].text;
        if (numeric || (isNumberText(x) && isNumberText(y)))
            return leadingNumber(x) < leadingNumber(y);
        return x.compare(y, Qt::CaseInsensitive) < 0;
    };
    auto begin = m_rows.begin() + firstRow;
    auto end = m_rows.begin() + lastRow + 1;
    // Descending order swaps the two sides of the comparison instead of reversing the result, so
    // rows that compare equal keep their order either way.
    if (ascending)
        std::stable_sort(begin, end, less);
    else
        std::stable_sort(begin, end, [&less](const Row& a, const Row& b) { return less(b, a); });
    Q_EMIT layoutChanged();
}

// Empties the texts and keeps the styles. The corners are inclusive and are cut to the grid first.
void GridModel::clearTexts(int row1, int col1, int row2, int col2)
{
    row1 = std::max(row1, 0);
    col1 = std::max(col1, 0);
    row2 = std::min(row2, rows() - 1);
    col2 = std::min(col2, cols() - 1);
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c)
            m_rows[size_t(r)].cells[size_t(c)].text.clear();
    // The range may cover headings and ordinary rows at once; the headings are reported here, and
    // cellsChanged leaves them out of its own range.
    if (row1 < m_fixedRows)
        headerChanged();
    cellsChanged(row1, col1, row2, col2);
}

GridDataType GridModel::cellType(int row, int col) const
{
    // A negative dataType means that the cell sets none of its own and follows its column.
    if (const GridCellStyle* s = style(row, col); s && s->dataType >= 0)
        return GridDataType(s->dataType);
    return m_cols.at(size_t(col)).type;
}

QString GridModel::cellFormat(int row, int col) const
{
    if (const GridCellStyle* s = style(row, col); s && !s->format.isEmpty())
        return s->format;
    return m_cols.at(size_t(col)).format;
}

// "TRUE" and " yes " are ticked in any letter case. Anything else must be a number other than 0.
bool GridModel::isTickedText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0)
        return true;
    return isNumberText(t) && leadingNumber(t) != 0;
}

// Turns the stored text into what the cell shows, trying in order the keyed list, the date form,
// the number mask and the leading tabs. Headings and empty texts come back untouched.
QString GridModel::displayText(int row, int col) const
{
    if (!isValidCell(row, col))
        return {};
    const QString& text = m_rows[size_t(row)].cells[size_t(col)].text;
    if (row < m_fixedRows || text.isEmpty())
        return text;
    const GridDataType type = cellType(row, col);
    // A Boolean cell has no text to show, as the delegate draws a tick box in its place.
    if (type == GridDataType::Boolean)
        return {};
    const GridCellStyle* s = style(row, col);
    // A cell's own list replaces its column's entirely: if it has no keys, the column's keyed list
    // is not tried. It is parsed on each call, unlike the column's.
    if (s && s->hasComboList) {
        const GridList list = GridList::parse(s->comboList);
        if (list.isKeyed())
            return list.textForKey(text);
    } else if (m_cols[size_t(col)].parsedList.isKeyed()) {
        return m_cols[size_t(col)].parsedList.textForKey(text);
    }
    const QString format = cellFormat(row, col);
    if (type == GridDataType::Date) {
        const QDate date = parseGridDate(text);
        // A text that cannot be read as a date stays visible as it is stored.
        return date.isValid() ? formatGridDate(date, format) : text;
    }
    if (!format.isEmpty() && isNumberText(text)) {
        // A mask whose decimals are all optional shows a whole number without its point.
        QString shown = formatMask(leadingNumber(text), format);
        if (shown.endsWith(u'.'))
            shown.chop(1);
        return shown;
    }
    // A tab a cell's text begins with (text taken from tab-separated lines) is kept, not shown.
    if (text.startsWith(u'\t')) {
        qsizetype from = 0;
        while (from < text.size() && text.at(from) == u'\t')
            ++from;
        return text.mid(from);
    }
    return text;
}

std::vector<QString> GridModel::headingTexts() const
{
    std::vector<QString> texts;
    // The smaller count matters while there are fewer rows than fixed ones.
    for (int r = 0; r < std::min(m_fixedRows, rows()); ++r)
        for (const Cell& cell : m_rows[size_t(r)].cells)
            texts.push_back(cell.text);
    return texts;
}

void GridModel::setRedraw(bool on)
{
    // Pauses do not nest: a second call with false changes nothing, and a single true ends the
    // pause.
    if (m_redraw == on)
        return;
    // Has to be set before the calls below, or headerChanged would only leave its mark again.
    m_redraw = on;
    if (!on) {
        m_headingsAtPause = headingTexts();
        return;
    }
    // The mark tells that some heading was written, and comparing with the texts kept at the pause
    // tells whether any differs now. Texts cleared and then filled in again alike send no signal.
    if (std::exchange(m_pendingHeader, false) && headingTexts() != m_headingsAtPause)
        headerChanged();
    m_headingsAtPause.clear();
    // Which cells changed was not recorded, so the whole table is reported. A table without rows
    // or columns has no corner indexes to name.
    if (std::exchange(m_pendingChange, false) && rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Takes grid rows, both ends included, and cuts them to what the view has. With 1 fixed row, 0 to
// 3 becomes view rows 0 to 2, and 0 to 0 leaves nothing to send.
void GridModel::cellsChanged(int row1, int col1, int row2, int col2)
{
    if (!m_redraw) {
        m_pendingChange = true;
        return;
    }
    row1 = std::max(toViewRow(row1), 0);
    row2 = std::min(toViewRow(row2), rowCount() - 1);
    col1 = std::max(col1, 0);
    col2 = std::min(col2, columnCount() - 1);
    if (row1 > row2 || col1 > col2)
        return;
    Q_EMIT dataChanged(index(row1, col1), index(row2, col2));
}

void GridModel::headerChanged()
{
    if (!m_redraw) {
        m_pendingHeader = true;
        return;
    }
    if (cols() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols() - 1);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : std::max(rows() - m_fixedRows, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols();
}

QFont GridModel::cellFont(int row, int col) const
{
    QFont font = m_baseFont;
    // The heading's bold comes first so that the cell's style has the last word: bold 0 makes a
    // heading cell plain again, and a negative value leaves it bold.
    if (m_rows[size_t(row)].heading)
        font.setBold(true);
    if (const GridCellStyle* s = style(row, col)) {
        if (s->bold >= 0)
            font.setBold(s->bold == 1);
        if (s->fontSize > 0)
            font.setPointSize(s->fontSize);
    }
    return font;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const int row = toGridRow(index.row());
    const int col = index.column();
    if (!index.isValid() || !isValidCell(row, col))
        return {};
    const GridCellStyle* s = style(row, col);
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, col);
    // Editing gets the text as stored, not as displayed: for a keyed list that is the key, not the
    // name.
    case Qt::EditRole:
    case StoredTextRole:
        return text(row, col);
    case Qt::CheckStateRole:
        if (cellType(row, col) == GridDataType::Boolean)
            return isTickedText(text(row, col)) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
        // The cell's own colour comes before the heading's, and the heading's before the grey of
        // the fixed columns.
        if (s && s->backColor.isValid())
            return s->backColor;
        if (m_rows[size_t(row)].heading)
            return m_headingBack;
        if (col < m_fixedCols)
            return QColor(240, 240, 240);
        return {};
    case Qt::ForegroundRole:
        if (s && s->foreColor.isValid())
            return s->foreColor;
        return {};
    case Qt::FontRole:
        return cellFont(row, col);
    case Qt::TextAlignmentRole: {
        // The cell's alignment comes first, then the column's, then the default by type; negative
        // means not set.
        if (s && s->alignment >= 0)
            return s->alignment;
        const Column& column = m_cols[size_t(col)];
        if (column.alignment >= 0)
            return column.alignment;
        if (cellType(row, col) == GridDataType::Number)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    case WordWrapRole:
        if (s && s->wordWrap >= 0)
            return s->wordWrap == 1;
        return m_wordWrap;
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= cols())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        QStringList lines;
        // Each fixed row gives one line of the header, so the texts "Net" and "EUR" stand one
        // above the other.
        for (int r = 0; r < m_fixedRows && r < rows(); ++r)
            lines.append(m_rows[size_t(r)].cells[size_t(section)].text);
        return lines.join(u'\n');
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int row = toGridRow(index.row());
    // Fixed columns and heading rows can be selected but not edited.
    if (index.column() >= m_fixedCols && row < rows() && !m_rows[size_t(row)].heading)
        result |= Qt::ItemIsEditable;
    return result;
}

} // namespace vesk
