/*
 * Holds a report's loss lines in a grid whose cell texts are the data itself, with no list kept
 * beside them. show fills the rows and then calls outline, which groups them under heading rows,
 * so from then on a grid row and a line's index differ. lines and write both walk the rows from
 * the top and skip the headings, so a caller can take the lines, compute their amounts and hand
 * them back in place. That holds as long as the rows are not regrouped or reordered in between.
 */
#include "lossbasis/LossSheet.h"

#include "common/NumberCells.h"
#include "platform/core/NumberText.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/VeskGrid.h"

#include <QPalette>

#include <algorithm>

namespace vesk {

namespace {

constexpr int LineHeight = 400;

// lineAt compares the IsPer cell with exactly "True", so the two spellings have to change
// together.
QString yesNoText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

LossSheet::LossSheet(VeskGrid& grid) : m_grid(grid)
{
    m_grid.setCols(Cols);
    m_grid.setFixedRows(1);
    m_grid.setFixedCols(0);
    m_grid.setRows(1);
    m_grid.setEditable(true);
    const struct {
        int col;
        const char* heading;
        int width;
        bool hidden;
    } columns[] = {
        {0, "", 330, false},          {Group, "Group", 0, false},      {Srno, "Srno", 525, false},
        {Heading, "Heading", 5760, false}, {Amount, "INR", 1665, false}, {Percent, "%", 960, false},
        {GroupId, "Group Id", 0, true}, {Id, "Id", 0, true},           {Symbol, "Symbol", 0, true},
        {FieldName, "fieldnm", 0, true}, {IsPer, "isper", 0, true},    {IdNo, "idno", 0, true},
        {GrandTotal, "Grandtotal", 960, false}, {LossId, "LossId", 0, true},
    };
    for (const auto& c : columns) {
        m_grid.setTextMatrix(0, c.col, QString::fromLatin1(c.heading));
        m_grid.setColHidden(c.col, c.hidden);
        // Group has width 0 but is not hidden, while hidden columns get no width at all.
        if (!c.hidden)
            m_grid.setColWidth(c.col, c.width);
    }
    m_grid.setColFormat(Amount, QStringLiteral("##.##"));
    m_grid.setColDataType(Amount, GridDataType::Number);
    m_grid.setColAlignment(Amount, Qt::AlignRight | Qt::AlignVCenter);
    m_grid.setColAlignment(GrandTotal, Qt::AlignRight | Qt::AlignVCenter);
    m_grid.setOutlineCol(0);
    // A line's amount and percentage, named by the line's heading.
    checkNumberCells(m_grid, [this](int row, int col) -> std::optional<NumberCell> {
        // The callback works through this sheet object, so the sheet must exist for as long as the
        // grid may call it.
        if (col != Amount && col != Percent)
            return std::nullopt;
        const QString heading = m_grid.textMatrix(row, Heading).trimmed();
        if (col == Amount)
            return NumberCell{QStringLiteral("LossAssess"), QStringLiteral("rs"), heading};
        return NumberCell{QStringLiteral("LossAssess"), QStringLiteral("Percentage"), heading + QStringLiteral(" %")};
    });
}

void LossSheet::show(const std::vector<LossLine>& lines)
{
    GridRedrawPause pause(m_grid);
    // Cutting back to the header row first drops the old lines and their heading rows, so the new
    // rows do not inherit their texts or looks.
    m_grid.setRows(1);
    m_grid.setRows(int(lines.size()) + 1);
    for (int i = 0; i < int(lines.size()); ++i) {
        const LossLine& line = lines[std::size_t(i)];
        // Line i stands at row i + 1 just during this loop, before outline() brings in the heading
        // rows.
        const int row = i + 1;
        m_grid.setTextMatrix(row, Group, line.groupnm);
        m_grid.setTextMatrix(row, Srno, QString::number(line.srno));
        m_grid.setTextMatrix(row, Heading, line.leftHeading);
        m_grid.setTextMatrix(row, Percent, line.percentage);
        m_grid.setTextMatrix(row, GroupId, QString::number(line.groupId));
        m_grid.setTextMatrix(row, Symbol, line.symbol);
        m_grid.setTextMatrix(row, FieldName, line.fieldnm);
        m_grid.setTextMatrix(row, IsPer, yesNoText(line.isper));
        m_grid.setTextMatrix(row, LossId, QString::number(line.lossId));
        m_grid.setRowHeight(row, LineHeight);
        writeRow(row, line);
    }
    // outline() sizes columns from Srno on, so the outline column and the zero-width Group column
    // are set here.
    m_grid.setColWidth(0, 330);
    m_grid.setColWidth(Group, 0);
    outline();
}

void LossSheet::outline()
{
    GridRedrawPause pause(m_grid);
    const QColor back = m_grid.palette().color(QPalette::Window);
    m_grid.groupRuns(Group, back);
    for (int row = 1; row < m_grid.rows(); ++row) {
        if (!m_grid.isHeadingRow(row))
            continue;
        m_grid.setCell(GridCellProp::FontBold, row, 0, row, Cols - 1, true);
        m_grid.setCell(GridCellProp::ForeColor, row, 0, row, Cols - 1, QColor(Qt::black));
    }
    if (m_grid.rows() > 1)
        m_grid.setTopRow(1);
    // Widths can grow here but not shrink: a shown column at 700 is raised to 960, one at 1665
    // stays. Heading is left out and keeps its width.
    for (int col = Srno; col < Cols; ++col)
        if (!m_grid.colHidden(col) && col != Heading)
            m_grid.setColWidth(col, std::max(m_grid.colWidth(col), col == Srno ? 525 : 960));
}

std::vector<LossLine> LossSheet::lines() const
{
    std::vector<LossLine> out;
    for (int row = 1; row < m_grid.rows(); ++row)
        if (isLine(row))
            out.push_back(lineAt(row));
    return out;
}

void LossSheet::write(const std::vector<LossLine>& lines)
{
    std::size_t i = 0;
    // The index moves on at line rows alone. With headings in rows 1 and 4, lines[0] and lines[1]
    // go to rows 2 and 3, and lines[2] goes to row 5. The walk ends when either the rows or the
    // lines run out.
    for (int row = 1; row < m_grid.rows() && i < lines.size(); ++row)
        if (isLine(row))
            writeRow(row, lines[i++]);
}

bool LossSheet::isLine(int row) const
{
    // The range is tested before the grid is asked about the row, so callers may pass any number;
    // row 0, the column captions, is no line.
    return row >= 1 && row < m_grid.rows() && !m_grid.isHeadingRow(row);
}

bool LossSheet::takesTyping(int row, int col) const
{
    // isLine has to come first, because lineAt reads the cells of the row without checking it.
    return isLine(row) && col > Group && col < Cols && !m_grid.colHidden(col) && !lineAt(row).isTotal();
}

bool LossSheet::amountTyped(int row, bool amountsComputed) const
{
    // With computed amounts, a line at "18" percent refuses typing, since compute would overwrite
    // the entry; the same line takes it when amountsComputed is false.
    return takesTyping(row, Amount) && !(amountsComputed && leadingNumber(m_grid.textMatrix(row, Percent)) > 0);
}

int LossSheet::lineIndex(int row) const
{
    if (!isLine(row))
        return -1;
    // Counting the line rows above gives the position in the vector from lines(): with headings in
    // rows 1 and 4, row 5 has index 2.
    int index = 0;
    for (int r = 1; r < row; ++r)
        if (isLine(r))
            ++index;
    return index;
}

// The row must be a line. The Id column is not read; the stored key comes from IdNo, where an
// empty cell stands for a line not stored yet.
LossLine LossSheet::lineAt(int row) const
{
    LossLine line;
    line.groupnm = m_grid.textMatrix(row, Group);
    line.srno = wholeOfText(m_grid.textMatrix(row, Srno));
    line.leftHeading = m_grid.textMatrix(row, Heading);
    line.amount = m_grid.textMatrix(row, Amount);
    line.percentage = m_grid.textMatrix(row, Percent);
    line.groupId = wholeOfText(m_grid.textMatrix(row, GroupId));
    line.symbol = m_grid.textMatrix(row, Symbol);
    line.fieldnm = m_grid.textMatrix(row, FieldName);
    line.isper = m_grid.textMatrix(row, IsPer) == QLatin1String("True");
    line.idNo = keyOfText(m_grid.textMatrix(row, IdNo));
    line.grandTotal = m_grid.textMatrix(row, GrandTotal);
    line.lossId = wholeOfText(m_grid.textMatrix(row, LossId));
    return line;
}

// Touches the cells that computing or saving can change, and leaves caption, percentage and symbol
// as they are. The looks follow the symbol of the line passed in, not the one in the cell.
void LossSheet::writeRow(int row, const LossLine& line)
{
    m_grid.setTextMatrix(row, Amount, line.amount);
    m_grid.setTextMatrix(row, GrandTotal, line.grandTotal);
    m_grid.setTextMatrix(row, IdNo, line.idNo > 0 ? QString::number(line.idNo) : QString());
    const bool total = line.isTotal();
    const bool grand = line.isGrandTotal();
    // Bold is set to true or false outright, so writing a row again also clears a look that no
    // longer applies.
    m_grid.setCell(GridCellProp::FontBold, row, Heading, grand);
    m_grid.setCell(GridCellProp::FontBold, row, Amount, total);
    m_grid.setCell(GridCellProp::FontSize, row, Amount, grand ? 12 : 0);
    m_grid.setCell(GridCellProp::FontBold, row, GrandTotal, grand);
}

} // namespace vesk
