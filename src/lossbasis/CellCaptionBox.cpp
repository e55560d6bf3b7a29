/*
 * Edits a grid cell's caption in a larger box laid over it. open() sizes the row, places the box
 * and notes the row; each later text change goes into that row's cell while the box is visible.
 */
#include "lossbasis/CellCaptionBox.h"

#include "platform/grid/VeskGrid.h"

#include <algorithm>

namespace vesk {

namespace {

// The designed size of the box, in twips.
constexpr int BoxWidth = 5200;
constexpr int BoxHeight = 1200;

} // namespace

CellCaptionBox::CellCaptionBox(VeskGrid& grid, int column, Fit fit, const QString& name)
    : RichTextBox(&grid), m_grid(grid), m_column(column), m_fit(fit)
{
    setObjectName(name);
    setToolTip(QStringLiteral("Press F2 key to Zoom"));
    hide();
    // The row is tested against the grid's present size, as rows may be removed after the box was
    // opened.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (isVisible() && m_row >= m_grid.fixedRows() && m_row < m_grid.rows())
            m_grid.setTextMatrix(m_row, m_column, text());
    });
}

void CellCaptionBox::open(int row, const QString& text)
{
    m_row = -1; // no copy while the text is set
    setPlainText(text);
    m_row = row;
    if (m_fit == Fit::CellToBox) {
        m_grid.setRowHeight(row, BoxHeight);
        m_grid.setColWidth(m_column, BoxWidth);
    } else {
        // Only grows the row: 300 becomes 1200, while 1500 stays.
        m_grid.setRowHeight(row, std::max(m_grid.rowHeight(row), BoxHeight));
    }
    // Measured after the resizing, or the box would get the cell's old size.
    const QRect cell = m_grid.cellRect(row, m_column);
    setGeometry(cell.left(), cell.top(), std::max(cell.width(), 240), std::max(cell.height(), 80));
    show();
    raise();
    setFocus();
}

// m_row keeps its value; the visibility test stops further copying.
void CellCaptionBox::focusOutEvent(QFocusEvent* event)
{
    RichTextBox::focusOutEvent(event);
    hide();
}

} // namespace vesk
