#pragma once

#include <Qt>

// Vocabulary shared by the grid's classes.
namespace vesk {

// What a column or a cell holds; the stored text stays text, the type decides how it is
// shown, edited and sorted.
enum class GridDataType { Text, Number, Boolean, Date };

// Cell properties that can be set on one cell or on a range of cells.
enum class GridCellProp {
    BackColor,        // QColor; invalid colour = the grid's own
    ForeColor,        // QColor
    FontBold,         // bool
    FontSize,         // int points; 0 = the grid's own
    Alignment,        // int (Qt::Alignment)
    Picture,          // QPixmap; a null pixmap removes it
    PictureAlignment, // int (GridPictureAlignment)
    DataType,         // int (GridDataType); -1 = the column's
    Format,           // QString display format; empty = the column's
    ComboList,        // QString list notation for this cell's editor
    WordWrap,         // bool
    Data,             // QVariant kept with the cell, never shown
};

enum class GridPictureAlignment { LeftCenter, RightTop, Center, Stretch };

// Where Tab moves from a cell that is not being edited: to the next control; to the next
// cell, staying in the grid; or to the next cell (Shift+Tab: the one before), the grid left
// for the next (previous) control only past its last (first) cell, editing or not.
enum class GridTabBehavior { Controls, Cells, CellsThenControls };

// How an edit of the grid's own editor ended.
enum class GridEditEnd { Enter, Tab, Escape, FocusLost, Code, Toggle };

// Errors the grid raises (as VeskError numbers).
namespace GridErrNo {
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int SubscriptOutOfRange = 381;
} // namespace GridErrNo

// Sizes are given in twips (1/1440 inch; 15 twips are one pixel on a 96 dpi screen).
inline constexpr int TwipsPerPixel = 15;
inline constexpr int twipsToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
inline constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

} // namespace vesk
