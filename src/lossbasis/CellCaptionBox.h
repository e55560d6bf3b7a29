#pragma once

#include "platform/richtext/RichTextBox.h"

namespace vesk {

class VeskGrid;

// The box F3 lays over a grid's caption cell for editing a long caption: every change is
// copied at once into the cell of the row it was opened on, and losing the focus hides it.
class CellCaptionBox : public RichTextBox
{
    Q_OBJECT

public:
    // How the box and the cell meet: the box covers the cell, which grows to a minimum
    // height (the loss-basis sheet), or the row and column take the box's own size (the
    // format designer).
    enum class Fit { BoxOverCell, CellToBox };

    CellCaptionBox(VeskGrid& grid, int column, Fit fit, const QString& name);

    // Shows the box over the cell of the row with the text and gives it the focus.
    void open(int row, const QString& text);
    int openRow() const { return m_row; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    VeskGrid& m_grid;
    int m_column;
    Fit m_fit;
    int m_row = -1;
};

} // namespace vesk
