/*
 * Paints the small pictures and sets the colours that mark the rows of the assessment grid. Each
 * picture is drawn in code once and then shared by all cells that show it. The group and note
 * marks set a picture on one cell, while the two row marks go through markRow, which colours a
 * whole row and sets its weight. Nothing is remembered here: callers pass the state, and calling
 * again with the opposite state takes a row mark off.
 */
#include "assessment/AssessmentMarks.h"

#include "assessment/AssessmentColumns.h"
#include "platform/grid/VeskGrid.h"

#include <QPainter>
#include <QPixmap>

namespace vesk::AssessmentMarks {

namespace {

// The circle is inset by one pixel in the 10 by 10 pixmap, so that its darker outline is not cut
// off at the edges.
QPixmap dot(const QColor& color)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(color.darker(140));
    p.setBrush(color);
    p.drawEllipse(1, 1, 8, 8);
    return pixmap;
}

// Painted at the first call and not at program start, because a QPixmap needs the GUI application
// to exist.
const QPixmap& greenP()
{
    static const QPixmap pixmap = dot(QColor(0x2e, 0xa0, 0x43));
    return pixmap;
}

const QPixmap& picRed()
{
    static const QPixmap pixmap = dot(QColor(0xd0, 0x30, 0x30));
    return pixmap;
}

const QPixmap& imgNote()
{
    static const QPixmap pixmap = [] {
        QPixmap p(10, 10);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setPen(QColor(0x80, 0x60, 0x00));
        painter.setBrush(QColor(0xff, 0xe0, 0x60));
        // A sheet with its lower right corner cut off, from (9, 6) to (6, 9).
        painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(9, 0), QPoint(9, 6), QPoint(6, 9), QPoint(0, 9)}));
        painter.drawLine(2, 3, 7, 3);
        painter.drawLine(2, 6, 5, 6);
        return p;
    }();
    return pixmap;
}

// Covers the row from SrNo to the last column; columns before SrNo keep their look.
void markRow(VeskGrid& grid, int row, GridCellProp colour, const QColor& value, bool bold)
{
    const int last = grid.cols() - 1;
    grid.setCell(colour, row, AssessmentCol::SrNo, row, last, value);
    grid.setCell(GridCellProp::FontBold, row, AssessmentCol::SrNo, row, last, bold);
}

} // namespace

void Set_GroupMark(VeskGrid& grid, int groupcode, int row)
{
    // Group 1 gets the green dot; every other code, 0 included, gets the red one.
    grid.setCell(GridCellProp::Picture, row, AssessmentCol::Under, groupcode == 1 ? greenP() : picRed());
    grid.setCell(GridCellProp::PictureAlignment, row, AssessmentCol::Under, int(GridPictureAlignment::RightTop));
}

void ImageNote(VeskGrid& grid, int row, int col)
{
    if (grid.textMatrix(row, AssessmentCol::Description).isEmpty()) {
        // An empty pixmap takes away a note picture left from an earlier description.
        grid.setCell(GridCellProp::Picture, row, col, QPixmap());
        return;
    }
    grid.setCell(GridCellProp::Picture, row, col, imgNote());
    grid.setCell(GridCellProp::PictureAlignment, row, col, int(GridPictureAlignment::RightTop));
}

// Unmarking writes black text in normal weight; it does not bring back an earlier colour.
void Mark_NotAllowedRow(VeskGrid& grid, int row, bool notAllowed)
{
    markRow(grid, row, GridCellProp::ForeColor, notAllowed ? QColor(255, 0, 0) : QColor(0, 0, 0), notAllowed);
}

void Mark_DeletedRow(VeskGrid& grid, int row, bool marked)
{
    markRow(grid, row, GridCellProp::BackColor, marked ? QColor(255, 0, 0) : QColor(255, 255, 255), marked);
}

} // namespace vesk::AssessmentMarks
